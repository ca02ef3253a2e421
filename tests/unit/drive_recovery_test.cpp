// The drive list's recovery from a drive that is not ready, on a file system made up for the
// test: one beep and one message, and the lists end on a drive that can be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "forms/runtime.h"
#include "platform/filesystem.h"
#include "qt/qt_pictures.h"
#include "shell/program.h"

namespace {

class EmptyListing final : public platform::FolderListing {
 public:
  std::string next() override { return {}; }
};

// The root drive holds the folders /prog and /work; the floppy drive is never ready.
class MadeUpFiles final : public platform::FileSystem {
 public:
  bool rootReady = true;

  std::vector<std::string> drives() override { return {"/", kFloppy}; }
  std::string driveOf(const std::string& path) override {
    return path.starts_with(kFloppy) ? kFloppy : "/";
  }
  bool driveReady(const std::string& drive) override { return drive == "/" && rootReady; }
  std::string openableFolder(const std::string& path) override {
    std::string folder = path.size() > 1 && path.ends_with('/') ? path.substr(0, path.size() - 1)
                                                                : path;
    return kFolders.contains(folder) ? folder : std::string();
  }
  std::vector<std::string> subfolders(const std::string&) override { return {}; }
  std::string currentFolder() override { return "/work"; }
  std::unique_ptr<platform::FolderListing> list(const std::string&, const std::string&) override {
    return std::make_unique<EmptyListing>();
  }

  static constexpr const char* kFloppy = "/media/floppy";
  const std::set<std::string> kFolders{"/", "/prog", "/work"};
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
  void setBitmap(const forms::Bitmap&) override {}
  bool run(const std::string&, const std::string&) override { return false; }
  bool activate(const std::string&) override { return false; }
  void type(const std::string&) override {}
  int widthTwips() override { return 9600; }
  int heightTwips() override { return 7200; }
  platform::LocalTime now() override { return {2026, 1, 5, 10, 0, 0, 1}; }
};

class DriveRecovery : public ::testing::Test {
 protected:
  void start() {
    varnelo::defineWindows(program);
    varnelo::Start(program);
  }
  forms::Control& control(const char* name) { return program.ZodiViva().control(name); }

  MadeUpFiles files;
  qt::QtPictures pictures;
  forms::Runtime runtime{files, pictures};
  Messages dialogs;
  Quiet quiet;
  std::filesystem::path settings = std::filesystem::temp_directory_path() / "no-such-settings";
  platform::Profile profile{settings.string()};
  varnelo::Services services{platform::programFileAt("/prog/varnelo", ""),
                             quiet, quiet, profile, dialogs, quiet, quiet, quiet, quiet};
  varnelo::Program program{runtime, services};
};

TEST_F(DriveRecovery, ReturnsToTheProgramsDrive) {
  start();
  control("Drive1").setDrive(MadeUpFiles::kFloppy);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{"Drive Not Ready.     "});
  EXPECT_EQ(control("Drive1").drive(), "/");
  EXPECT_EQ(control("Dir1").path(), "/work");
}

TEST_F(DriveRecovery, WhenTheProgramsDriveCannotBeReadEitherWarnsOnceAndStays) {
  start();
  files.rootReady = false;
  control("Drive1").setDrive(MadeUpFiles::kFloppy);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(dialogs.texts.size(), 1u);
  EXPECT_EQ(control("Drive1").drive(), "/");
  EXPECT_EQ(control("Dir1").path(), "/work");
}

}  // namespace
