#pragma once

#include <QComboBox>

namespace qt {

// The drive list: a combo box whose face is drawn flat in the control's own background, font
// and text colour, framed as the folder list beside it is, with the style's drop-down arrow and
// a dotted frame for the focus; the style's button face would shade the background.
class DriveListWidget final : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace qt
