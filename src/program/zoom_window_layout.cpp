// The zoom window, declared once: its layout, one row a control, and its handle.
#include "program/windows.h"

namespace varnelo {

using forms::ImagePart;
using forms::PictureBoxPart;

// The static outlives every window built from it, and its name is what WindowHandle opens and
// closes the window by.
const forms::FormSpec& ZoomWindow::spec() {
  static const forms::FormSpec spec{.name = "ZmForm", .caption = "Zoom [Varnelo]",
                                    .left = 2130, .top = 1680, .width = 1410, .height = 1410};
  return spec;
}

// The image box is 1440 square against a window of 1410, so it covers the whole window, and Return
// on it stands for a double click. clipBitMap1 starts hidden and disabled, and at 2220 across it
// also lies beyond the window's right side.
ZoomWindow::ZoomWindow(forms::Form& form)
    : form(form),
      ZmImage1(form.add({.name = "ZmImage1",
                         .part = ImagePart{.box = {0, 0, 1440, 1440}, .stretch = true,
                                           .keyStop = true},
                         .key = {forms::Key::Return, forms::Gesture::DoubleClick}})),
      clipBitMap1(form.add({.name = "clipBitMap1",
                            .part = PictureBoxPart{.box = {2220, 300, 510, 510}, .enabled = false,
                                                   .back = forms::kDefaultBack, .borderStyle = 1},
                            .visible = false})) {}

}  // namespace varnelo
