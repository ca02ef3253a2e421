// Shows a window, writes "painted" once its first paint is done and ends: `bare` shows an empty
// Qt window of the main window's size, `text` the same window drawing one line of text (the
// first text drawn builds Qt's font database, which every program with text pays for),
// `varnelo` starts the program.

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "started_program.h"

namespace {

constexpr int kMainWidthPixels = 313;
constexpr int kMainHeightPixels = 196;

class FirstPaintReporter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    // Reported from the event loop, so the paint and its flush to the display are done.
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, [] { report(); });
    return false;
  }

 private:
  [[noreturn]] static void report() {
    std::puts("painted");
    std::fflush(stdout);
    // The measurement is over: tearing the program down would only add to the run's length.
    std::_Exit(0);
  }
};

class TextWindow final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, "Varnelo 0.6c");
  }
};

template <typename Window>
int showWindow(int& argc, char** argv) {
  QApplication application(argc, argv);
  Window window;
  window.resize(kMainWidthPixels, kMainHeightPixels);
  FirstPaintReporter reporter;
  window.installEventFilter(&reporter);
  window.show();
  return application.exec();
}

int startProgram(int& argc, char** argv) {
  bench::StartedProgram started(argc, argv);
  FirstPaintReporter reporter;
  started.mainClient()->installEventFilter(&reporter);
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "bare") == 0) return showWindow<QWidget>(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "text") == 0) return showWindow<TextWindow>(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "varnelo") == 0) return startProgram(argc, argv);
  std::fputs("usage: startup_window bare|text|varnelo\n", stderr);
  return 2;
}
