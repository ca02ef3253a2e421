#include "qt/view/awaited_window.h"

#include <QGuiApplication>
#include <QWindow>

// After Qt's headers: Xlib's macros (None, Bool, Status) would break them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace qt {

namespace {

Display* xDisplay() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

// An EWMH window manager names its check window on the root window; one that runs gives a
// newly shown window the focus.
bool windowManagerRunning(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        XA_WINDOW, &type, &format, &count, &after, &data);
  if (data) XFree(data);
  return status == Success && type == XA_WINDOW && count == 1;
}

}  // namespace

void AwaitedWindow::shown(QWidget* window) {
  Display* display = xDisplay();
  if (!display) return;
  window_ = window;
  focusOwed_ = windowManagerRunning(display);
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
