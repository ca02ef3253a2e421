#pragma once

#include <optional>
#include <string>

#include "platform/system/clock.h"
#include "platform/system/screen.h"

namespace script {

// The real clock until a time is fixed; a fixed time stands still until it is fixed again.
class SettableClock final : public platform::Clock {
 public:
  explicit SettableClock(platform::Clock& real) : real_(real) {}
  void fix(const platform::LocalTime& time) { fixed_ = time; }
  platform::LocalTime now() override { return fixed_ ? *fixed_ : real_.now(); }

 private:
  platform::Clock& real_;
  std::optional<platform::LocalTime> fixed_;
};

// The real screen until a size is fixed.
class SettableScreen final : public platform::Screen {
 public:
  explicit SettableScreen(platform::Screen& real) : real_(real) {}
  void fix(int widthPixels, int heightPixels);
  int widthTwips() override;
  int heightTwips() override;

 private:
  platform::Screen& real_;
  std::optional<int> widthPixels_, heightPixels_;
};

// "YYYY-MM-DD" and "HH:MM:SS" as a local time, with its weekday; throws ScriptError when they
// are no valid date and time.
platform::LocalTime parseLocalTime(const std::string& date, const std::string& time);

}  // namespace script
