#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "program/font_names.h"
#include "program/program.h"

namespace varnelo {

// The kinds of the settings keys. Three keep the file's own state: when it was saved, the
// folder to open at start-up and whether the start-up loads the file at all. The others each
// hold a program value, with what the start-up takes when the file lacks the key.
struct SaveTime {};
struct StartFolder {};
struct Loading {};
struct TextValue {
  std::string Program::*value;
  std::string_view fallback;
};
struct NumberValue {
  std::int16_t Program::*value;
  int fallback;
};
// A window position; when the file lacks it the start-up takes the main window's centred
// place, across or down.
enum class Axis { Across, Down };
struct PositionValue {
  std::optional<std::int32_t> Program::*value;
  Axis centred;
};
using KeyKind =
    std::variant<SaveTime, StartFolder, Loading, TextValue, NumberValue, PositionValue>;

struct SettingsKey {
  std::string_view name;
  KeyKind kind;
  bool saved = true;
};

// The keys of the settings file, in the order in which a full save writes them.
inline constexpr SettingsKey kSettingsKeys[] = {
    {"Date", SaveTime{}},
    {"StartDir", StartFolder{}},
    {"Save", Loading{}},
    {"Editor", TextValue{&Program::Editor, "ICONEDIT.EXE"}},
    {"MainLeft", PositionValue{&Program::MainLeft, Axis::Across}},
    {"MainTop", PositionValue{&Program::MainTop, Axis::Down}},
    {"ZmLeft", PositionValue{&Program::ZmLeft, Axis::Across}},
    {"ZmTop", PositionValue{&Program::ZmTop, Axis::Down}},
    {"SetLeft", PositionValue{&Program::SetLeft, Axis::Across}},
    {"SetTop", PositionValue{&Program::SetTop, Axis::Down}},
    {"FontName", TextValue{&Program::FontName, kDefaultFontStyle}},
    {"Sound", TextValue{&Program::Sound, "Yes"}},
    {"ZmStyle", NumberValue{&Program::ZmStyle, 1}},
    // Read at start-up and never written.
    {"User", TextValue{&Program::User, ""}, false},
};

// The key of KIND, one of the file's own three.
template <class Kind>
consteval const SettingsKey& keyOf() {
  for (const SettingsKey& key : kSettingsKeys) {
    if (std::holds_alternative<Kind>(key.kind)) return key;
  }
  throw "no key of this kind";
}

}  // namespace varnelo
