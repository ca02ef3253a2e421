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

 private:
  forms::Control& control_;
  platform::FileSystem& files_;
  std::string shown_;
  bool detached_ = false;
};

}  // namespace qt
