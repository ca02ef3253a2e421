#include "qt/view/focus_stop.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include "qt/view/fresh_presses.h"
#include "qt/view/painting.h"
#include "qt/view/spoken_control.h"

namespace qt {

namespace {

bool pressesControl(const QKeyEvent& event) {
  const bool key = event.key() == Qt::Key_Space || event.key() == Qt::Key_Return ||
                   event.key() == Qt::Key_Enter;
  return key && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

FocusStop::FocusStop(forms::Control& control, FreshPresses& presses, QWidget* surface)
    : QWidget(surface), control_(control), presses_(presses) {
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAccessibleName(spokenNameOf(control));
  sync();
}

void FocusStop::sync() {
  if (detached_) return;
  // The frame is drawn one pixel outside the control.
  setGeometry(pixelRect(control_).adjusted(-1, -1, 1, 1));
  setVisible(control_.visible());
  setEnabled(!control_.drawnDisabled());
  const QString name = spokenNameOf(control_);
  if (name != name_) {
    name_ = name;
    setAccessibleName(name);
  }
  if (isEnabled() != enabled_ && QAccessible::isActive()) {
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
  enabled_ = isEnabled();
}

void FocusStop::click() {
  if (!detached_) forms::clickControl(control_);
}

void FocusStop::detach() {
  detached_ = true;
  press_ = {};
}

void FocusStop::paintEvent(QPaintEvent*) {
  if (detached_ || !hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FocusStop::keyPressEvent(QKeyEvent* event) {
  if (detached_ || !pressesControl(*event)) return QWidget::keyPressEvent(event);
  if (presses_.fresh(*event)) press_.press(control_);
}

void FocusStop::keyReleaseEvent(QKeyEvent* event) {
  if (detached_ || !pressesControl(*event) || event->isAutoRepeat()) {
    return QWidget::keyReleaseEvent(event);
  }
  // The click may close the window: nothing of this stop is used after it.
  press_.release();
}

void FocusStop::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void FocusStop::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (!detached_) press_.letGo();
  update();
}

}  // namespace qt
