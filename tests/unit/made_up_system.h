#pragma once

// Services made up for tests of the program's logic without a real file system or desktop:
// a file system of a few folders, dialogs that record what they show, and quiet services.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forms/runtime.h"
#include "platform/formats/profile.h"
#include "platform/system/clipboard.h"
#include "platform/system/clock.h"
#include "platform/system/dialogs.h"
#include "platform/system/filesystem.h"
#include "platform/system/keystrokes.h"
#include "platform/system/launcher.h"
#include "platform/system/program_file.h"
#include "platform/system/screen.h"
#include "platform/system/sound.h"
#include "qt/services/qt_pictures.h"
#include "zoom/zoom_window.h"
#include "shell/windows.h"
#include "temporary_folder.h"

namespace made_up {

// Yields the names it was given, then nothing.
class NameListing final : public platform::FolderListing {
 public:
  explicit NameListing(std::vector<std::string> names) : names_(std::move(names)) {}
  std::optional<std::string> next() override {
    if (next_ == names_.size()) return std::nullopt;
    return names_[next_++];
  }

 private:
  std::vector<std::string> names_;
  std::size_t next_ = 0;
};

// The root drive holds the folders /prog and /icons; the floppy drive holds its root and is
// ready only when told so.
class MadeUpFiles final : public platform::FileSystem {
 public:
  bool rootReady = true;
  bool floppyReady = false;

  std::vector<std::string> drives() override { return {"/", kFloppy}; }
  std::string driveOf(const std::string& path) override {
    return path.starts_with(kFloppy) ? kFloppy : "/";
  }
  bool driveReady(const std::string& drive) override {
    return drive == "/" ? rootReady : floppyReady;
  }
  bool isFolder(const std::string& path) override {
    return static_cast<bool>(openableFolder(path));
  }
  platform::Result<std::string> openableFolder(const std::string& path) override {
    std::string folder = path.size() > 1 && path.ends_with('/') ? path.substr(0, path.size() - 1)
                                                                : path;
    if (!folders.contains(folder)) return platform::Failure{path + ": no such folder"};
    return folder;
  }
  std::vector<std::string> subfolders(const std::string& folder) override {
    return subfolderNames[folder];
  }
  platform::Result<std::string> currentFolder() override { return std::string("/icons"); }
  // Each listing of a folder yields the next entry of its queue of name lists (none: empty).
  std::unique_ptr<platform::FolderListing> list(const std::string& folder,
                                                const std::string&) override {
    auto& queue = listings[folder];
    if (queue.empty()) return std::make_unique<NameListing>(std::vector<std::string>{});
    auto names = queue.front();
    if (queue.size() > 1) queue.erase(queue.begin());
    return std::make_unique<NameListing>(std::move(names));
  }
  std::map<std::string, std::vector<std::vector<std::string>>> listings;

  static constexpr const char* kFloppy = "/media/floppy";
  std::set<std::string> folders{"/", "/prog", "/icons", kFloppy};
  // The names of a folder's subfolders, which are also to be in folders to open.
  std::map<std::string, std::vector<std::string>> subfolderNames;
};

struct Messages final : platform::Dialogs {
  void message(const std::string& text, const std::string&, platform::MessageIcon) override {
    texts.push_back(text);
  }
  void beep() override { ++beeps; }
  std::vector<std::string> texts;
  int beeps = 0;
};

struct Quiet final : platform::Sound, platform::Clipboard, platform::Launcher,
                     platform::Keystrokes, platform::Screen, platform::Clock {
  void play(const std::string&) override {}
  void clear() override {}
  void setBitmap(const platform::Bitmap&) override {}
  platform::Result<void> run(const std::string&, const std::string&) override {
    return platform::Failure{"no programs here"};
  }
  platform::Result<void> activate(const std::string&) override {
    return platform::Failure{"no windows here"};
  }
  std::string type(const std::string&) override { return {}; }
  int widthTwips() override { return 9600; }
  int heightTwips() override { return 7200; }
  platform::LocalTime now() override { return {2026, 1, 5, 10, 0, 0, 1}; }
};

// The program on made-up services, its program file at /prog/varnelo, no settings file.
struct MadeUpProgram {
  void start() {
    varnelo::defineWindows(program);
    varnelo::startProgram(program);
  }
  forms::Control& control(const char* name, int index = -1) {
    return program.ZodiViva().form.control(name, index);
  }

  MadeUpFiles files;
  qt::QtPictures pictures{varnelo::kLargestZoomImage};
  forms::Runtime runtime{files, pictures};
  Messages dialogs;
  Quiet quiet;
  TemporaryFolder scratch;
  std::filesystem::path settings = scratch / "no-such-settings";
  platform::Profile profile{settings.string()};
  varnelo::Services services{.programFile = platform::programFileAt("/prog/varnelo", ""),
                             .screen = quiet,
                             .clock = quiet,
                             .profile = profile,
                             .dialogs = dialogs,
                             .sound = quiet,
                             .clipboard = quiet,
                             .launcher = quiet,
                             .keystrokes = quiet,
                             .files = files,
                             .pictures = pictures};
  varnelo::Program program{runtime, services};
};

}  // namespace made_up
