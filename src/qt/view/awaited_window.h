#pragma once

#include <QPointer>
#include <QWidget>

namespace qt {

// The window that the window system still owes an answer, on a real display: one just shown
// is owed its mapping and, where a window manager gives new windows the focus, its activation;
// one just activated is owed its activation. The answer comes after the program is idle, so
// the scripted runner waits for it before its next line. Offscreen nothing is ever owed.
class AwaitedWindow final {
 public:
  void shown(QWidget* window);
  void activated(QWidget* window);
  // True while the window is there, neither hidden nor minimised, and lacks what it is owed.
  bool owed() const;
  void clear() { window_.clear(); }

 private:
  QPointer<QWidget> window_;
  bool focusOwed_ = false;
};

}  // namespace qt
