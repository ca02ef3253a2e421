#include "settings/settings_file.h"

#include <cstdio>

namespace varnelo {

namespace {

// Positions are written in plain decimal; an unset one as empty text.
std::string decimal(const std::optional<std::int16_t>& value) {
  return value ? std::to_string(*value) : std::string();
}

std::string dateAndTime(platform::Clock& clock) {
  platform::LocalTime now = clock.now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", now.year, now.month,
                now.day, now.hour, now.minute, now.second);
  return text;
}

}  // namespace

std::string ReadTextKey(Program& program, const std::string& key, const std::string& fallback) {
  return program.sys.profile.getString(kSection, key, fallback, 255, program.IniFileName);
}

std::int16_t ReadIntKey(Program& program, const std::string& key, int fallback) {
  return static_cast<std::int16_t>(
      program.sys.profile.getInt(kSection, key, fallback, program.IniFileName));
}

int WriteKey(Program& program, const std::string& key, const std::string& value) {
  return program.sys.profile.writeString(kSection, key, value, program.IniFileName);
}

void FullSave(Program& program) {
  WriteKey(program, "Date", dateAndTime(program.sys.clock));
  WriteKey(program, "StartDir", program.CurrentFolder);
  WriteKey(program, "Save", "Yes");
  WriteKey(program, "Editor", program.Editor);
  WriteKey(program, "MainLeft", decimal(program.MainLeft));
  WriteKey(program, "MainTop", decimal(program.MainTop));
  WriteKey(program, "ZmLeft", decimal(program.ZmLeft));
  WriteKey(program, "ZmTop", decimal(program.ZmTop));
  WriteKey(program, "SetLeft", decimal(program.SetLeft));
  WriteKey(program, "SetTop", decimal(program.SetTop));
  WriteKey(program, "FontName", program.FontName);
  WriteKey(program, "Sound", program.Sound);
  if (WriteKey(program, "ZmStyle", std::to_string(program.ZmStyle)) == 0) {
    program.sys.dialogs.message("Varnelo.ini の書き込みに失敗しました．", applicationTitle(program),
                                platform::MessageIcon::None);
  }
}

void ShortSave(Program& program) { WriteKey(program, "Save", "No"); }

}  // namespace varnelo
