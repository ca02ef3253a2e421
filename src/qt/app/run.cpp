#include "qt/app/run.h"

#include <cstdlib>
#include <iostream>
#include <optional>

#include "platform/system/program_arguments.h"
#include "platform/system/x_display.h"
#include "qt/view/painting_thread.h"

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
// inherit. Without a display, the offscreen platform where the run allows it, else nullopt.
std::optional<std::vector<std::string>> qtWordsFor(const std::string& programName,
                                                   const platform::XDisplay& display,
                                                   WithoutDisplay withoutDisplay) {
  if (platformNamedByUser()) return std::vector<std::string>{programName};
  if (display.reachable()) return std::vector<std::string>{programName, "-platform", "xcb"};
  if (withoutDisplay == WithoutDisplay::Offscreen) {
    return std::vector<std::string>{programName, "-platform", "offscreen"};
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<Run> Run::open(const std::string& programName, WithoutDisplay withoutDisplay) {
  // Held until Qt has made its own connection (see XDisplay).
  const platform::XDisplay display;
  std::optional<std::vector<std::string>> qtWords =
      qtWordsFor(programName, display, withoutDisplay);
  if (!qtWords) return nullptr;
  return std::unique_ptr<Run>(new Run(std::move(*qtWords)));
}

Run::Run(std::vector<std::string> qtWords)
    : qtArguments_(std::move(qtWords)),
      application_(std::make_unique<QApplication>(qtArguments_.count(), qtArguments_.values())),
      system_(std::make_unique<SystemServices>()) {
  keepOnePaintingThread();
}

ProgramWindows& Run::define(platform::ProgramFile programFile,
                            const ServiceReplacements& replacements) {
  windows_ = std::make_unique<ProgramWindows>(
      system_->forProgram(std::move(programFile), replacements));
  return *windows_;
}

void Run::exec() {
  const auto ended = [this] { return windows_ && windows_->runtime.ended(); };
  if (!ended() && !endingSignals_.received()) application_->exec();
  if (windows_ && !ended()) varnelo::stopProgram(windows_->program);
}

int runProgram(int argc, char** argv) {
  const platform::ProgramArguments arguments = platform::readProgramArguments(argc, argv);
  if (answered(arguments.request)) return 0;
  const std::string programName = argc > 0 ? argv[0] : "varnelo";
  std::unique_ptr<Run> run = Run::open(programName, WithoutDisplay::Refuse);
  if (!run) {
    std::cerr << kNoDisplay;
    return 1;
  }
  ProgramWindows& windows =
      run->define(platform::programFileOf(programName, arguments.commandLine));
  varnelo::startProgram(windows.program);
  run->exec();
  return 0;
}

}  // namespace qt
