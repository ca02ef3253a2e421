// The settings window, declared once: its layout, one row a control, and its handle.
#include "program/font_names.h"
#include "program/windows.h"

namespace varnelo {

using forms::CheckBoxPart;
using forms::CommandButtonPart;
using forms::FramePart;
using forms::LabelPart;
using forms::LinePart;
using forms::OptionButtonPart;
using forms::ShapePart;
using forms::TextBoxPart;

namespace {

// Line2 and Line3 are made here: dark grey strokes that start at Shape1's corner (120, 150) and
// run along its left and top sides, which makes the white outline look sunken. They end at 2685
// down and 3870 across, 15 short of Shape1's far sides at 150 + 2550 = 2700 and 120 + 3765 = 3885,
// so moving or resizing Shape1 means changing them too.
forms::Line addLine(forms::Form& form, std::string_view name, int x1, int y1, int x2, int y2) {
  return forms::Line(form.add(
      {.name = name,
       .part = LinePart{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .border = forms::kDarkGrey}}));
}

// The four edges share one name and differ by index, which the caller gives by hand to match the
// element's place in the handle's array. White at the top and left with dark grey at the bottom
// and right gives the window a raised rim. The far edges stand 15 inside the size in spec(), at
// 4005 - 15 = 3990 and 3405 - 15 = 3390, and do not follow when that size changes.
forms::Line addEdge(forms::Form& form, int index, int x1, int y1, int x2, int y2,
                    forms::Colour colour) {
  return forms::Line(form.add(
      {.name = "Line1", .index = index,
       .part = LinePart{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .border = colour,
                        .lineWidth = 3}}));
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// WindowHandle opens and closes the window by the name given here.
const forms::FormSpec& SettingsWindow::spec() {
  static const forms::FormSpec spec{.name = "SetForm", .caption = "Options    ", .left = 2130,
                                    .top = 2130, .width = 4005, .height = 3405,
                                    .border = forms::WindowBorder::FixedDouble,
                                    .minButton = false, .back = forms::kLightGrey};
  return spec;
}

// Members are initialised in the order windows.h declares them, whatever the order of these rows,
// so reordering the struct changes the order in which controls are added; as it stands, Frame1 is
// added before the options that name it as container. Option boxes count from the frame's corner:
// Option3 reaches 2250 + 1305 = 3555 of the frame's 3585. Text1 has no caption, so its spokenName
// repeats Label1's wording. Tab order is separate from row order: it starts at cmdSetOk, then
// Check1 and cmdCan.
SettingsWindow::SettingsWindow(forms::Form& form)
    : form(form),
      Label1(form.add({.name = "Label1",
                       .part = LabelPart{.box = {210, 210, 2940, 255}, .caption = "Icon Editor:",
                                         .font = {.name = kGothicFont, .bold = true}}})),
      Text1(form.add({.name = "Text1",
                      .part = TextBoxPart{.box = {210, 480, 3585, 285},
                                          .font = {.name = kGothicFont}, .tabIndex = 3},
                      .spokenName = "Icon Editor"})),
      Frame1(form.add({.name = "Frame1",
                       .part = FramePart{.box = {210, 900, 3585, 795}, .caption = "Font",
                                         .font = {.name = kGothicFont, .bold = true},
                                         .tabIndex = 5}})),
      Option1(form.add({.name = "Option1", .container = "Frame1",
                        .part = OptionButtonPart{.box = {60, 315, 1155, 375}, .caption = "Default",
                                                 .font = {.name = kGothicFont}, .tabIndex = 6,
                                                 .value = -1}})),
      Option2(form.add({.name = "Option2", .container = "Frame1",
                        .part = OptionButtonPart{.box = {1200, 315, 1065, 375},
                                                 .caption = "System",
                                                 .font = {.name = kGothicFont}, .tabIndex = 7}})),
      Option3(form.add({.name = "Option3", .container = "Frame1",
                        .part = OptionButtonPart{.box = {2250, 330, 1305, 345},
                                                 .caption = "Terminal",
                                                 .font = {.name = kGothicFont}, .tabIndex = 8}})),
      Check2(form.add({.name = "Check2",
                       .part = CheckBoxPart{.box = {225, 1785, 2760, 375},
                                            .caption = "Sound (ON/OFF)",
                                            .font = {.name = kGothicFont, .bold = true},
                                            .tabIndex = 9}})),
      Check1(form.add({.name = "Check1",
                       .part = CheckBoxPart{.box = {225, 2190, 3570, 375},
                                            .caption = "Load INI File (StartUp)",
                                            .font = {.name = kGothicFont, .bold = true},
                                            .tabIndex = 1}})),
      cmdSetOk(form.add({.name = "cmdSetOk",
                         .part = CommandButtonPart{.box = {915, 2835, 915, 345}, .caption = "Save",
                                                   .font = {.name = kGothicFont, .points = 10.5,
                                                            .bold = true},
                                                   .tabIndex = 0}})),
      cmdCan(form.add({.name = "cmdCan",
                       .part = CommandButtonPart{.box = {2220, 2835, 915, 345},
                                                 .caption = "Cancel",
                                                 .font = {.name = kGothicFont, .points = 10.5,
                                                          .bold = true},
                                                 .tabIndex = 2, .cancel = true}})),
      Shape1(form.add({.name = "Shape1",
                       .part = ShapePart{.box = {120, 150, 3765, 2550}, .border = forms::kWhite}})),
      Line2(addLine(form, "Line2", 120, 150, 120, 2685)),
      Line3(addLine(form, "Line3", 120, 150, 3870, 150)),
      Line1{addEdge(form, 0, 0, 0, 3990, 0, forms::kWhite),
            addEdge(form, 1, -30, 3390, 3990, 3390, forms::kDarkGrey),
            addEdge(form, 2, 0, 3375, 0, 0, forms::kWhite),
            addEdge(form, 3, 3990, 3390, 3990, 30, forms::kDarkGrey)} {}

}  // namespace varnelo
