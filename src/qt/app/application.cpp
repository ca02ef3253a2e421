#include "qt/app/application.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/program_arguments.h"
#include "platform/system/x_display.h"
#include "qt/app/ending_signals.h"
#include "qt/view/painting.h"

namespace qt {
namespace {

constexpr const char* kUsage =
    "Usage: varnelo [--] [ICON-FILE | FOLDER]\n"
    "Browses the icon files (*.ico) of a folder, twelve at a time.\n"
    "\n"
    "  ICON-FILE   shows this icon in the zoom window and browses its folder\n"
    "  FOLDER      browses this folder\n"
    "  --          ends the options: what follows is a path, even one such as --help\n"
    "  --help      prints this help\n"
    "  --version   prints the version\n"
    "\n"
    "Varnelo needs an X11 display (Xwayland on a Wayland desktop).\n";

constexpr const char* kNoDisplay =
    "varnelo: no X11 display can be opened (DISPLAY unset or unreachable); Varnelo needs an X11 "
    "display (Xwayland on a Wayland desktop)\n";

bool platformNamedByUser() {
  const char* name = std::getenv("QT_QPA_PLATFORM");
  return name && *name;
}

// The words Qt is given, kept for as long as the application that reads them lives.
class QtArguments {
 public:
  explicit QtArguments(std::vector<std::string> words) : words_(std::move(words)) {
    for (std::string& word : words_) values_.push_back(word.data());
    values_.push_back(nullptr);
    count_ = static_cast<int>(words_.size());
  }
  int& count() { return count_; }
  char** values() { return values_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> values_;
  int count_ = 0;
};

std::unique_ptr<QApplication> applicationWithFonts(int& argc, char** argv) {
  auto application = std::make_unique<QApplication>(argc, argv);
  installFontSubstitutes();
  return application;
}

// Prints what --help and --version ask for; false when the program is to run.
bool answered(platform::ProgramArguments::Request request) {
  switch (request) {
    case platform::ProgramArguments::Request::Help:
      std::cout << kUsage;
      return true;
    case platform::ProgramArguments::Request::Version:
      std::cout << "Varnelo " << varnelo::kProgramVersion << "\n";
      return true;
    case platform::ProgramArguments::Request::Run:
      break;
  }
  return false;
}

// What Qt is given: the program's name only, since Qt would take some of the program's
// arguments for its own options, and the X11 platform unless QT_QPA_PLATFORM names one. The
// windows are placed and keystrokes typed through X11, so it is asked for even where Qt would
// pick Wayland, and asked for here rather than in the environment that the programs started
// inherit. Nullopt when DISPLAY cannot be opened.
std::optional<std::vector<std::string>> qtWordsFor(const std::string& programName,
                                                   const platform::XDisplay& display) {
  if (platformNamedByUser()) return std::vector<std::string>{programName};
  if (!display.reachable()) return std::nullopt;
  return std::vector<std::string>{programName, "-platform", "xcb"};
}

}  // namespace

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
  const platform::XDisplay display;
  if (!platformNamedByUser()) {
    setenv("QT_QPA_PLATFORM", display.reachable() ? "xcb" : "offscreen", 1);
  }
  return applicationWithFonts(argc, argv);
}

Session::Session(const platform::ProgramFile& programFile)
    : windows(varnelo::Services{programFile, *system.screen, *system.clock, system.profile,
                                *system.dialogs, *system.sound, *system.clipboard,
                                *system.launcher, *system.keystrokes, *system.files,
                                *system.pictures}) {}

namespace {

// Starts the program and runs its events until it ends by its own exit, or by a signal, after
// which its main window closes as the user would close it.
int runUntilEnded(QApplication& application, const platform::ProgramFile& programFile) {
  EndingSignals endingSignals;
  Session session(programFile);
  varnelo::Start(session.windows.program);
  if (!session.windows.runtime.ended() && !endingSignals.received()) application.exec();
  if (!session.windows.runtime.ended()) varnelo::Stop(session.windows.program);
  return 0;
}

}  // namespace

int runProgram(int argc, char** argv) {
  const platform::ProgramArguments arguments = platform::readProgramArguments(argc, argv);
  if (answered(arguments.request)) return 0;
  auto display = std::make_unique<platform::XDisplay>();
  std::optional<std::vector<std::string>> qtWords =
      qtWordsFor(argc > 0 ? argv[0] : "varnelo", *display);
  if (!qtWords) {
    std::cerr << kNoDisplay;
    return 1;
  }
  QtArguments qtArguments(*qtWords);
  auto application = applicationWithFonts(qtArguments.count(), qtArguments.values());
  display.reset();
  return runUntilEnded(*application, platform::programFileOf(qtWords->front(),
                                                             arguments.commandLine));
}

}  // namespace qt
