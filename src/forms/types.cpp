/*
 * Sorts control kinds by drawing layer and by whether they hold others; unlisted kinds count as
 * windowed.
 */
#include "forms/types.h"

namespace forms {

bool isGraphical(ControlKind kind) {
  switch (kind) {
    case ControlKind::Image:
    case ControlKind::Label:
    case ControlKind::Shape:
    case ControlKind::Line:
      return true;
    default:
      return false;
  }
}

bool isContainer(ControlKind kind) {
  return kind == ControlKind::PictureBox || kind == ControlKind::Frame;
}

}  // namespace forms
