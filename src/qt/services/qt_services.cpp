/*
 * Puts Qt's screen, message box, beep and clipboard behind the platform interfaces, so that
 * callers hold only abstract pointers. The classes keep no state and ask Qt afresh at each call,
 * so a QApplication must exist before they are used. Being in an unnamed namespace, they can be
 * made elsewhere only through the factories at the end.
 */
#include "qt/services/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "forms/types.h"
#include "qt/images/bitmap_image.h"

namespace qt {

namespace {

class QtScreen final : public platform::Screen {
 public:
  int widthTwips() override { return size().width() * forms::kTwipsPerPixel; }
  int heightTwips() override { return size().height() * forms::kTwipsPerPixel; }

 private:
  // In logical pixels; with no primary screen it falls back to 640 x 480, so the callers need no
  // null check.
  static QSize size() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(640, 480);
  }
};

class QtDialogs final : public platform::Dialogs {
 public:
  void message(const std::string& text, const std::string& title,
               platform::MessageIcon icon) override {
    QMessageBox box(iconOf(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok);
    // Blocks in an event loop of its own until the box is closed, so timers and repaints still run
    // meanwhile.
    box.exec();
  }
  void beep() override { QApplication::beep(); }

 private:
  static QMessageBox::Icon iconOf(platform::MessageIcon icon) {
    switch (icon) {
      case platform::MessageIcon::Exclamation:
        return QMessageBox::Warning;
      case platform::MessageIcon::Information:
        return QMessageBox::Information;
      // Every other icon value shows the box without an icon.
      default:
        return QMessageBox::NoIcon;
    }
  }
};

class QtClipboard final : public platform::Clipboard {
 public:
  void clear() override { QGuiApplication::clipboard()->clear(); }
  void setBitmap(const platform::Bitmap& bitmap) override {
    QGuiApplication::clipboard()->setImage(imageOf(bitmap));
  }
};

}  // namespace

std::unique_ptr<platform::Screen> makeQtScreen() { return std::make_unique<QtScreen>(); }
std::unique_ptr<platform::Dialogs> makeQtDialogs() { return std::make_unique<QtDialogs>(); }
std::unique_ptr<platform::Clipboard> makeQtClipboard() { return std::make_unique<QtClipboard>(); }

}  // namespace qt
