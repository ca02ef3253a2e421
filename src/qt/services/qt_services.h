#pragma once

#include <memory>

#include "platform/system/clipboard.h"
#include "platform/system/dialogs.h"
#include "platform/system/screen.h"

namespace qt {

// The screen's size from QScreen.
std::unique_ptr<platform::Screen> makeQtScreen();
// QMessageBox with the exclamation or information icon and OK; QApplication::beep.
std::unique_ptr<platform::Dialogs> makeQtDialogs();
// QClipboard: cleared, then given a bitmap image.
std::unique_ptr<platform::Clipboard> makeQtClipboard();

}  // namespace qt
