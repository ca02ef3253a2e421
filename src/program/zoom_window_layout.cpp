// The zoom window, declared once: its layout, one row a control, and its handle.
#include "program/windows.h"

namespace varnelo {

using enum forms::ControlKind;

const forms::FormSpec& ZoomWindow::spec() {
  static const forms::FormSpec spec{.name = "ZmForm", .caption = "Zoom [Varnelo]",
                                    .left = 2130, .top = 1680, .width = 1410, .height = 1410};
  return spec;
}

ZoomWindow::ZoomWindow(forms::Form& form)
    : form(form),
      ZmImage1(form.add({.kind = Image, .name = "ZmImage1", .left = 0, .top = 0, .width = 1440,
                         .height = 1440, .stretch = true,
                         .key = {forms::Key::Return, forms::Gesture::DoubleClick},
                         .keyStop = true})),
      clipBitMap1(form.add({.kind = PictureBox, .name = "clipBitMap1", .left = 2220, .top = 300,
                            .width = 510, .height = 510, .back = forms::kDefaultBack,
                            .visible = false, .enabled = false, .borderStyle = 1})) {}

}  // namespace varnelo
