/*
 * Ties each view to a control of its own kind, throwing on a mismatch, and gets a picture box's
 * image from pictureBoxImage.
 */
#include "forms/control_views.h"

#include <stdexcept>

#include "forms/picture_box_image.h"

namespace forms {

ControlView::ControlView(Control& control, ControlKind kind) : control_(&control) {
  if (control.kind() != kind) {
    throw std::logic_error(control.displayName() + " is not of the kind of its view");
  }
}

Bitmap PictureBox::shownImage() const { return pictureBoxImage(store()); }

}  // namespace forms
