#include "settings/settings_file.h"

#include <cstdio>
#include <vector>

namespace varnelo {

namespace {

// Positions are written in plain decimal; an unset one as empty text.
std::string decimal(const std::optional<std::int32_t>& value) {
  return value ? std::to_string(*value) : std::string();
}

std::string dateAndTime(platform::Clock& clock) {
  platform::LocalTime now = clock.now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", now.year, now.month,
                now.day, now.hour, now.minute, now.second);
  return text;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isQuote(char c) { return c == '"' || c == '\''; }

// The value as it goes into the file. The reader drops blanks at either end and a pair of
// quotes around a value, so such a value is put in double quotes to come back whole.
std::string asStored(const std::string& value) {
  const bool blankAtAnEnd = !value.empty() && (isBlank(value.front()) || isBlank(value.back()));
  const bool quotedAlready =
      value.size() >= 2 && isQuote(value.front()) && value.front() == value.back();
  return blankAtAnEnd || quotedAlready ? "\"" + value + "\"" : value;
}

// Writes the keys in their order; the message names Varnelo.ini whatever the file is called.
void Write(Program& program, std::vector<platform::ProfileEntry> entries) {
  for (platform::ProfileEntry& entry : entries) entry.value = asStored(entry.value);
  if (program.sys.profile.writeStrings(kSection, entries, program.IniFileName) == 0) {
    program.sys.dialogs.message("Varnelo.ini の書き込みに失敗しました．", applicationTitle(program),
                                platform::MessageIcon::None);
  }
}

}  // namespace

std::string ReadTextKey(Program& program, const std::string& key, const std::string& fallback) {
  return program.sys.profile.getString(kSection, key, fallback, 255, program.IniFileName);
}

std::int16_t ReadIntKey(Program& program, const std::string& key, int fallback) {
  return static_cast<std::int16_t>(
      program.sys.profile.getInt(kSection, key, fallback, program.IniFileName));
}

std::int32_t ReadPositionKey(Program& program, const std::string& key, int fallback) {
  return program.sys.profile.getInt(kSection, key, fallback, program.IniFileName);
}

void FullSave(Program& program) {
  Write(program, {{"Date", dateAndTime(program.sys.clock)},
                  {"StartDir", program.CurrentFolder},
                  {"Save", "Yes"},
                  {"Editor", program.Editor},
                  {"MainLeft", decimal(program.MainLeft)},
                  {"MainTop", decimal(program.MainTop)},
                  {"ZmLeft", decimal(program.ZmLeft)},
                  {"ZmTop", decimal(program.ZmTop)},
                  {"SetLeft", decimal(program.SetLeft)},
                  {"SetTop", decimal(program.SetTop)},
                  {"FontName", program.FontName},
                  {"Sound", program.Sound},
                  {"ZmStyle", std::to_string(program.ZmStyle)}});
}

void ShortSave(Program& program) { Write(program, {{"Save", "No"}}); }

}  // namespace varnelo
