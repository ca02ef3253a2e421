/*
 * Resolves a dotted name by its number of parts: one is a program-wide value, two a window
 * property, three a control property. A window that does not exist travels on as a null form, so a
 * wrong property name is still reported before the placeholder is returned.
 */
#include "script/value_reader.h"

#include "script/control_properties.h"
#include "script/names.h"
#include "script/program_values.h"
#include "script/script_error.h"
#include "script/window_properties.h"

namespace script {

namespace {

constexpr std::string_view kNotLoaded = "(not loaded)";

const std::string& propertyName(const NamePart& part) {
  // A negative index marks a part written without one, so index 0 is refused here too.
  if (part.index >= 0) throw ScriptError("a property has no index: " + part.name);
  return part.name;
}

std::string windowValue(const forms::Form* form, const NamePart& part) {
  const std::string& property = propertyName(part);
  if (!isWindowProperty(property)) throw ScriptError("no window property " + property);
  if (form) return windowProperty(*form, property);
  // Loaded is the one window property with a real answer when there is no window.
  return property == "Loaded" ? "False" : std::string(kNotLoaded);
}

std::string controlValue(const forms::Form* form, const NamePart& control, const NamePart& part) {
  const std::string& property = propertyName(part);
  if (!isControlProperty(property)) throw ScriptError("no control property " + property);
  // Without a window the control's own name cannot be looked up, so only the property name has
  // been checked here.
  if (!form) return std::string(kNotLoaded);
  return controlProperty(controlOf(*form, control), property);
}

}  // namespace

std::string readValue(const varnelo::Program& program, std::string_view name) {
  std::vector<NamePart> parts = splitName(name);
  if (parts.size() == 1) return programValue(program, parts[0]);
  const forms::Form* form = windowNamed(program.forms, parts[0]);
  if (parts.size() == 2) return windowValue(form, parts[1]);
  if (parts.size() == 3) return controlValue(form, parts[1], parts[2]);
  throw ScriptError("too many parts in " + std::string(name));
}

}  // namespace script
