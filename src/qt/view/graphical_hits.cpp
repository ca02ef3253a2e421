#include "qt/view/graphical_hits.h"

#include "qt/view/pixels.h"

namespace qt {

bool hits(const forms::Control& control, QPoint point) {
  if (!control.visible() || !control.enabled()) return false;
  // Lines and shapes are drawings only: the mouse goes through them to what lies beneath.
  if (control.kind() == forms::ControlKind::Line || control.kind() == forms::ControlKind::Shape) {
    return false;
  }
  return pixelRect(control).contains(point);
}

}  // namespace qt
