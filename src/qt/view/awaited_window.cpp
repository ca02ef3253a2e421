#include "qt/view/awaited_window.h"

#include <QGuiApplication>
#include <QWindow>

// After Qt's headers: Xlib's macros (None, Bool, Status) would break them.
#include "platform/system/window_focus.h"

namespace qt {

namespace {

Display* xDisplay() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

}  // namespace

void AwaitedWindow::shown(QWidget* window) {
  Display* display = xDisplay();
  if (!display) return;
  window_ = window;
  // A running window manager gives a newly shown window the focus.
  focusOwed_ = platform::windowManagerRuns(display);
}

void AwaitedWindow::activated(QWidget* window) {
  // Without a window manager Qt gives the input focus itself.
  if (!xDisplay()) return;
  window_ = window;
  focusOwed_ = true;
}

bool AwaitedWindow::owed() const {
  if (!window_ || !window_->isVisible() || window_->isMinimized()) return false;
  const QWindow* handle = window_->windowHandle();
  if (!handle || !handle->isExposed()) return true;
  return focusOwed_ && !window_->isActiveWindow();
}

}  // namespace qt
