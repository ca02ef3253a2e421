#include "qt/view/fresh_presses.h"

#include <QApplication>
#include <QKeyEvent>

namespace qt {

namespace {

// The key of the keyboard: its code on the keyboard where the window system gives one.
int keyOf(const QKeyEvent& event) {
  return event.nativeScanCode() != 0 ? static_cast<int>(event.nativeScanCode())
                                     : event.key() | (1 << 30);
}

}  // namespace

FreshPresses::FreshPresses() { qApp->installEventFilter(this); }

FreshPresses::~FreshPresses() { qApp->removeEventFilter(this); }

bool FreshPresses::fresh(const QKeyEvent& event) {
  return presses_.press(keyOf(event), event.timestamp(), event.isAutoRepeat());
}

// A release is seen once for each widget it passes on its way up: it only clears, so that is
// the same as once.
bool FreshPresses::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!key.isAutoRepeat()) presses_.release(keyOf(key), key.timestamp());
  } else if (event->type() == QEvent::ApplicationDeactivate) {
    presses_.forget();
  }
  return false;
}

}  // namespace qt
