/*
 * Resolves the dotted names of a script to live windows and controls. splitName cuts the text at
 * its dots and has parsePart check each piece; the lookups then go from window to control.
 * loadedWindow takes exactly one part and loadedControl exactly two. Failures surface as
 * ScriptError, except that windowNamed answers nullptr for a defined window that does not exist
 * now.
 */
#include "script/names.h"

#include <charconv>

#include "script/script_error.h"

namespace script {

namespace {

bool isNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The whole text has to be consumed: "3x" fails although from_chars reads the 3, and so do an
// empty text and a number too large for int. PART serves only the message.
int parseIndex(std::string_view digits, std::string_view part) {
  int index = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw ScriptError("bad index in " + std::string(part));
  }
  return index;
}

NamePart parsePart(std::string_view part) {
  std::size_t open = part.find('(');
  std::string_view name = part.substr(0, open);
  if (name.empty()) throw ScriptError("empty name in " + std::string(part));
  for (char c : name) {
    if (!isNameCharacter(c)) throw ScriptError("bad name " + std::string(part));
  }
  if (open == std::string_view::npos) return {std::string(name)};
  if (part.back() != ')') throw ScriptError("bad index in " + std::string(part));
  // For "Image1(3)" open is 6 and the size 9, so one character from position 7 is taken: "3". The
  // check for ')' above guarantees at least two characters from the parenthesis on, so the length
  // cannot wrap below zero.
  return {std::string(name), parseIndex(part.substr(open + 1, part.size() - open - 2), part)};
}

std::string displayName(const NamePart& part) {
  if (part.index < 0) return part.name;
  return part.name + "(" + std::to_string(part.index) + ")";
}

}  // namespace

// Yields at least one part: an empty text, or one ending in a dot, produces an empty piece, which
// parsePart rejects.
std::vector<NamePart> splitName(std::string_view text) {
  std::vector<NamePart> parts;
  for (;;) {
    std::size_t dot = text.find('.');
    parts.push_back(parsePart(text.substr(0, dot)));
    if (dot == std::string_view::npos) return parts;
    text.remove_prefix(dot + 1);
  }
}

forms::Form* windowNamed(const forms::Runtime& runtime, const NamePart& part) {
  // Windows are not indexed, so "NAME(0)" is refused even when NAME is defined.
  if (part.index >= 0 || !runtime.isDefined(part.name)) {
    throw ScriptError("no window " + displayName(part));
  }
  return runtime.existing(part.name);
}

namespace {

forms::Form& loadedWindowOf(const forms::Runtime& runtime, const NamePart& part) {
  forms::Form* form = windowNamed(runtime, part);
  if (!form) throw ScriptError(part.name + " is not loaded");
  return *form;
}

}  // namespace

forms::Form& loadedWindow(const forms::Runtime& runtime, std::string_view text) {
  std::vector<NamePart> parts = splitName(text);
  if (parts.size() != 1) throw ScriptError(std::string(text) + " is not a window");
  return loadedWindowOf(runtime, parts[0]);
}

forms::Control& controlOf(const forms::Form& form, const NamePart& part) {
  // An index of -1, meaning none was written, is passed on as it is.
  forms::Control* control = form.find(part.name, part.index);
  if (!control) throw ScriptError(form.name() + " has no control " + displayName(part));
  return *control;
}

forms::Control& loadedControl(const forms::Runtime& runtime, std::string_view text) {
  std::vector<NamePart> parts = splitName(text);
  if (parts.size() != 2) throw ScriptError(std::string(text) + " is not a control");
  return controlOf(loadedWindowOf(runtime, parts[0]), parts[1]);
}

}  // namespace script
