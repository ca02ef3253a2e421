/*
 * Reads a control's property by name for scripts and gives it as text. One table pairs each name
 * with a reader function and the control kinds that have it; lookups go through that table, first
 * by name and then by kind. A new property therefore needs only a new row, with its kinds set so
 * that the reader is never run on a control that lacks it.
 */
#include "script/control_properties.h"

#include <algorithm>
#include <vector>

#include "forms/form.h"
#include "script/script_error.h"
#include "script/value_format.h"

namespace script {

namespace {

using forms::Control;
using enum forms::ControlKind;

// The kinds are given either as a list of those included or as a list of those excluded; a
// non-empty kinds makes kindHas() ignore without.
struct Property {
  std::string_view name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  std::string (*read)(const Control&);
  std::vector<forms::ControlKind> kinds;         // the kinds that have it; empty for every kind
  std::vector<forms::ControlKind> without = {};  // the kinds that lack it, when kinds is empty
};

std::string number(int value) { return std::to_string(value); }

// A check box's Value is 0 or 1; an option button's is a boolean.
std::string valueOf(const Control& control) {
  // Any non-zero value of an option button prints as true.
  if (control.kind() == OptionButton) return formatBool(control.value() != 0);
  return number(control.value());
}

const std::vector<Property>& properties() {
  // Built once and never changed, so the pointers that find() returns stay valid.
  static const std::vector<Property> table = {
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

// Names match exactly, including case; nullptr when no row has the name.
const Property* find(std::string_view name) {
  for (const Property& property : properties()) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

bool has(const std::vector<forms::ControlKind>& kinds, forms::ControlKind kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool kindHas(const Property& property, forms::ControlKind kind) {
  // "Text" lists TextBox, so only text boxes have it. "Left" has an empty kinds and excludes Line,
  // so a label has it and a line does not. "Visible" leaves both lists empty, and every kind has
  // it.
  if (!property.kinds.empty()) return has(property.kinds, kind);
  return !has(property.without, kind);
}

}  // namespace

// Says nothing about a particular control: "Text" is a property even though a label has none.
bool isControlProperty(std::string_view property) { return find(property) != nullptr; }

std::string controlProperty(const forms::Control& control, std::string_view name) {
  const Property* property = find(name);
  // An unknown name and a name that this kind lacks give the same error. The null test must come
  // first, as kindHas() needs a row.
  if (!property || !kindHas(*property, control.kind())) {
    throw ScriptError(control.displayName() + " has no property " + std::string(name));
  }
  return property->read(control);
}

}  // namespace script
