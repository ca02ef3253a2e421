/*
 * Looks up a window property by name and prints its value through a small reader function. The
 * name check and the read use the same table, so a name accepted by one is known to the other.
 */
#include "script/window_properties.h"

#include <map>

#include "script/script_error.h"
#include "script/value_format.h"

namespace script {

namespace {

using forms::Form;
using Reader = std::string (*)(const Form&);

// Built on the first call and shared afterwards; a new property needs only a row here. Loaded can
// answer True without looking, because a reader is handed an existing form; the case without a
// window is settled by the caller.
const std::map<std::string_view, Reader>& properties() {
  static const std::map<std::string_view, Reader> table = {
      {"Caption", [](const Form& f) { return f.caption(); }},
      {"Tag", [](const Form& f) { return f.tag(); }},
      {"Left", [](const Form& f) { return std::to_string(f.left()); }},
      {"Top", [](const Form& f) { return std::to_string(f.top()); }},
      {"Width", [](const Form& f) { return std::to_string(f.width()); }},
      {"Height", [](const Form& f) { return std::to_string(f.height()); }},
      {"Visible", [](const Form& f) { return formatBool(f.visible()); }},
      {"WindowState", [](const Form& f) { return std::to_string(f.windowState()); }},
      {"MousePointer", [](const Form& f) { return std::to_string(f.mousePointer()); }},
      {"Icon", [](const Form& f) { return formatPicture(f.icon()); }},
      {"BackColor", [](const Form& f) { return formatColour(f.backColor()); }},
      {"Loaded", [](const Form&) { return formatBool(true); }},
      {"Active", [](const Form& f) { return formatBool(f.active()); }},
  };
  return table;
}

}  // namespace

// The match is exact, capitals included: "Caption" is found, "caption" is not.
bool isWindowProperty(std::string_view property) { return properties().contains(property); }

std::string windowProperty(const forms::Form& form, std::string_view property) {
  auto found = properties().find(property);
  if (found == properties().end()) {
    throw ScriptError(form.name() + " has no property " + std::string(property));
  }
  return found->second(form);
}

}  // namespace script
