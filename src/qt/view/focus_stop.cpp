#include "qt/view/focus_stop.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include "qt/view/fresh_presses.h"
#include "qt/view/pixels.h"
#include "qt/view/spoken_control.h"

namespace qt {

namespace {

// Space and Return press the control, but for a key that stands for a gesture of its own there.
bool pressesControl(const QKeyEvent& event, const forms::Control& control) {
  const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
  const bool key = event.key() == Qt::Key_Space || enter;
  if (enter && control.key().key == forms::Key::Return) return false;
  return key && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A status bar's new text is spoken where the screen reader can be asked to, without the focus
// on it; before Qt 6.8 it is told of the change only, and a page turned moves the focus.
void announceStatus([[maybe_unused]] QObject* stop, [[maybe_unused]] const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (!QAccessible::isActive()) return;
  QAccessibleAnnouncementEvent event(stop, text);
  QAccessible::updateAccessibility(&event);
#endif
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
    if (control_.statusBar()) announceStatus(this, name);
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
  if (detached_ || !hasFocus() || !framed_) return;
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FocusStop::keyPressEvent(QKeyEvent* event) {
  if (detached_ || !pressesControl(*event, control_)) return QWidget::keyPressEvent(event);
  if (presses_.fresh(*event)) press_.press(control_);
}

void FocusStop::keyReleaseEvent(QKeyEvent* event) {
  if (detached_ || !pressesControl(*event, control_) || event->isAutoRepeat()) {
    return QWidget::keyReleaseEvent(event);
  }
  // The click may close the window: nothing of this stop is used after it.
  press_.release();
}

// The frame shows where Tab brought the focus, and again when the window comes back: not where a
// window put it on opening, for the mouse's users.
void FocusStop::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
    framed_ = true;
  } else if (reason != Qt::ActiveWindowFocusReason) {
    framed_ = false;
  }
  update();
}

void FocusStop::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason) framed_ = false;
  if (!detached_) press_.letGo();
  update();
}

}  // namespace qt
