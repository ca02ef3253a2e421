#pragma once

// The services of a scripted run: the clock and screen a script may fix, the others
// recorded as they are called.

#include <optional>
#include <string>

#include "platform/system/clipboard.h"
#include "platform/system/clock.h"
#include "platform/system/dialogs.h"
#include "platform/system/keystrokes.h"
#include "platform/system/launcher.h"
#include "platform/system/screen.h"
#include "platform/system/sound.h"
#include "qt/app/system_services.h"

namespace script {

// The real clock until a time is fixed; a fixed time stands still until it is fixed again.
class SettableClock final : public platform::Clock {
 public:
  explicit SettableClock(platform::Clock& real) : real_(real) {}
  void fix(const platform::LocalTime& time) { fixed_ = time; }
  platform::LocalTime now() override { return fixed_ ? *fixed_ : real_.now(); }

 private:
  platform::Clock& real_;
  std::optional<platform::LocalTime> fixed_;
};

// The real screen until a size is fixed.
class SettableScreen final : public platform::Screen {
 public:
  explicit SettableScreen(platform::Screen& real) : real_(real) {}
  void fix(int widthPixels, int heightPixels);
  int widthTwips() override;
  int heightTwips() override;

 private:
  platform::Screen& real_;
  std::optional<int> widthPixels_, heightPixels_;
};

// "YYYY-MM-DD" and "HH:MM:SS" as a local time, with its weekday; throws ScriptError when they
// are no valid date and time.
platform::LocalTime parseLocalTime(const std::string& date, const std::string& time);

// The services of a scripted run: each call is printed as an event line, then passed on to
// the real service, except that a message box is only printed and counts as answered OK.

class RecordingDialogs final : public platform::Dialogs {
 public:
  explicit RecordingDialogs(platform::Dialogs& real) : real_(real) {}
  void message(const std::string& text, const std::string& title,
               platform::MessageIcon icon) override;
  void beep() override;

 private:
  platform::Dialogs& real_;
};

class RecordingSound final : public platform::Sound {
 public:
  explicit RecordingSound(platform::Sound& real) : real_(real) {}
  void play(const std::string& path) override;

 private:
  platform::Sound& real_;
};

class RecordingClipboard final : public platform::Clipboard {
 public:
  explicit RecordingClipboard(platform::Clipboard& real) : real_(real) {}
  void clear() override;
  void setBitmap(const platform::Bitmap& bitmap) override;

 private:
  platform::Clipboard& real_;
};

class RecordingLauncher final : public platform::Launcher {
 public:
  explicit RecordingLauncher(platform::Launcher& real) : real_(real) {}
  platform::Result<void> run(const std::string& command, const std::string& path) override;

 private:
  platform::Launcher& real_;
};

class RecordingKeystrokes final : public platform::Keystrokes {
 public:
  explicit RecordingKeystrokes(platform::Keystrokes& real) : real_(real) {}
  platform::Result<void> activate(const std::string& title) override;
  std::string type(const std::string& text) override;

 private:
  platform::Keystrokes& real_;
};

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
