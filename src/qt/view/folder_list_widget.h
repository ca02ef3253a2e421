#pragma once

#include <QListWidget>

#include "forms/control.h"

namespace platform {
class FileSystem;
}

namespace qt {

// A folder list: the open folder's path from the root down, its subfolders below it; a
// double click or Enter on an entry opens that folder. Each entry keeps its folder's path as
// bytes, whatever they are.
class FolderListWidget final : public QListWidget {
  Q_OBJECT

 public:
  FolderListWidget(forms::Control& control, platform::FileSystem& files, QWidget* parent);

  // Shows the control's open folder.
  void sync();
  // Opens the folder as the user does; false when it cannot be opened.
  bool open(const std::string& path);
  void detach() { detached_ = true; }

 protected:
  // The entry with the keyboard focus is framed only while the focus came by the keyboard: a
  // Tab into the list or a key in it brings the frame, a mouse press takes it away.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void setKeyboardFocus(bool on);

  forms::Control& control_;
  platform::FileSystem& files_;
  std::string shown_;
  bool detached_ = false;
  bool keyboardFocus_ = false;
};

}  // namespace qt
