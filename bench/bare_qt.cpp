// The floor a Qt Widgets program stands on, built on its own with Qt alone: `text` shows a
// window of the main window's size that draws one line of text (the first text drawn builds
// Qt's font database, which every program with text pays for), `label` a window with one
// label. Once the first paint is done it writes its peak resident memory in kB and ends.

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "first_paint.h"

namespace {

constexpr int kMainWidthPixels = 313;
constexpr int kMainHeightPixels = 196;
constexpr const char* kText = "Varnelo 0.6c";

class TextWindow final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, kText);
  }
};

class LabelWindow final : public QLabel {
 public:
  LabelWindow() : QLabel(kText) {}
};

template <typename Window>
int showWindow(int& argc, char** argv) {
  QApplication application(argc, argv);
  Window window;
  window.resize(kMainWidthPixels, kMainHeightPixels);
  bench::FirstPaintReporter reporter;
  window.installEventFilter(&reporter);
  window.show();
  return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "text") == 0) return showWindow<TextWindow>(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "label") == 0) return showWindow<LabelWindow>(argc, argv);
  std::fputs("usage: bare_qt text|label\n", stderr);
  return 2;
}
