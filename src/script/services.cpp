/*
 * Gives a scripted run its settable screen and its recording services, and parses the times a
 * script fixes. A fixed screen size replaces the real one, while the recorders print an event line
 * through printEvent around the call to the real service. Where the event reports an outcome, the
 * real call comes first; otherwise the line is printed before it. A message box is the exception,
 * as it ends with its printed line. parseLocalTime turns two strings into a checked time or
 * throws.
 */
#include "script/services.h"

#include <chrono>

#include "forms/types.h"
#include "script/output.h"
#include "script/script_error.h"

namespace script {

void SettableScreen::fix(int widthPixels, int heightPixels) {
  widthPixels_ = widthPixels;
  heightPixels_ = heightPixels;
}

int SettableScreen::widthTwips() {
  return widthPixels_ ? *widthPixels_ * forms::kTwipsPerPixel : real_.widthTwips();
}

int SettableScreen::heightTwips() {
  return heightPixels_ ? *heightPixels_ * forms::kTwipsPerPixel : real_.heightTwips();
}

namespace {

// Reads "A?B?C" with the separator SEP and exactly the given digit counts.
bool readTriple(const std::string& text, char sep, int firstDigits, int (&parts)[3]) {
  const std::size_t widths[3] = {static_cast<std::size_t>(firstDigits), 2, 2};
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    // Consumes one separator before the second and third numbers; the size test comes first so
    // that a short text fails instead of being read past its end.
    if (i > 0 && (at >= text.size() || text[at++] != sep)) return false;
    parts[i] = 0;
    for (std::size_t n = 0; n < widths[i]; ++n, ++at) {
      if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
      // Builds the number digit by digit: "2024" goes 2, 20, 202, 2024.
      parts[i] = parts[i] * 10 + (text[at] - '0');
    }
  }
  // Text left over after the third number fails the match, so "12:30:005" is refused.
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
  // ok() knows month lengths and leap years: 2023-02-29 fails, 2024-02-29 passes. The time parts
  // need no lower bound, since readTriple accepts digits and no sign.
  if (!day.ok() || t[0] > 23 || t[1] > 59 || t[2] > 59) {
    throw ScriptError("no such date and time: " + date + " " + time);
  }
  // Counts from Sunday as 0 to Saturday as 6. The conversion to days needs a valid date, so it
  // stays after the check.
  int weekday = static_cast<int>(std::chrono::weekday(sys_days(day)).c_encoding());
  return {d[0], d[1], d[2], t[0], t[1], t[2], weekday};
}

namespace {

std::string_view iconName(platform::MessageIcon icon) {
  switch (icon) {
    case platform::MessageIcon::Exclamation:
      return "exclamation";
    case platform::MessageIcon::Information:
      return "information";
    case platform::MessageIcon::None:
      break;
  }
  return "none";
}

void printEvent(const std::string& text) { printLine("! " + text); }

}  // namespace

void RecordingDialogs::message(const std::string& text, const std::string& title,
                               platform::MessageIcon icon) {
  printEvent("message " + quotedText(text) + " title=" + quotedText(title) +
             " icon=" + std::string(iconName(icon)));
}

void RecordingDialogs::beep() {
  printEvent("beep");
  real_.beep();
}

void RecordingSound::play(const std::string& path) {
  printEvent("sound " + quotedText(path));
  real_.play(path);
}

void RecordingClipboard::clear() {
  printEvent("clipboard cleared");
  real_.clear();
}

void RecordingClipboard::setBitmap(const platform::Bitmap& bitmap) {
  printEvent("clipboard bitmap " + std::to_string(bitmap.width) + "x" +
             std::to_string(bitmap.height));
  real_.setBitmap(bitmap);
}

platform::Result<void> RecordingLauncher::run(const std::string& command,
                                              const std::string& path) {
  // Called before printing because the event line ends with the outcome.
  platform::Result<void> started = real_.run(command, path);
  printEvent("run " + quotedText(command + " " + path) + (started ? " ok" : " failed"));
  return started;
}

platform::Result<void> RecordingKeystrokes::activate(const std::string& title) {
  platform::Result<void> active = real_.activate(title);
  printEvent("activate " + quotedText(title) + (active ? " ok" : " missing"));
  return active;
}

std::string RecordingKeystrokes::type(const std::string& text) {
  // The event shows what the real service returned, which need not equal the text asked for.
  std::string typed = real_.type(text);
  printEvent("keys " + quotedText(typed));
  return typed;
}

}  // namespace script
