#include "script/program_values.h"

#include <map>

#include "browser/folder_scan.h"
#include "script/script_error.h"
#include "script/value_format.h"

namespace script {

namespace {

using varnelo::Program;
using Reader = std::string (*)(const Program&);

const std::map<std::string_view, Reader>& values() {
  static const std::map<std::string_view, Reader> table = {
      {"ProgramVersion", [](const Program& p) { return p.ProgramVersion; }},
      {"ProgramFolder", [](const Program& p) { return p.ProgramFolder; }},
      {"IniFileName", [](const Program& p) { return p.IniFileName; }},
      {"IconCount", [](const Program& p) { return std::to_string(p.IconCount); }},
      {"PageStart", [](const Program& p) { return std::to_string(p.PageStart); }},
      {"CurrentFolder", [](const Program& p) { return p.CurrentFolder; }},
      {"SaveFlag", [](const Program& p) { return std::to_string(p.SaveFlag); }},
      {"Sound", [](const Program& p) { return p.Sound; }},
      {"User", [](const Program& p) { return p.User; }},
      {"Editor", [](const Program& p) { return p.Editor; }},
      {"ZmStyle", [](const Program& p) { return std::to_string(p.ZmStyle); }},
      {"FontName", [](const Program& p) { return p.FontName; }},
      {"MainLeft", [](const Program& p) { return formatPosition(p.MainLeft); }},
      {"MainTop", [](const Program& p) { return formatPosition(p.MainTop); }},
      {"ZmLeft", [](const Program& p) { return formatPosition(p.ZmLeft); }},
      {"ZmTop", [](const Program& p) { return formatPosition(p.ZmTop); }},
      {"SetLeft", [](const Program& p) { return formatPosition(p.SetLeft); }},
      {"SetTop", [](const Program& p) { return formatPosition(p.SetTop); }},
      {"PreviousFontName", [](const Program& p) { return p.PreviousFontName; }},
  };
  return table;
}

// The list has room for every file a scan may find; entries past the last one found are empty.
std::string iconFile(const Program& program, int index) {
  if (index < 0 || index > varnelo::kMaxIconFiles) {
    throw ScriptError("no IconFiles(" + std::to_string(index) + ")");
  }
  if (static_cast<std::size_t>(index) >= program.IconFiles.size()) return "";
  return program.IconFiles[index];
}

}  // namespace

std::string programValue(const varnelo::Program& program, const NamePart& name) {
  if (name.name == "IconFiles") return iconFile(program, name.index);
  auto found = values().find(name.name);
  if (found == values().end() || name.index >= 0) {
    throw ScriptError("no program value " + name.name);
  }
  return found->second(program);
}

}  // namespace script
