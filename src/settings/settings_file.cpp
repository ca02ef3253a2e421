/*
 * Moves the settings between Program's fields and one section of an INI file, driven by the table
 * kSettingsKeys. Reading walks the table and puts the text, number or position of a key into the
 * field that its kind points to. Saving turns the kinds back into text and hands the profile the
 * whole list in one call. Start-up has to ask loadsAtStartUp first, since a short save leaves no
 * values worth reading.
 */
#include "settings/settings_file.h"

#include <cstdio>
#include <variant>
#include <vector>

#include "program/settings_keys.h"

namespace varnelo {

namespace {

// Joins several lambdas into one callable, so that std::visit picks a branch by the type the
// variant holds. A type that no lambda takes fails to compile, unless a generic lambda catches it
// as in readProgramValues.
template <class... Visitor>
struct Overloaded : Visitor... {
  using Visitor::operator()...;
};

// Positions are written in plain decimal; an unset one as empty text.
std::string decimal(const std::optional<std::int32_t>& value) {
  return value ? std::to_string(*value) : std::string();
}

std::string dateAndTime(platform::Clock& clock) {
  platform::LocalTime now = clock.now();
  char text[32];
  // A four-digit year gives 19 characters, well within 32; snprintf would cut a longer text rather
  // than run past the buffer.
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
  // Both ends must be the same mark, and two characters are needed: 'a' is wrapped to "'a'", while
  // a lone quote mark or "a' goes out as it is.
  const bool quotedAlready =
      value.size() >= 2 && isQuote(value.front()) && value.front() == value.back();
  return blankAtAnEnd || quotedAlready ? "\"" + value + "\"" : value;
}

// Writes the keys in their order; the message names Varnelo.ini whatever the file is called.
void writeEntries(Program& program, std::vector<platform::ProfileEntry> entries) {
  // The list is this function's own copy, so the added quotes reach the file but not Program's
  // fields.
  for (platform::ProfileEntry& entry : entries) entry.value = asStored(entry.value);
  // Zero means the write failed. The user is told, but the callers are not, so they carry on as
  // after a success.
  if (program.sys.profile.writeStrings(kSection, entries, program.IniFileName) == 0) {
    program.sys.dialogs.message("Varnelo.ini の書き込みに失敗しました．", applicationTitle(program),
                                platform::MessageIcon::None);
  }
}

std::string readTextKey(Program& program, std::string_view key, const std::string& fallback) {
  return program.sys.profile.getString(kSection, std::string(key), fallback, 255,
                                       program.IniFileName);
}

std::int16_t readIntKey(Program& program, std::string_view key, int fallback) {
  // The cast keeps the low 16 bits: 40000 would become -25536. Positions go through
  // readPositionKey, which has no such cast.
  return static_cast<std::int16_t>(
      program.sys.profile.getInt(kSection, std::string(key), fallback, program.IniFileName));
}

std::int32_t readPositionKey(Program& program, std::string_view key, int fallback) {
  return program.sys.profile.getInt(kSection, std::string(key), fallback, program.IniFileName);
}

// The text that a full save writes for a key of KIND.
std::string savedValue(Program& program, const KeyKind& kind) {
  // There is no generic branch here, so a new kind does not compile until it is given a text.
  // Loading is plainly "Yes" because only a full save comes this way; the "No" is written by
  // shortSave.
  return std::visit(
      Overloaded{
          [&](const SaveTime&) { return dateAndTime(program.sys.clock); },
          [&](const StartFolder&) { return program.CurrentFolder; },
          [](const Loading&) { return std::string("Yes"); },
          [&](const TextValue& text) { return program.*text.value; },
          [&](const NumberValue& number) { return std::to_string(program.*number.value); },
          [&](const PositionValue& position) { return decimal(program.*position.value); },
      },
      kind);
}

}  // namespace

void readProgramValues(Program& program, int centredLeft, int centredTop) {
  for (const SettingsKey& key : kSettingsKeys) {
    std::visit(Overloaded{
                   [&](const TextValue& text) {
                     program.*text.value =
                         readTextKey(program, key.name, std::string(text.fallback));
                   },
                   [&](const NumberValue& number) {
                     program.*number.value = readIntKey(program, key.name, number.fallback);
                   },
                   [&](const PositionValue& position) {
                     // The fallback depends on the axis, so a missing key still leaves the field
                     // set. loadSettings counts on this when it dereferences MainLeft and MainTop.
                     const int centred =
                         position.centred == Axis::Across ? centredLeft : centredTop;
                     program.*position.value = readPositionKey(program, key.name, centred);
                   },
                   [](const auto&) {},
               },
               key.kind);
  }
}

bool loadsAtStartUp(Program& program) {
  // A missing key reads as "No", so a first run without a file takes the built-in settings. The
  // comparison is exact: "yes" does not count.
  return readTextKey(program, keyOf<Loading>().name, "No") == "Yes";
}

std::string readStartFolder(Program& program, const std::string& fallback) {
  return readTextKey(program, keyOf<StartFolder>().name, fallback);
}

void fullSave(Program& program) {
  std::vector<platform::ProfileEntry> entries;
  for (const SettingsKey& key : kSettingsKeys) {
    // Keys not marked as saved are still read by readProgramValues, but a full save leaves them
    // out.
    if (key.saved) entries.push_back({std::string(key.name), savedValue(program, key.kind)});
  }
  writeEntries(program, std::move(entries));
}

void shortSave(Program& program) { writeEntries(program, {{std::string(keyOf<Loading>().name), "No"}}); }

}  // namespace varnelo
