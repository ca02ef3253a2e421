// A use of the windows' controls through their views: PROBED_USE, one expression.
#include "program/windows.h"

void probe([[maybe_unused]] varnelo::MainWindow& main, [[maybe_unused]] varnelo::ZoomWindow& zoom,
           [[maybe_unused]] varnelo::SettingsWindow& settings) {
  PROBED_USE;
}
