#pragma once

#include "platform/system/clipboard.h"
#include "platform/system/clock.h"
#include "platform/system/dialogs.h"
#include "platform/system/keystrokes.h"
#include "platform/system/launcher.h"
#include "platform/system/screen.h"
#include "platform/system/sound.h"

namespace script {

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

}  // namespace script
