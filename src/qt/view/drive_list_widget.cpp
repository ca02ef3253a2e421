/*
 * Paints the whole face of the combo box in layers, each over the last: background, frame, arrow,
 * text, focus. The base class's painting is not called, so anything that should show must be drawn
 * here. The style still places the arrow and the text.
 */
#include "qt/view/drive_list_widget.h"

#include <QFrame>
#include <QPainter>
#include <QPen>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace qt {

void DriveListWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));

  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.frameShape = QFrame::StyledPanel;
  frame.state |= QStyle::State_Sunken;
  frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
  style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);

  QStyleOptionComboBox box;
  // Fills in the combo box's rectangle and state, from which the style works out both parts below.
  initStyleOption(&box);
  QStyleOption arrow;
  arrow.initFrom(this);
  arrow.rect = style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxArrow, this);
  style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);

  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter, currentText());
  // The focus is a dotted frame, as on the folder list's entry, which leaves the face white.
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    // A one-pixel outline reaches one pixel past its rectangle's size: for a field 100 wide, a
    // width of 99 covers exactly 100 pixels.
    painter.drawRect(field.adjusted(0, 0, -1, -1));
  }
}

}  // namespace qt
