#pragma once

#include <memory>

#include "platform/formats/profile.h"
#include "platform/system/clipboard.h"
#include "platform/system/clock.h"
#include "platform/system/dialogs.h"
#include "platform/system/filesystem.h"
#include "platform/system/keystrokes.h"
#include "platform/system/launcher.h"
#include "platform/system/pictures.h"
#include "platform/system/program_file.h"
#include "platform/system/screen.h"
#include "platform/system/sound.h"
#include "program/program.h"

namespace qt {

// The services that a run hands the program in place of the real ones: the scripted runner's
// fixed screen and clock and its recorders. Each one left null is the real one.
struct ServiceReplacements {
  platform::Screen* screen = nullptr;
  platform::Clock* clock = nullptr;
  platform::Dialogs* dialogs = nullptr;
  platform::Sound* sound = nullptr;
  platform::Clipboard* clipboard = nullptr;
  platform::Launcher* launcher = nullptr;
  platform::Keystrokes* keystrokes = nullptr;
};

// The real services of a run of the program, on Linux with Qt.
struct SystemServices {
  std::unique_ptr<platform::FileSystem> files = platform::makeSystemFileSystem();
  std::unique_ptr<platform::Pictures> pictures;
  std::unique_ptr<platform::Clock> clock = platform::makeSystemClock();
  std::unique_ptr<platform::Screen> screen;
  platform::Profile profile{platform::settingsFolder()};
  std::unique_ptr<platform::Dialogs> dialogs;
  std::unique_ptr<platform::Sound> sound;
  std::unique_ptr<platform::Clipboard> clipboard;
  std::unique_ptr<platform::Launcher> launcher = platform::makeSystemLauncher();
  std::unique_ptr<platform::Keystrokes> keystrokes = platform::makeXdoKeystrokes();

  // Needs the QApplication to exist.
  SystemServices();

  // What the program is given, as the program file PROGRAM_FILE: these services, REPLACEMENTS
  // in place of some.
  varnelo::Services forProgram(platform::ProgramFile programFile,
                               const ServiceReplacements& replacements = {});
};

}  // namespace qt
