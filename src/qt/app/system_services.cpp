/*
 * Builds the real services of a run and hands them to the program, each replaceable one giving way
 * to its replacement when there is one. The constructor fills the members that the header gives no
 * initial value, and forProgram then picks service by service.
 */
#include "qt/app/system_services.h"

#include "platform/system/sound.h"
#include "qt/services/qt_pictures.h"
#include "qt/services/qt_services.h"
#include "zoom/zoom_window.h"

namespace qt {

namespace {

template <class Service>
Service& chosen(Service* replacement, const std::unique_ptr<Service>& real) {
  // REAL is dereferenced only when there is no replacement, and must then hold a service.
  return replacement ? *replacement : *real;
}

}  // namespace

SystemServices::SystemServices()
    : pictures(std::make_unique<QtPictures>(varnelo::kLargestZoomImage)),
      screen(makeQtScreen()),
      dialogs(makeQtDialogs()),
      sound(platform::makeSdlSound()),
      clipboard(makeQtClipboard()) {}

// The profile, files and pictures have no replacement, so even a scripted run works on the real
// ones.
varnelo::Services SystemServices::forProgram(platform::ProgramFile programFile,
                                             const ServiceReplacements& replacements) {
  return {.programFile = std::move(programFile),
          .screen = chosen(replacements.screen, screen),
          .clock = chosen(replacements.clock, clock),
          .profile = profile,
          .dialogs = chosen(replacements.dialogs, dialogs),
          .sound = chosen(replacements.sound, sound),
          .clipboard = chosen(replacements.clipboard, clipboard),
          .launcher = chosen(replacements.launcher, launcher),
          .keystrokes = chosen(replacements.keystrokes, keystrokes),
          .files = *files,
          .pictures = *pictures};
}

}  // namespace qt
