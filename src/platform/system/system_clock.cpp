/*
 * Reads the machine's wall clock and hands it out as local calendar fields behind the Clock
 * interface.
 */
#include <time.h>

#include "platform/system/clock.h"

namespace platform {
namespace {

class SystemClock : public Clock {
 public:
  LocalTime now() override {
    const time_t seconds = time(nullptr);
    struct tm local {};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec,  local.tm_wday};
  }
};

}  // namespace

std::unique_ptr<Clock> makeSystemClock() { return std::make_unique<SystemClock>(); }

}  // namespace platform
