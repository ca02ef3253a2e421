#pragma once

#include "qt/app/system_services.h"
#include "script/recording_services.h"
#include "script/settable_services.h"

namespace script {

// The real services, each wrapped so that the script can fix it or see it called.
struct ScriptServices {
  explicit ScriptServices(qt::SystemServices& real)
      : clock(*real.clock),
        screen(*real.screen),
        dialogs(*real.dialogs),
        sound(*real.sound),
        clipboard(*real.clipboard),
        launcher(*real.launcher),
        keystrokes(*real.keystrokes) {}

  SettableClock clock;
  SettableScreen screen;
  RecordingDialogs dialogs;
  RecordingSound sound;
  RecordingClipboard clipboard;
  RecordingLauncher launcher;
  RecordingKeystrokes keystrokes;

  // What the run hands the program in place of the real services.
  qt::ServiceReplacements replacements() {
    return {.screen = &screen,
            .clock = &clock,
            .dialogs = &dialogs,
            .sound = &sound,
            .clipboard = &clipboard,
            .launcher = &launcher,
            .keystrokes = &keystrokes};
  }
};

}  // namespace script
