#pragma once

#include <memory>

namespace platform {

struct LocalTime {
  int year, month, day;        // month 1-12
  int hour, minute, second;
  int weekday;                 // 0 Sunday .. 6 Saturday
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() = 0;
};

// The system's local time.
std::unique_ptr<Clock> makeSystemClock();

}  // namespace platform
