// The main window, declared once: its layout, one row a control, and its handle.
#include <string>

#include "program/font_names.h"
#include "program/windows.h"

namespace varnelo {

using forms::ControlSpec;
using forms::Key;
using enum forms::ControlKind;

namespace {

template <std::size_t... k>
std::array<std::reference_wrapper<forms::Control>, sizeof...(k)> addSlots(
    forms::Form& form, std::array<std::array<int, 2>, sizeof...(k)> places,
    std::index_sequence<k...>) {
  return {std::ref(form.add({.kind = Image, .name = "Image1", .index = static_cast<int>(k),
                             .left = places[k][0], .top = places[k][1], .width = 465,
                             .height = 465, .tag = kNoData,
                             .key = {.alsoIn = &ZoomWindow::spec}, .gridColumns = 4}))...};
}

forms::Control& addLine(forms::Form& form, std::string_view name, int x, int y1, int y2,
                        forms::Colour colour, int width) {
  return form.add({.kind = Line, .name = name, .x1 = x, .y1 = y1, .x2 = x, .y2 = y2,
                   .border = colour, .lineWidth = width});
}

// The looks of a picture button are hidden images named after it: Up, Dwn (Dn for the paging
// buttons) and, for a button that follows the lamp, Off. Each holds the picture of its name.
enum class Looks { Plain, Paging, FollowingTheLamp };

struct PictureButtonRow {
  PictureButton MainWindow::*button;
  std::string_view name;
  std::string_view panel;
  int left, top, width, height;
  Looks looks;
  std::string_view spokenName;
  forms::KeyGesture key = {};
};

// The commands on the selected icon, and the paging, answer the same keys in the zoom window as
// here; so does the slot grid (its arrows).
constexpr forms::KeyGesture alsoInZoom(Key key) {
  return {key, forms::Gesture::Click, &ZoomWindow::spec};
}

const PictureButtonRow kPictureButtons[] = {
    {&MainWindow::cmdExitImg, "cmdExitImg", "Picture1", 180, 120, 405, 285, Looks::Plain,
     "Exit"},
    {&MainWindow::setImg, "setImg", "Picture1", 3330, 120, 405, 285, Looks::Plain, "Settings"},
    {&MainWindow::cmdHelpImg, "cmdHelpImg", "Picture1", 3720, 120, 405, 285, Looks::Plain,
     "Help", alsoInZoom(Key::Help)},
    {&MainWindow::cmdAboutImg, "cmdAboutImg", "Picture1", 4110, 120, 405, 285, Looks::Plain,
     "About"},
    {&MainWindow::ScanBImg, "ScanBImg", "Picture2", 450, 120, 735, 360, Looks::Paging,
     "Previous page", alsoInZoom(Key::PageUp)},
    {&MainWindow::ScanFImg, "ScanFImg", "Picture2", 1320, 120, 735, 360, Looks::Paging,
     "Next page", alsoInZoom(Key::PageDown)},
    {&MainWindow::cmdClipImg, "cmdClipImg", "Picture2", 2550, 90, 630, 285,
     Looks::FollowingTheLamp, "Copy", alsoInZoom(Key::Copy)},
    {&MainWindow::cmdResetImg, "cmdResetImg", "Picture2", 3180, 90, 630, 285,
     Looks::FollowingTheLamp, "Reset", alsoInZoom(Key::Escape)},
    {&MainWindow::cmdIconicImg, "cmdIconicImg", "Picture2", 3810, 90, 315, 285,
     Looks::FollowingTheLamp, "Minimise or restore"},
    {&MainWindow::cmdZoomImg, "cmdZoomImg", "Picture2", 4125, 90, 315, 285,
     Looks::FollowingTheLamp, "Zoom", alsoInZoom(Key::Plus)},
};

std::string lookName(const PictureButtonRow& row, std::string_view look) {
  return std::string(row.name) + std::string(look);
}

// The visible image of a picture button, showing its released look.
forms::Control* addButtonImage(forms::Form& form, const PictureButtonRow& row) {
  return &form.add({.kind = Image, .name = row.name, .container = row.panel, .left = row.left,
                    .top = row.top, .width = row.width, .height = row.height,
                    .picture = lookName(row, "Up"), .spokenName = row.spokenName,
                    .key = row.key, .keyStop = true,
                    .disabledLook = row.looks == Looks::FollowingTheLamp ? lookName(row, "Off")
                                                                          : std::string_view(),
                    .toolTip = row.spokenName});
}

forms::Control* addLook(forms::Form& form, const PictureButtonRow& row, std::string_view look) {
  const std::string name = lookName(row, look);
  return &form.add({.kind = Image, .name = name, .container = row.panel, .width = row.width,
                    .height = row.height, .visible = false, .picture = name});
}

void addLooks(forms::Form& form, const PictureButtonRow& row, PictureButton& button) {
  button.up = addLook(form, row, "Up");
  button.down = addLook(form, row, row.looks == Looks::Paging ? "Dn" : "Dwn");
  if (row.looks == Looks::FollowingTheLamp) button.off = addLook(form, row, "Off");
}

}  // namespace

const forms::FormSpec& MainWindow::spec() {
  static const forms::FormSpec spec{.name = "ZodiViva", .caption = "Varnelo", .left = 1560,
                                    .top = 1500, .width = kMainWidth, .height = kMainHeight,
                                    .back = forms::kLightGrey, .icon = "program"};
  return spec;
}

// The two panels span the client area's width, one along its top edge, one along its bottom.
// Rows stack in their order: the about picture lies behind the other graphical controls, and
// the looks of the picture buttons behind every button.
MainWindow::MainWindow(forms::Form& form)
    : form(form),
      Picture1(form.add({.kind = PictureBox, .name = "Picture1", .left = 0, .top = 0,
                         .width = 4695, .height = 540, .back = forms::kLightGrey, .tabIndex = 1,
                         .picture = "Picture1", .dragIcon = "unreadable",
                         .spokenName = "Tool panel"})),
      Picture2(form.add({.kind = PictureBox, .name = "Picture2", .left = 0, .top = 2295,
                         .width = 4695, .height = 645, .back = forms::kLightGrey, .tabIndex = 0,
                         .picture = "Picture2", .spokenName = "Command panel"})),
      Drive1(form.add({.kind = DriveList, .name = "Drive1", .left = 2355, .top = 555,
                       .width = 2145, .height = 315, .back = forms::kWhite, .font = kGothicFont,
                       .tabIndex = 2, .spokenName = "Drive"})),
      Dir1(form.add({.kind = FolderList, .name = "Dir1", .left = 2355, .top = 900, .width = 2145,
                     .height = 1380, .back = forms::kWhite, .font = kGothicFont, .tabIndex = 3,
                     .spokenName = "Folder"})),
      Image2(form.add({.kind = Image, .name = "Image2", .left = 2295, .top = 540, .width = 2220,
                       .height = 1755, .tag = "No", .visible = false, .enabled = false,
                       .picture = "Image2", .spokenName = "About Varnelo"})),
      Label1(form.add({.kind = Label, .name = "Label1", .left = 225, .top = 2070, .width = 4290,
                       .height = 240, .caption = "Label1", .tag = "No", .font = kGothicFont,
                       .bold = true, .tabIndex = 4, .statusBar = true})),
      Image1(addSlots(form,
                      {{{240, 555}, {765, 555}, {1260, 555}, {1770, 555},
                        {240, 1065}, {750, 1065}, {1260, 1065}, {1770, 1065},
                        {240, 1575}, {750, 1575}, {1260, 1575}, {1770, 1575}}},
                      std::make_index_sequence<kSlotCount>())),
      cmdSend(form.add({.kind = CommandButton, .name = "cmdSend", .left = 4260, .top = 2070,
                        .width = 210, .height = 225, .visible = false, .tabIndex = 5,
                        .spokenName = "Send"})),
      Line1(addLine(form, "Line1", 0, 270, 4110, forms::kWhite, 1)),
      Line2(addLine(form, "Line2", 180, 210, 3960, forms::kDarkGrey, 2)),
      Line3(addLine(form, "Line3", 4545, 420, 4110, forms::kWhite, 2)),
      Line4(addLine(form, "Line4", 4710, 375, 3990, forms::kDarkGrey, 2)),
      Shape1(form.add({.kind = Shape, .name = "Shape1", .container = "Picture2", .left = 2355,
                       .top = 120, .width = 135, .height = 105, .border = forms::kDarkGrey,
                       .fill = forms::kBlack, .solidFill = true,
                       .shape = forms::ShapeKind::Circle, .spokenName = "Icon open",
                       .indicatorOn = forms::kGreen})) {
  for (const PictureButtonRow& row : kPictureButtons) {
    (this->*row.button).image = addButtonImage(form, row);
  }
  for (const PictureButtonRow& row : kPictureButtons) addLooks(form, row, this->*row.button);
}

std::vector<PictureButton*> MainWindow::pictureButtons() {
  std::vector<PictureButton*> buttons;
  for (const PictureButtonRow& row : kPictureButtons) buttons.push_back(&(this->*row.button));
  return buttons;
}

}  // namespace varnelo
