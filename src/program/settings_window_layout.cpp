// The settings window, declared once: its layout, one row a control, and its handle.
#include "program/font_names.h"
#include "program/windows.h"

namespace varnelo {

using enum forms::ControlKind;

namespace {

// Gives the line the form's default width, since the row sets none, and returns the control that
// the form holds so that the constructor can bind a reference member to it. That reference must
// stay valid for as long as the window's handle exists.
forms::Control& addLine(forms::Form& form, std::string_view name, int x1, int y1, int x2, int y2) {
  return form.add({.kind = Line, .name = name, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2,
                   .border = forms::kDarkGrey});
}

// The edges share the name Line1 and are told apart by index, 0 to 3, which matches their place in
// the handle's array. Another edge needs its own index and a larger array in the handle. The
// result is a wrapper because an array cannot hold plain references.
std::reference_wrapper<forms::Control> addEdge(forms::Form& form, int index, int x1, int y1,
                                               int x2, int y2, forms::Colour colour) {
  return form.add({.kind = Line, .name = "Line1", .index = index, .x1 = x1, .y1 = y1, .x2 = x2,
                   .y2 = y2, .border = colour, .lineWidth = 3});
}

}  // namespace

// The spec is built on the first call and kept until the program ends, so the returned reference
// and a view of its name stay valid. The first call can come before main runs, because
// program_access.cpp reads the name while its own constants are being set.
const forms::FormSpec& SettingsWindow::spec() {
  // The Line1 edges in the constructor follow this size: the right one stands at 4005 - 15 = 3990
  // and the bottom one at 3405 - 15 = 3390. Change them together with the width and height.
  static const forms::FormSpec spec{.name = "SetForm", .caption = "Options    ", .left = 2130,
                                    .top = 2130, .width = 4005, .height = 3405,
                                    .border = forms::WindowBorder::FixedDouble,
                                    .minButton = false, .back = forms::kLightGrey};
  return spec;
}

// Members are initialised in the order the class declares them, and that is the order in which the
// controls are added; it puts Frame1 before the option buttons that name it as their container.
// Their places count from the frame: Option3 ends at 2250 + 1305 = 3555, within its width of 3585.
// The focus order follows tabIndex, not the rows, and begins at cmdSetOk. Line2 and Line3 darken
// the left and top of the white Shape1 and stop 15 short of its corners, at 150 + 2550 - 15 = 2685
// and 120 + 3765 - 15 = 3870.
SettingsWindow::SettingsWindow(forms::Form& form)
    : form(form),
      Label1(form.add({.kind = Label, .name = "Label1", .left = 210, .top = 210, .width = 2940,
                       .height = 255, .caption = "Icon Editor:", .font = kGothicFont,
                       .bold = true})),
      Text1(form.add({.kind = TextBox, .name = "Text1", .left = 210, .top = 480, .width = 3585,
                      .height = 285, .font = kGothicFont, .tabIndex = 3,
                      .spokenName = "Icon Editor"})),
      Frame1(form.add({.kind = Frame, .name = "Frame1", .left = 210, .top = 900, .width = 3585,
                       .height = 795, .caption = "Font", .font = kGothicFont, .bold = true,
                       .tabIndex = 5})),
      Option1(form.add({.kind = OptionButton, .name = "Option1", .container = "Frame1",
                        .left = 60, .top = 315, .width = 1155, .height = 375,
                        .caption = "Default", .font = kGothicFont, .tabIndex = 6,
                        .value = -1})),
      Option2(form.add({.kind = OptionButton, .name = "Option2", .container = "Frame1",
                        .left = 1200, .top = 315, .width = 1065, .height = 375,
                        .caption = "System", .font = kGothicFont, .tabIndex = 7})),
      Option3(form.add({.kind = OptionButton, .name = "Option3", .container = "Frame1",
                        .left = 2250, .top = 330, .width = 1305, .height = 345,
                        .caption = "Terminal", .font = kGothicFont, .tabIndex = 8})),
      Check2(form.add({.kind = CheckBox, .name = "Check2", .left = 225, .top = 1785,
                       .width = 2760, .height = 375, .caption = "Sound (ON/OFF)",
                       .font = kGothicFont, .bold = true, .tabIndex = 9})),
      Check1(form.add({.kind = CheckBox, .name = "Check1", .left = 225, .top = 2190,
                       .width = 3570, .height = 375, .caption = "Load INI File (StartUp)",
                       .font = kGothicFont, .bold = true, .tabIndex = 1})),
      cmdSetOk(form.add({.kind = CommandButton, .name = "cmdSetOk", .left = 915, .top = 2835,
                         .width = 915, .height = 345, .caption = "Save", .font = kGothicFont,
                         .points = 10.5, .bold = true, .tabIndex = 0})),
      cmdCan(form.add({.kind = CommandButton, .name = "cmdCan", .left = 2220, .top = 2835,
                       .width = 915, .height = 345, .caption = "Cancel", .font = kGothicFont,
                       .points = 10.5, .bold = true, .tabIndex = 2, .cancel = true})),
      Shape1(form.add({.kind = Shape, .name = "Shape1", .left = 120, .top = 150, .width = 3765,
                       .height = 2550, .border = forms::kWhite})),
      Line2(addLine(form, "Line2", 120, 150, 120, 2685)),
      Line3(addLine(form, "Line3", 120, 150, 3870, 150)),
      Line1{addEdge(form, 0, 0, 0, 3990, 0, forms::kWhite),
            addEdge(form, 1, -30, 3390, 3990, 3390, forms::kDarkGrey),
            addEdge(form, 2, 0, 3375, 0, 0, forms::kWhite),
            addEdge(form, 3, 3990, 3390, 3990, 30, forms::kDarkGrey)} {}

}  // namespace varnelo
