/*
 * Lets a script fix the screen size and supplies the parser for a fixed date and time. Until fix()
 * is called, the screen's size comes from the real service.
 */
#include "script/settable_services.h"

#include <chrono>

#include "forms/types.h"
#include "script/script_error.h"

namespace script {

void SettableScreen::fix(int widthPixels, int heightPixels) {
  widthPixels_ = widthPixels;
  heightPixels_ = heightPixels;
}

int SettableScreen::widthTwips() {
  // At 15 twips a pixel, a fixed width of 800 reports 12000.
  return widthPixels_ ? *widthPixels_ * forms::kTwipsPerPixel : real_.widthTwips();
}

int SettableScreen::heightTwips() {
  return heightPixels_ ? *heightPixels_ * forms::kTwipsPerPixel : real_.heightTwips();
}

namespace {

// Reads "A?B?C" with the separator SEP and exactly the given digit counts.
bool readTriple(const std::string& text, char sep, int firstDigits, int (&parts)[3]) {
  // The counts are exact: "2024-01-05" gives 2024, 1 and 5, while "2024-1-05" fails at the dash
  // found where a second digit is due.
  const std::size_t widths[3] = {static_cast<std::size_t>(firstDigits), 2, 2};
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && (at >= text.size() || text[at++] != sep)) return false;
    parts[i] = 0;
    for (std::size_t n = 0; n < widths[i]; ++n, ++at) {
      if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
      parts[i] = parts[i] * 10 + (text[at] - '0');
    }
  }
  // Text left over after the third number makes the whole invalid.
  return at == text.size();
}

}  // namespace

platform::LocalTime parseLocalTime(const std::string& date, const std::string& time) {
  int d[3], t[3];
  if (!readTriple(date, '-', 4, d) || !readTriple(time, ':', 2, t)) {
    throw ScriptError("expected YYYY-MM-DD HH:MM:SS");
  }
  using namespace std::chrono;
  year_month_day day{year(d[0]), month(static_cast<unsigned>(d[1])),
                     std::chrono::day(static_cast<unsigned>(d[2]))};
  // ok() knows month lengths and leap years, so 2023-02-29 is refused; so is a leap second, 60.
  if (!day.ok() || t[0] > 23 || t[1] > 59 || t[2] > 59) {
    throw ScriptError("no such date and time: " + date + " " + time);
  }
  // Counts from 0 for Sunday to 6 for Saturday. The conversion to sys_days relies on the date
  // having passed the check above.
  int weekday = static_cast<int>(std::chrono::weekday(sys_days(day)).c_encoding());
  return {d[0], d[1], d[2], t[0], t[1], t[2], weekday};
}

}  // namespace script
