#pragma once

#include "qt/services/system_services.h"
#include "script/recording_services.h"
#include "script/settable_services.h"
#include "program/program.h"

namespace script {

// The real services, each wrapped so that the script can fix it or see it called.
struct ScriptServices {
  qt::SystemServices real;
  SettableClock clock{*real.clock};
  SettableScreen screen{*real.screen};
  RecordingDialogs dialogs{*real.dialogs};
  RecordingSound sound{*real.sound};
  RecordingClipboard clipboard{*real.clipboard};
  RecordingLauncher launcher{*real.launcher};
  RecordingKeystrokes keystrokes{*real.keystrokes};

  // What the program is given, as the program file PROGRAM.
  varnelo::Services forProgram(platform::ProgramFile program) {
    return {std::move(program), screen,     clock,       real.profile,   dialogs, sound,
            clipboard,          launcher,   keystrokes,  *real.files,    *real.pictures};
  }
};

}  // namespace script
