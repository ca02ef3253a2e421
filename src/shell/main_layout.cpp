/*
 * Describes the main window as data: one specification for the window itself and a list of rows
 * for the controls on it. Small helpers fill in what repeated rows have in common, and makeLayout
 * lists all rows with their coordinates. Rows refer to each other by text only, a container by its
 * control's name and a button's first picture by the name of its look holder, so a renamed row
 * must be changed wherever it is mentioned. The two accessors build their data on first use and
 * then return the same objects.
 */
#include "shell/main_layout.h"

#include "browser/page_view.h"
#include "program/font_names.h"

namespace varnelo {

using forms::ControlKind;
using forms::ControlSpec;
using enum forms::ControlKind;

namespace {

// A hidden image that only holds one look of a picture button.
ControlSpec lookHolder(std::string_view name, std::string_view panel, int width, int height) {
  // The holder's name doubles as the name of its picture. It gets no left or top, because a hidden
  // image needs no place; its size matches that of its button.
  return {.kind = Image, .name = name, .container = panel, .width = width, .height = height,
          .visible = false, .picture = name};
}

// A visible picture button showing its released look.
ControlSpec button(std::string_view name, std::string_view upLook, std::string_view panel,
                   int left, int top, int width, int height) {
  // Left and top count from the corner of the panel, not of the window. The picture is the one of
  // the "Up" holder, so the button looks released before any handler has run.
  return {.kind = Image, .name = name, .container = panel, .left = left, .top = top,
          .width = width, .height = height, .picture = upLook};
}

ControlSpec slot(int index, int left, int top) {
  // The slots share the name Image1 and differ by index, so code reaches one by its number. Each
  // is a square of 465 and starts with the kNoData tag, before any page is shown.
  return {.kind = Image, .name = "Image1", .index = index, .left = left, .top = top,
          .width = 465, .height = 465, .tag = kNoData};
}

ControlSpec line(std::string_view name, int x, int y1, int y2, forms::Colour colour, int width) {
  // Both ends use the same x, so these lines are vertical: Line1 runs at x = 0 from 270 down to
  // 4110.
  return {.kind = Line, .name = name, .x1 = x, .y1 = y1, .x2 = x, .y2 = y2, .border = colour,
          .lineWidth = width};
}

// The two panels span the client area's width, one along its top edge, one along its bottom.
std::vector<ControlSpec> makeLayout() {
  // The slots form three rows of four, so an index is row * 4 + column: slot 6 is row 1, column 2,
  // at 1260, 1065. Image2 runs from 540, the lower edge of Picture1, to 2295, the upper edge of
  // Picture2, which is why it hides the two lists. The clip, reset, iconic and zoom buttons stand
  // edge to edge, 2550 + 630 = 3180 and so on, so a new width moves the ones after it. Those four
  // also have an "Off" look; the other buttons have two looks. Shape1 starts black, the colour
  // that cmdReset gives it again.
  return {
      {.kind = PictureBox, .name = "Picture1", .left = 0, .top = 0, .width = 4695, .height = 540,
       .back = forms::kLightGrey, .tabIndex = 1, .picture = "Picture1",
       .dragIcon = "unreadable"},
      {.kind = PictureBox, .name = "Picture2", .left = 0, .top = 2295, .width = 4695,
       .height = 645, .back = forms::kLightGrey, .tabIndex = 0, .picture = "Picture2"},
      {.kind = DriveList, .name = "Drive1", .left = 2355, .top = 555, .width = 2145,
       .height = 315, .back = forms::kWhite, .font = kGothicFont, .tabIndex = 2},
      {.kind = FolderList, .name = "Dir1", .left = 2355, .top = 900, .width = 2145,
       .height = 1380, .back = forms::kWhite, .font = kGothicFont, .tabIndex = 3},
      // Rows stack in their order: the about picture lies behind the other graphical controls.
      {.kind = Image, .name = "Image2", .left = 2295, .top = 540, .width = 2220, .height = 1755,
       .tag = "No", .visible = false, .enabled = false, .picture = "Image2"},
      {.kind = Label, .name = "Label1", .left = 225, .top = 2070, .width = 4290, .height = 240,
       .caption = "Label1", .tag = "No", .font = kGothicFont, .bold = true},
      slot(0, 240, 555), slot(1, 765, 555), slot(2, 1260, 555), slot(3, 1770, 555),
      slot(4, 240, 1065), slot(5, 750, 1065), slot(6, 1260, 1065), slot(7, 1770, 1065),
      slot(8, 240, 1575), slot(9, 750, 1575), slot(10, 1260, 1575), slot(11, 1770, 1575),
      {.kind = CommandButton, .name = "cmdSend", .left = 4260, .top = 2070, .width = 210,
       .height = 225, .visible = false, .tabIndex = 5},
      line("Line1", 0, 270, 4110, forms::kWhite, 1),
      line("Line2", 180, 210, 3960, forms::kDarkGrey, 2),
      line("Line3", 4545, 420, 4110, forms::kWhite, 2),
      line("Line4", 4710, 375, 3990, forms::kDarkGrey, 2),
      {.kind = Shape, .name = "Shape1", .container = "Picture2", .left = 2355, .top = 120,
       .width = 135, .height = 105, .border = forms::kDarkGrey, .fill = forms::kBlack,
       .solidFill = true, .shape = forms::ShapeKind::Circle},

      button("cmdExitImg", "cmdExitImgUp", "Picture1", 180, 120, 405, 285),
      button("setImg", "setImgUp", "Picture1", 3330, 120, 405, 285),
      button("cmdHelpImg", "cmdHelpImgUp", "Picture1", 3720, 120, 405, 285),
      button("cmdAboutImg", "cmdAboutImgUp", "Picture1", 4110, 120, 405, 285),
      button("ScanBImg", "ScanBImgUp", "Picture2", 450, 120, 735, 360),
      button("ScanFImg", "ScanFImgUp", "Picture2", 1320, 120, 735, 360),
      button("cmdClipImg", "cmdClipImgUp", "Picture2", 2550, 90, 630, 285),
      button("cmdResetImg", "cmdResetImgUp", "Picture2", 3180, 90, 630, 285),
      button("cmdIconicImg", "cmdIconicImgUp", "Picture2", 3810, 90, 315, 285),
      button("cmdZoomImg", "cmdZoomImgUp", "Picture2", 4125, 90, 315, 285),

      lookHolder("cmdExitImgUp", "Picture1", 405, 285),
      lookHolder("cmdExitImgDwn", "Picture1", 405, 285),
      lookHolder("setImgUp", "Picture1", 405, 285),
      lookHolder("setImgDwn", "Picture1", 405, 285),
      lookHolder("cmdHelpImgUp", "Picture1", 405, 285),
      lookHolder("cmdHelpImgDwn", "Picture1", 405, 285),
      lookHolder("cmdAboutImgUp", "Picture1", 405, 285),
      lookHolder("cmdAboutImgDwn", "Picture1", 405, 285),
      lookHolder("ScanBImgUp", "Picture2", 735, 360),
      lookHolder("ScanBImgDn", "Picture2", 735, 360),
      lookHolder("ScanFImgUp", "Picture2", 735, 360),
      lookHolder("ScanFImgDn", "Picture2", 735, 360),
      lookHolder("cmdClipImgUp", "Picture2", 630, 285),
      lookHolder("cmdClipImgDwn", "Picture2", 630, 285),
      lookHolder("cmdClipImgOff", "Picture2", 630, 285),
      lookHolder("cmdResetImgUp", "Picture2", 630, 285),
      lookHolder("cmdResetImgDwn", "Picture2", 630, 285),
      lookHolder("cmdResetImgOff", "Picture2", 630, 285),
      lookHolder("cmdIconicImgUp", "Picture2", 315, 285),
      lookHolder("cmdIconicImgDwn", "Picture2", 315, 285),
      lookHolder("cmdIconicImgOff", "Picture2", 315, 285),
      lookHolder("cmdZoomImgUp", "Picture2", 315, 285),
      lookHolder("cmdZoomImgDwn", "Picture2", 315, 285),
      lookHolder("cmdZoomImgOff", "Picture2", 315, 285),
  };
}

}  // namespace

const forms::FormSpec& mainWindowSpec() {
  // Initialised once, on the first call; the reference stays valid for the rest of the run, so
  // callers need no copy.
  static const forms::FormSpec spec{.name = "ZodiViva", .caption = "Varnelo", .left = 1560,
                                    .top = 1500, .width = kMainWidth, .height = kMainHeight,
                                    .back = forms::kLightGrey, .icon = "program"};
  return spec;
}

const std::vector<ControlSpec>& mainWindowLayout() {
  // The rows are built once and keep their order, which matters because it decides how the
  // graphical controls stack.
  static const std::vector<ControlSpec> layout = makeLayout();
  return layout;
}

}  // namespace varnelo
