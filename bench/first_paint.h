#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "peak_memory.h"

namespace bench {

// Once the widget it watches has had its first paint, writes the peak resident memory in kB as
// one line and ends the process: the measurement is over, and tearing the program down would
// only add to the run's length.
class FirstPaintReporter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    // Reported from the event loop, so the paint and its flush to the display are done.
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, [] { report(); });
    return false;
  }

 private:
  [[noreturn]] static void report() {
    std::printf("%s\n", peakResidentKb().c_str());
    std::fflush(stdout);
    std::_Exit(0);
  }
};

}  // namespace bench
