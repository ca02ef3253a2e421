#pragma once

#include <memory>
#include <string>

#include "platform/picture.h"

namespace platform {

// What the program learns of itself at start-up.
struct ProgramFile {
  std::string path;         // the running program file
  std::string folder;       // its folder, without a final "/" (except for the root "/")
  std::string baseName;     // its name without folder and extension
  std::string commandLine;  // the command-line text (see program_arguments.h)
};

// The running program file from /proc/self/exe (else the name it was started by, INVOKED_AS)
// with the command-line text.
ProgramFile programFileOf(const std::string& invokedAs, std::string commandLine);
// Splits a path into the folder and base name parts of ProgramFile.
ProgramFile programFileAt(const std::string& path, std::string commandLine);

struct LocalTime {
  int year, month, day;        // month 1-12
  int hour, minute, second;
  int weekday;                 // 0 Sunday .. 6 Saturday
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() = 0;
};

// The system's local time.
std::unique_ptr<Clock> makeSystemClock();

class Screen {
 public:
  virtual ~Screen() = default;
  // The screen's size in twips.
  virtual int widthTwips() = 0;
  virtual int heightTwips() = 0;
};

enum class MessageIcon { None, Exclamation, Information };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows a message box with an OK button; returns when the user has answered.
  virtual void message(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  virtual void beep() = 0;
};

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts the wave file and returns at once; cuts off a sound still playing.
  virtual void play(const std::string& path) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void clear() = 0;
  virtual void setBitmap(const Bitmap& bitmap) = 0;
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the program of COMMAND (its first word; the other words are its arguments) with
  // PATH as one more argument, whatever characters it holds. True when it started; a program
  // that only hands PATH on to the desktop's program for its type (xdg-open) must also not
  // have failed at once, as it does when there is no such program.
  virtual bool run(const std::string& command, const std::string& path) = 0;
};

// Starts programs found on $PATH, without a shell, and reaps them when they end.
std::unique_ptr<Launcher> makeSystemLauncher();

class Keystrokes {
 public:
  virtual ~Keystrokes() = default;
  // Activates the window with exactly this title; true when it is active afterwards.
  virtual bool activate(const std::string& title) = 0;
  // Types TEXT into the active window as plain characters and waits until they are processed.
  virtual void type(const std::string& text) = 0;
};

// Keystrokes through libxdo on the X display named by $DISPLAY; without one, nothing happens.
std::unique_ptr<Keystrokes> makeXdoKeystrokes();

}  // namespace platform
