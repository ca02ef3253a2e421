#include "script/program_values.h"

#include <functional>
#include <map>

#include "browser/folder_scan.h"
#include "program/settings_keys.h"
#include "script/script_error.h"
#include "script/value_format.h"

namespace script {

namespace {

using varnelo::Program;
using Reader = std::function<std::string(const Program&)>;

// The printed value of a program value that a settings key holds.
Reader keyReader(const varnelo::KeyKind& kind) {
  if (auto* text = std::get_if<varnelo::TextValue>(&kind)) {
    return [value = text->value](const Program& p) { return p.*value; };
  }
  if (auto* number = std::get_if<varnelo::NumberValue>(&kind)) {
    return [value = number->value](const Program& p) { return std::to_string(p.*value); };
  }
  if (auto* position = std::get_if<varnelo::PositionValue>(&kind)) {
    return [value = position->value](const Program& p) { return formatPosition(p.*value); };
  }
  return nullptr;
}

// The program values that no settings key holds, and those that the keys hold, by the keys'
// names.
std::map<std::string_view, Reader> makeValues() {
  std::map<std::string_view, Reader> table = {
      {"ProgramVersion", [](const Program& p) { return p.ProgramVersion; }},
      {"ProgramFolder", [](const Program& p) { return p.ProgramFolder; }},
      {"IniFileName", [](const Program& p) { return p.IniFileName; }},
      {"IconCount", [](const Program& p) { return std::to_string(p.IconCount); }},
      {"PageStart", [](const Program& p) { return std::to_string(p.PageStart); }},
      {"CurrentFolder", [](const Program& p) { return p.CurrentFolder; }},
      {"SaveFlag", [](const Program& p) { return std::to_string(p.SaveFlag); }},
      {"PreviousFontName", [](const Program& p) { return p.PreviousFontName; }},
  };
  for (const varnelo::SettingsKey& key : varnelo::kSettingsKeys) {
    if (Reader reader = keyReader(key.kind)) table.emplace(key.name, std::move(reader));
  }
  return table;
}

const std::map<std::string_view, Reader>& values() {
  static const std::map<std::string_view, Reader> table = makeValues();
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
