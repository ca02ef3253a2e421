// The main window, declared once: its layout, one row a control, and its handle.
#include <string>

#include "program/font_names.h"
#include "program/windows.h"

namespace varnelo {

using forms::CommandButtonPart;
using forms::DriveListPart;
using forms::FolderListPart;
using forms::ImagePart;
using forms::LabelPart;
using forms::LinePart;
using forms::PictureBoxPart;
using forms::ShapePart;
using forms::Key;

namespace {

// K runs over 0 to N-1 and numbers the slots. The places must not outnumber the slots, or the call
// does not compile; with fewer, the remaining slots would silently land at 0, 0.
template <std::size_t... k>
std::array<forms::Image, sizeof...(k)> addSlots(forms::Form& form,
                                                std::array<std::array<int, 2>, sizeof...(k)> places,
                                                std::index_sequence<k...>) {
  // The pack expands inside braces, which C++ evaluates from left to right, so the slots join the
  // form in index order. They share the name Image1 and differ by index: with four columns, index
  // 5 is the second slot of the second row, at 750, 1065.
  return {forms::Image(form.add(
      {.name = "Image1", .index = static_cast<int>(k),
       .part = ImagePart{.box = {places[k][0], places[k][1], 465, 465}, .gridColumns = 4},
       .tag = kNoData, .key = {.alsoIn = &ZoomWindow::spec}}))...};
}

// The lines are all vertical: the one X serves both ends, and only Y1 and Y2 differ.
forms::Line addLine(forms::Form& form, std::string_view name, int x, int y1, int y2,
                    forms::Colour colour, int width) {
  return forms::Line(form.add({.name = name,
                               .part = LinePart{.x1 = x, .y1 = y1, .x2 = x, .y2 = y2,
                                                .border = colour, .lineWidth = width}}));
}

// The looks of a picture button are hidden images named after it: Up, Dwn (Dn for the paging
// buttons) and, for a button that follows the lamp, Off. Each holds the picture of its name.
enum class Looks { Plain, Paging, FollowingTheLamp };

// One row describes a whole button: the member of MainWindow it fills, the panel it sits in, its
// box, its looks and its key. The constructor and pictureButtons() reach the button through the
// member pointer, so a new button needs its member and a row here, but no further code in either.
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

// The order of the rows is the order in which the buttons are added to the form and in which
// pictureButtons() returns them. A row's name is also the stem of its pictures' names, so renaming
// one means renaming its pictures too.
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

// For the row cmdZoomImg and the look Off this gives cmdZoomImgOff.
std::string lookName(const PictureButtonRow& row, std::string_view look) {
  return std::string(row.name) + std::string(look);
}

// The visible image of a picture button, showing its released look.
forms::Image addButtonImage(forms::Form& form, const PictureButtonRow& row) {
  const std::string up = lookName(row, "Up");
  // Only a button that follows the lamp names an off picture here: cmdClipImg gets cmdClipImgOff,
  // while cmdExitImg and ScanBImg get none.
  const std::string off = row.looks == Looks::FollowingTheLamp ? lookName(row, "Off") : "";
  return forms::Image(form.add(
      {.name = row.name, .container = row.panel,
       .part = ImagePart{.box = {row.left, row.top, row.width, row.height}, .picture = up,
                         .keyStop = true, .disabledLook = off},
       .spokenName = row.spokenName, .toolTip = row.spokenName, .key = row.key}));
}

// The one name serves as both the control's name and its picture's. The image is never meant to be
// seen where it stands, so it sits at the panel's corner in the button's size; showRestLook copies
// its picture to the visible image.
forms::Image addLook(forms::Form& form, const PictureButtonRow& row, std::string_view look) {
  const std::string name = lookName(row, look);
  return forms::Image(form.add(
      {.name = name, .container = row.panel,
       .part = ImagePart{.box = {0, 0, row.width, row.height}, .picture = name},
       .visible = false}));
}

// Off stays empty for plain and paging buttons, and that emptiness is what UpdateCmdImgs and
// showRestLook go by: such a button keeps its up look whatever the lamp's colour. The down look's
// suffix must match the picture's name, as in ScanFImgDn but setImgDwn.
void addLooks(forms::Form& form, const PictureButtonRow& row, PictureButton& button) {
  button.up.emplace(addLook(form, row, "Up"));
  button.down.emplace(addLook(form, row, row.looks == Looks::Paging ? "Dn" : "Dwn"));
  if (row.looks == Looks::FollowingTheLamp) button.off.emplace(addLook(form, row, "Off"));
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid and each
// call gives the same object.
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
      Picture1(form.add({.name = "Picture1",
                         .part = PictureBoxPart{.box = {0, 0, 4695, 540},
                                                .back = forms::kLightGrey, .picture = "Picture1",
                                                .dragIcon = "unreadable", .tabIndex = 1},
                         .spokenName = "Tool panel"})),
      Picture2(form.add({.name = "Picture2",
                         .part = PictureBoxPart{.box = {0, 2295, 4695, 645},
                                                .back = forms::kLightGrey, .picture = "Picture2",
                                                .tabIndex = 0},
                         .spokenName = "Command panel"})),
      Drive1(form.add({.name = "Drive1",
                       .part = DriveListPart{.box = {2355, 555, 2145, 315}, .back = forms::kWhite,
                                             .font = {.name = kGothicFont}, .tabIndex = 2},
                       .spokenName = "Drive"})),
      Dir1(form.add({.name = "Dir1",
                     .part = FolderListPart{.box = {2355, 900, 2145, 1380}, .back = forms::kWhite,
                                            .font = {.name = kGothicFont}, .tabIndex = 3},
                     .spokenName = "Folder"})),
      Image2(form.add({.name = "Image2",
                       .part = ImagePart{.box = {2295, 540, 2220, 1755}, .enabled = false,
                                         .picture = "Image2"},
                       .tag = "No", .visible = false, .spokenName = "About Varnelo"})),
      Label1(form.add({.name = "Label1",
                       .part = LabelPart{.box = {225, 2070, 4290, 240}, .caption = "Label1",
                                         .font = {.name = kGothicFont, .bold = true},
                                         .tabIndex = 4, .statusBar = true},
                       .tag = "No"})),
      Image1(addSlots(form,
                      {{{240, 555}, {765, 555}, {1260, 555}, {1770, 555},
                        {240, 1065}, {750, 1065}, {1260, 1065}, {1770, 1065},
                        {240, 1575}, {750, 1575}, {1260, 1575}, {1770, 1575}}},
                      std::make_index_sequence<kSlotCount>())),
      cmdSend(form.add({.name = "cmdSend",
                        .part = CommandButtonPart{.box = {4260, 2070, 210, 225}, .tabIndex = 5},
                        .visible = false, .spokenName = "Send"})),
      Line1(addLine(form, "Line1", 0, 270, 4110, forms::kWhite, 1)),
      Line2(addLine(form, "Line2", 180, 210, 3960, forms::kDarkGrey, 2)),
      Line3(addLine(form, "Line3", 4545, 420, 4110, forms::kWhite, 2)),
      Line4(addLine(form, "Line4", 4710, 375, 3990, forms::kDarkGrey, 2)),
      Shape1(form.add({.name = "Shape1", .container = "Picture2",
                       .part = ShapePart{.box = {2355, 120, 135, 105}, .border = forms::kDarkGrey,
                                         .fill = forms::kBlack, .solidFill = true,
                                         .shape = forms::ShapeKind::Circle,
                                         .indicatorOn = forms::kGreen},
                       .spokenName = "Icon open"})) {
  // The member initialisers have run by now, so both panels that the rows name as containers are
  // already on the form.
  for (const PictureButtonRow& row : kPictureButtons) {
    (this->*row.button).image.emplace(addButtonImage(form, row));
  }
  // A second loop, so that all ten visible images are added before the first hidden look; merging
  // the two would mix looks in among the buttons and change the stacking. It adds 24 images: an up
  // and a down look for each of the ten rows, and an off look for the four that follow the lamp.
  for (const PictureButtonRow& row : kPictureButtons) addLooks(form, row, this->*row.button);
}

// The pointers lead into this window's own members, so they must not outlive it. The list is built
// anew on each call, and covers every row, whether or not the button follows the lamp; callers
// tell them apart by the off look.
std::vector<PictureButton*> MainWindow::pictureButtons() {
  std::vector<PictureButton*> buttons;
  for (const PictureButtonRow& row : kPictureButtons) buttons.push_back(&(this->*row.button));
  return buttons;
}

}  // namespace varnelo
