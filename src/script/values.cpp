/*
 * Turns a dotted name into the printed value of something in the running program. readValue splits
 * the name and lets the number of parts decide: one part is a program-wide value, two a window's
 * property, three a control's property. Each of these looks its name up in a static table whose
 * entries pair a name with a reader function, apart from IconFiles, which takes an index. The
 * tables are built at first use and hold no program state, since the readers are given the object
 * to read. Unknown names end in a ScriptError.
 */
#include "script/values.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "browser/folder_scan.h"
#include "forms/form.h"
#include "program/settings_keys.h"
#include "script/names.h"
#include "script/output.h"
#include "script/script_error.h"

namespace script {

namespace {

// A window's properties.

using forms::Form;
using WindowReader = std::string (*)(const Form&);

// The lambdas capture nothing, so they convert to plain function pointers. A reader needs an
// existing window, which is why Loaded can answer true without looking at the form; windowValue
// answers for a window that is not there.
const std::map<std::string_view, WindowReader>& windowProperties() {
  static const std::map<std::string_view, WindowReader> table = {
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

// True when a window has a property of this name (Loaded and Active included).
bool isWindowProperty(std::string_view property) { return windowProperties().contains(property); }

// The printed value of an existing window's property.
std::string windowProperty(const forms::Form& form, std::string_view property) {
  auto found = windowProperties().find(property);
  // windowValue has already checked the name, but other callers may pass any name, and the end
  // iterator must not be dereferenced.
  if (found == windowProperties().end()) {
    throw ScriptError(form.name() + " has no property " + std::string(property));
  }
  return found->second(form);
}

// A control's properties, by the kinds of control that have them.

using forms::Control;
using enum forms::ControlKind;

// One row of the control table. A row names either the kinds that have the property or the kinds
// that lack it, whichever list suits; with both lists empty, every kind has it.
struct ControlProperty {
  std::string_view name;
  std::string (*read)(const Control&);
  std::vector<forms::ControlKind> kinds;         // the kinds that have it; empty for every kind
  std::vector<forms::ControlKind> without = {};  // the kinds that lack it, when kinds is empty
};

std::string number(int value) { return std::to_string(value); }

// A check box's Value is 0 or 1; an option button's is a boolean.
std::string valueOf(const Control& control) {
  if (control.kind() == OptionButton) return formatBool(control.value() != 0);
  return number(control.value());
}

// Caption lists the kinds that have it, Left excludes Line, and Visible leaves both lists empty. A
// new row must keep the lists in that order, as they are filled by position.
const std::vector<ControlProperty>& controlProperties() {
  static const std::vector<ControlProperty> table = {
      {"Caption",
       [](const Control& c) { return c.caption(); },
       {Label, CommandButton, CheckBox, OptionButton, Frame}},
      {"Text", [](const Control& c) { return c.text(); }, {TextBox}},
      {"Value", valueOf, {CheckBox, OptionButton}},
      {"Drive", [](const Control& c) { return c.drive(); }, {DriveList}},
      {"Path", [](const Control& c) { return c.path(); }, {FolderList}},
      {"Picture", [](const Control& c) { return formatPicture(c.picture()); }, {Image, PictureBox}},
      {"FillColor", [](const Control& c) { return formatColour(c.fillColor()); }, {Shape}},
      {"BorderColor",
       [](const Control& c) { return formatColour(c.borderColor()); },
       {Shape, Line}},
      {"X1", [](const Control& c) { return number(c.x1()); }, {Line}},
      {"Y1", [](const Control& c) { return number(c.y1()); }, {Line}},
      {"X2", [](const Control& c) { return number(c.x2()); }, {Line}},
      {"Y2", [](const Control& c) { return number(c.y2()); }, {Line}},
      {"Left", [](const Control& c) { return number(c.left()); }, {}, {Line}},
      {"Top", [](const Control& c) { return number(c.top()); }, {}, {Line}},
      {"Width", [](const Control& c) { return number(c.width()); }, {}, {Line}},
      {"Height", [](const Control& c) { return number(c.height()); }, {}, {Line}},
      {"Enabled", [](const Control& c) { return formatBool(c.enabled()); }, {}, {Shape, Line}},
      {"DragIcon", [](const Control& c) { return formatPicture(c.dragIcon()); }, {}, {Shape, Line}},
      {"FontName", [](const Control& c) { return c.font().name; }, {}, {Image, Shape, Line}},
      {"BackColor",
       [](const Control& c) { return formatColour(c.backColor()); },
       {},
       {Image, Line}},
      {"ForeColor",
       [](const Control& c) { return formatColour(c.foreColor()); },
       {},
       {Image, Shape, Line}},
      {"Visible", [](const Control& c) { return formatBool(c.visible()); }},
      {"Tag", [](const Control& c) { return c.tag(); }},
      {"BorderStyle", [](const Control& c) { return number(c.borderStyle()); }},
      {"ZOrder", [](const Control& c) { return number(c.form().zorderOf(c)); }},
  };
  return table;
}

// The pointer refers to an entry of the static table, so it stays valid after the call; null means
// that no kind of control has the property.
const ControlProperty* findControlProperty(std::string_view name) {
  for (const ControlProperty& property : controlProperties()) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

bool has(const std::vector<forms::ControlKind>& kinds, forms::ControlKind kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A filled kinds list decides alone, and without counts only when kinds is empty. For Caption on a
// TextBox, kinds is filled and lacks TextBox, so the answer is false. For Enabled on a Label,
// kinds is empty and without holds just Shape and Line, so the answer is true.
bool kindHas(const ControlProperty& property, forms::ControlKind kind) {
  if (!property.kinds.empty()) return has(property.kinds, kind);
  return !has(property.without, kind);
}

// True when some kind of control has a property of this name.
bool isControlProperty(std::string_view property) {
  return findControlProperty(property) != nullptr;
}

// The printed value of the control's property; throws ScriptError when its kind has none.
std::string controlProperty(const forms::Control& control, std::string_view name) {
  const ControlProperty* property = findControlProperty(name);
  // The null test must come first, because kindHas takes the property by reference.
  if (!property || !kindHas(*property, control.kind())) {
    throw ScriptError(control.displayName() + " has no property " + std::string(name));
  }
  return property->read(control);
}

// The program-wide values.

using varnelo::Program;
using ProgramReader = std::function<std::string(const Program&)>;

// The printed value of a program value that a settings key holds.
ProgramReader keyReader(const varnelo::KeyKind& kind) {
  if (auto* text = std::get_if<varnelo::TextValue>(&kind)) {
    return [value = text->value](const Program& p) { return p.*value; };
  }
  if (auto* number = std::get_if<varnelo::NumberValue>(&kind)) {
    return [value = number->value](const Program& p) { return std::to_string(p.*value); };
  }
  if (auto* position = std::get_if<varnelo::PositionValue>(&kind)) {
    return [value = position->value](const Program& p) { return formatPosition(p.*value); };
  }
  // Becomes an empty std::function, which makeProgramValues tests for and leaves out of its table.
  return nullptr;
}

// The program values that no settings key holds, and those that the keys hold, by the keys'
// names.
std::map<std::string_view, ProgramReader> makeProgramValues() {
  std::map<std::string_view, ProgramReader> table = {
      {"ProgramVersion", [](const Program& p) { return p.ProgramVersion; }},
      {"ProgramFolder", [](const Program& p) { return p.ProgramFolder; }},
      {"IniFileName", [](const Program& p) { return p.IniFileName; }},
      {"IconCount", [](const Program& p) { return std::to_string(p.IconCount); }},
      {"PageStart", [](const Program& p) { return std::to_string(p.PageStart); }},
      {"CurrentFolder", [](const Program& p) { return p.CurrentFolder; }},
      {"SaveFlag", [](const Program& p) { return std::to_string(p.SaveFlag); }},
      {"PreviousFontName", [](const Program& p) { return p.PreviousFontName; }},
  };
  // The map stores views of the key names, so their characters must live as long as the table.
  // emplace does not overwrite: a key named like one of the entries above would leave that entry
  // in place.
  for (const varnelo::SettingsKey& key : varnelo::kSettingsKeys) {
    if (ProgramReader reader = keyReader(key.kind)) table.emplace(key.name, std::move(reader));
  }
  return table;
}

const std::map<std::string_view, ProgramReader>& programValues() {
  // Built once, and usable with whichever Program is passed later, because the readers receive it
  // as an argument.
  static const std::map<std::string_view, ProgramReader> table = makeProgramValues();
  return table;
}

// The list has room for every file a scan may find; entries past the last one found are empty.
std::string iconFile(const Program& program, int index) {
  // The upper bound is inclusive, so index kMaxIconFiles itself is accepted. A negative index,
  // which a name written without one carries, is refused here as well.
  if (index < 0 || index > varnelo::kMaxIconFiles) {
    throw ScriptError("no IconFiles(" + std::to_string(index) + ")");
  }
  // The cast is sound because negative values were refused above. An index within the range but
  // beyond the stored entries reads as empty text rather than as an error.
  if (static_cast<std::size_t>(index) >= program.IconFiles.size()) return "";
  return program.IconFiles[index];
}

// The printed value of a program-wide value such as IconCount or IconFiles(3); throws
// ScriptError for a name the program does not have.
std::string programValue(const varnelo::Program& program, const NamePart& name) {
  // Handled before the table lookup, since the table's readers take no index.
  if (name.name == "IconFiles") return iconFile(program, name.index);
  auto found = programValues().find(name.name);
  // The other values are single ones, so an index on them is an error: IconCount reads,
  // IconCount(2) throws.
  if (found == programValues().end() || name.index >= 0) {
    throw ScriptError("no program value " + name.name);
  }
  return found->second(program);
}

// Reading a dotted name.

constexpr std::string_view kNotLoaded = "(not loaded)";

// Refuses an index on the last part of a name, such as Caption(1). The returned reference points
// into the part, which must outlive its use.
const std::string& propertyName(const NamePart& part) {
  if (part.index >= 0) throw ScriptError("a property has no index: " + part.name);
  return part.name;
}

std::string windowValue(const forms::Form* form, const NamePart& part) {
  const std::string& property = propertyName(part);
  // Checked before the window is looked at, so a misspelt property throws even while the window is
  // not loaded.
  if (!isWindowProperty(property)) throw ScriptError("no window property " + property);
  if (form) return windowProperty(*form, property);
  // Loaded is the one property with a real answer for a missing window.
  return property == "Loaded" ? "False" : std::string(kNotLoaded);
}

std::string controlValue(const forms::Form* form, const NamePart& control, const NamePart& part) {
  const std::string& property = propertyName(part);
  // This asks only whether some kind of control has the property. Whether this control's kind has
  // it can be told only from the control itself, so while the window is not loaded, Text on a
  // Label reads "(not loaded)"; once it is loaded, controlProperty throws.
  if (!isControlProperty(property)) throw ScriptError("no control property " + property);
  if (!form) return std::string(kNotLoaded);
  return controlProperty(controlOf(*form, control), property);
}

}  // namespace

std::string readValue(const varnelo::Program& program, std::string_view name) {
  std::vector<NamePart> parts = splitName(name);
  if (parts.size() == 1) return programValue(program, parts[0]);
  // A null form stands for a window that is not loaded, and windowValue and controlValue both
  // accept it.
  const forms::Form* form = windowNamed(program.forms, parts[0]);
  if (parts.size() == 2) return windowValue(form, parts[1]);
  if (parts.size() == 3) return controlValue(form, parts[1], parts[2]);
  throw ScriptError("too many parts in " + std::string(name));
}

}  // namespace script
