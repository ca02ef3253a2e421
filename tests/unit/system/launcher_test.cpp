/*
 * Checks the way from an editor command to a running program: the command is split into words, its
 * program is resolved to a file or a substitute, and the launcher starts it with the file's path
 * as the last argument. The first tests feed the parsing and lookup functions from tables. The
 * later ones start real shell scripts from a scratch folder on $PATH, which leave files behind as
 * proof that they ran. A launch may return before its script has written anything, so the tests
 * wait for these files, up to a deadline. They change the environment of the whole process, so
 * they must not run side by side in it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "platform/formats/command_line.h"
#include "platform/formats/desktop_entry.h"
#include "platform/system/launcher.h"
#include "temporary_folder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Words = std::vector<std::string>;

namespace {

TEST(CommandLine, SplitsAtRunsOfSpacesAndKeepsQuotesAsTheyAre) {
  // Quotes do not group words, so a quoted name with a space falls into two. A command that is
  // empty or all spaces gives no words, not one empty word.
  const struct {
    std::string command;
    Words words;
  } cases[] = {
      {"ICONEDIT.EXE", {"ICONEDIT.EXE"}},
      {"  gimp   --new-instance  ", {"gimp", "--new-instance"}},
      {"edit\t-n", {"edit", "-n"}},
      {"edit \"my file\"", {"edit", "\"my", "file\""}},
      {"", {}},
      {"    ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::splitCommand(c.command), c.words) << c.command;
}

TEST(CommandLine, ResolvesAProgramToTheFirstCandidateOnThePath) {
  // The name as typed comes first, then its lower-case form without .exe, then substitutes, with
  // xdg-open after the editors. Only the notepad and iconedit names have substitutes here:
  // PAINT.EXE finds nothing although gimp and xdg-open are installed, and iconedit does not take a
  // text editor. A program with a slash in it is returned as it stands, without a lookup.
  const struct {
    std::string program;
    std::set<std::string> installed;
    std::optional<std::string> resolved;
  } cases[] = {
      {"gimp", {"gimp"}, "/bin/gimp"},
      {"NOTEPAD.EXE", {"notepad", "gedit"}, "/bin/notepad"},
      {"NOTEPAD.EXE", {"NOTEPAD.EXE", "notepad"}, "/bin/NOTEPAD.EXE"},
      {"Notepad.Exe", {"kate", "gedit"}, "/bin/gedit"},
      {"notepad", {"leafpad", "xdg-open"}, "/bin/leafpad"},
      {"NOTEPAD", {"xdg-open"}, "/bin/xdg-open"},
      {"ICONEDIT.EXE", {"krita", "pinta", "xdg-open"}, "/bin/pinta"},
      {"iconedit", {"gedit"}, std::nullopt},
      {"PAINT.EXE", {"gimp", "xdg-open"}, std::nullopt},
      {"", {}, std::nullopt},
      {"./tools/edit", {}, "./tools/edit"},
      {"/opt/edit/EDIT.EXE", {"edit"}, "/opt/edit/EDIT.EXE"},
  };
  for (const auto& c : cases) {
    // Takes the place of a search of $PATH, so the result does not depend on what the machine has
    // installed.
    const auto lookup = [&](const std::string& name) -> std::optional<std::string> {
      if (!c.installed.contains(name)) return std::nullopt;
      return "/bin/" + name;
    };
    EXPECT_EQ(platform::resolveProgram(c.program, lookup), c.resolved) << c.program;
  }
}

TEST(DesktopEntry, ProgramIsTheFirstWordOfTheEntrysExec) {
  // Only an Exec key in the [Desktop Entry] group counts, even when an action's group with its own
  // Exec comes first. A quoted first word may hold spaces and escaped quotes, which are unescaped;
  // later words such as %f are dropped. An empty Exec gives no program.
  const struct {
    std::string text;
    std::optional<std::string> program;
  } cases[] = {
      {"[Desktop Entry]\nName=Icons\nExec=/usr/bin/varnelo %f\n", "/usr/bin/varnelo"},
      {"[Desktop Entry]\r\nExec = gimp-2.10 %U\r\n", "gimp-2.10"},
      {"[Desktop Entry]\nExec=\"/opt/My Apps/edit\" %f\n", "/opt/My Apps/edit"},
      {"[Desktop Entry]\nExec=\"/opt/a \\\"b\\\"/edit\"\n", "/opt/a \"b\"/edit"},
      {"[Desktop Action New]\nExec=other\n[Desktop Entry]\nExec=kolourpaint %U\n", "kolourpaint"},
      {"[Desktop Entry]\nExecutable=no\nTryExec=pinta\nExec=pinta\n", "pinta"},
      {"[Desktop Entry]\nName=Icons\n[Desktop Action New]\nExec=other\n", std::nullopt},
      {"[Desktop Entry]\nExec=\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::desktopEntryProgram(c.text), c.program) << c.text;
}

// A scratch folder that the tests put on $PATH.
class ScratchFolder : public testing::Test {
 protected:
  fs::path write(const std::string& name, const std::string& text, fs::perms perms) {
    const fs::path path = root_ / name;
    fs::create_directories(path.parent_path());
    // The stream is a temporary and is closed at the end of this statement. The text is then
    // complete, and the file is no longer open for writing, which would keep the system from
    // executing it.
    std::ofstream(path) << text;
    // Set last, because a file that is already read-only could not be opened for writing its text.
    fs::permissions(path, perms);
    return path;
  }

  TemporaryFolder root_;
};

using FindOnPath = ScratchFolder;

TEST_F(FindOnPath, TakesTheFirstExecutableFileAndSkipsEmptyEntries) {
  // In a, the tool is not executable and folder is a directory, so both names must be found in b.
  // The tool in the root itself is there for the search with an empty entry.
  write("a/tool", "", fs::perms::owner_read);
  fs::create_directories(root_ / "a/folder");
  write("b/tool", "", fs::perms::owner_all);
  write("b/folder", "", fs::perms::owner_all);
  write("tool", "", fs::perms::owner_all);
  const std::string a = (root_ / "a").string(), b = (root_ / "b").string();
  EXPECT_EQ(platform::findOnPath("tool", a + "::" + b), b + "/tool");
  EXPECT_EQ(platform::findOnPath("folder", a + ":" + b), b + "/folder");
  EXPECT_EQ(platform::findOnPath("missing", a + ":" + b), std::nullopt);
  const fs::path before = fs::current_path();
  // Shells take an empty entry for the current folder. With the root as current folder its
  // executable tool would be found that way, and the search must still find nothing.
  fs::current_path(root_.path());
  EXPECT_EQ(platform::findOnPath("tool", ":" + a), std::nullopt);
  fs::current_path(before);
}

// Starts a script that writes its process id and then its arguments, one a line, to the
// file named by $RECORD_TO: that it finds the variable shows our environment reached it.
class Launching : public ScratchFolder {
 protected:
  void SetUp() override {
    // The script writes to a side file and renames it when done, so a test that sees the record
    // sees all of it. The $$ on its first line is the process id that the reaping check needs.
    write("bin/record",
          "#!/bin/sh\n"
          "{ echo $$; for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done; }"
          " > \"$RECORD_TO.part\"\n"
          "mv \"$RECORD_TO.part\" \"$RECORD_TO\"\n",
          fs::perms::owner_all);
    record_ = root_ / "record.txt";
    setenv("RECORD_TO", record_.c_str(), 1);
    savedPath_ = getenv("PATH");
    // The scratch folder comes first, so its scripts are found before installed programs; the
    // system folders stay because the script needs mv.
    setenv("PATH", (root_.path().string() + "/bin:/usr/bin:/bin").c_str(), 1);
  }
  // Runs after a failed ASSERT too, so a test may change $PATH without putting it back. Other
  // variables that a test sets are its own to clear.
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    unsetenv("RECORD_TO");
  }

  // The recorded arguments, once the script has written them; checks that it was reaped.
  Words recordedArguments() {
    // If no record appears in time, the process id read below stays empty and the arguments too,
    // and the reaping check then fails the test.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!fs::exists(record_) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(5ms);
    }
    std::ifstream file(record_);
    std::string pid, line;
    std::getline(file, pid);
    Words arguments;
    while (std::getline(file, line)) arguments.push_back(line);
    // Removed so that the next launch of the same test is not taken as finished because of the old
    // record.
    fs::remove(record_);
    EXPECT_TRUE(isReaped(pid)) << "process " << pid << " left behind";
    return arguments;
  }

  // An ended process keeps its folder in /proc until it has been waited for, so the folder's going
  // shows that no zombie is left.
  static bool isReaped(const std::string& pid) {
    // With an empty id the path would be /proc/ itself, which never goes away, and the loop would
    // run to its deadline.
    if (pid.empty()) return false;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (fs::exists("/proc/" + pid)) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

  fs::path record_;
  std::string savedPath_;
  // Made with the fixture, before SetUp changes $PATH, so the tests also rely on the launcher
  // looking at the environment on each run.
  std::unique_ptr<platform::Launcher> launcher_ = platform::makeSystemLauncher();
};

TEST_F(Launching, HandsThePathOverAsOneArgumentWhateverItHolds) {
  // A shell on the way would expand or split the first path and lose the spaces of the third. An
  // empty path must still arrive as one empty argument, which the script records as an empty line.
  const std::string paths[] = {
      "/media/My Disk/it's \"quoted\" $HOME; rm * `id` | x & y/a b.ico",
      "-rf",
      "  two  spaces  ",
      "",
  };
  for (const std::string& path : paths) {
    ASSERT_TRUE(launcher_->run("record", path)) << path;
    EXPECT_EQ(recordedArguments(), Words{path});
  }
}

TEST_F(Launching, PassesTheCommandsOwnArgumentsFirst) {
  ASSERT_TRUE(launcher_->run("  record   --new-instance  -x ", "/icons/a.ico"));
  EXPECT_EQ(recordedArguments(), (Words{"--new-instance", "-x", "/icons/a.ico"}));
}

TEST_F(Launching, FindsAWindowsStyleNameInLowerCaseWithoutExe) {
  ASSERT_TRUE(launcher_->run("RECORD.EXE", "a.ico"));
  EXPECT_EQ(recordedArguments(), Words{"a.ico"});
}

TEST_F(Launching, StartsAProgramGivenByItsPath) {
  // Takes the scratch folder off $PATH, so that the script can be found only by the path given.
  setenv("PATH", "/usr/bin:/bin", 1);
  ASSERT_TRUE(launcher_->run((root_ / "bin/record").string(), "a.ico"));
  EXPECT_EQ(recordedArguments(), Words{"a.ico"});
}

TEST_F(Launching, FailsWhenThereIsNoProgramToStart) {
  write("bin/not-executable", "#!/bin/sh\n", fs::perms::owner_read);
  write("bin/no-interpreter", "echo hi\n", fs::perms::owner_all);
  // One file lacks the permission to execute. Another has it but no #! line, so the system cannot
  // execute it directly, although a shell would run it. The last command names a folder.
  const std::string commands[] = {"",
                                  "   ",
                                  "missing-program",
                                  "not-executable",
                                  "no-interpreter",
                                  (root_ / "bin/missing").string(),
                                  (root_ / "bin").string()};
  for (const std::string& command : commands) {
    EXPECT_FALSE(launcher_->run(command, "a.ico")) << command;
  }
  // No record may exist either: a failed launch must not have started the recording script.
  EXPECT_FALSE(fs::exists(record_));
}

// xdg-open, the last resort for help and editing, exits 3 or 4 at once when the desktop has no
// program for the file's type; while the program it started runs, it runs too.
TEST_F(Launching, CountsAFileOpenerThatFailsAtOnceAsNotStarted) {
  struct Case {
    const char* name;
    const char* body;
    bool started;
  };
  // An opener that ends at once is judged by its exit status; one that is still running counts as
  // started. With exec, sleep takes the shell's place, so the process that was started is itself
  // the one that keeps running.
  const Case cases[] = {
      {"no program for the type", "echo \"xdg-open: no method available\" >&2; exit 3\n", false},
      {"the program failed", "exit 4\n", false},
      {"handed on and done", "exit 0\n", true},
      {"the program still running", "exec sleep 6\n", true},
  };
  for (const Case& c : cases) {
    write("bin/xdg-open", std::string("#!/bin/sh\n") + c.body, fs::perms::owner_all);
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(static_cast<bool>(launcher_->run("xdg-open", "help.txt")), c.started) << c.name;
    // The sleep of 6 seconds is longer than this bound, so a launcher that waited for the program
    // to end would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 5s) << c.name;
  }
}

TEST_F(Launching, FallsBackToTheFileOpenerAndSeesItFail) {
  // Only the scratch folder is searched, so no editor installed on the machine can be chosen
  // before xdg-open.
  setenv("PATH", (root_ / "bin").c_str(), 1);
  write("bin/xdg-open", "#!/bin/sh\nexit 3\n", fs::perms::owner_all);
  EXPECT_FALSE(launcher_->run("NOTEPAD.EXE", "/prog/VARNELO.TXT"));
  EXPECT_FALSE(launcher_->run("ICONEDIT.EXE", "/icons/a.ico"));
}

// The opener's companion xdg-mime answers from the desktop's rules which entry opens a type;
// here a made-up one names ENTRY for every type. With Varnelo's entry, or one that starts a
// program named varnelo (by a link too), the opener is not started: it would start Varnelo.
TEST_F(Launching, DoesNotStartAFileOpenerThatWouldStartVarnelo) {
  // Without the system folders on $PATH the scripts below must make do with what the shell has
  // built in.
  setenv("PATH", (root_ / "bin").c_str(), 1);
  const fs::path data = root_ / "data";
  // The entries written below in data/applications are looked up through this variable.
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  // Leaves an empty file as a mark, which shows whether the opener was really started.
  write("bin/xdg-open", "#!/bin/sh\n: > \"$RECORD_TO.opened\"\n", fs::perms::owner_all);
  write("bin/varnelo", "#!/bin/sh\n", fs::perms::owner_all);
  write("bin/paint", "#!/bin/sh\n", fs::perms::owner_all);
  fs::create_symlink("varnelo", root_ / "bin/icons");
  write("data/applications/by-name.desktop", "[Desktop Entry]\nExec=varnelo %f\n",
        fs::perms::owner_all);
  write("data/applications/by-link.desktop", "[Desktop Entry]\nExec=icons %U\n",
        fs::perms::owner_all);
  write("data/applications/vendor/by-path.desktop",
        "[Desktop Entry]\nExec=\"" + (root_ / "bin/varnelo").string() + "\" %f\n",
        fs::perms::owner_all);
  write("data/applications/paint.desktop", "[Desktop Entry]\nExec=paint %U\n",
        fs::perms::owner_all);
  // No varnelo.desktop is written here, so its name alone must be enough. An entry in a subfolder
  // is named with a dash: vendor/by-path.desktop is vendor-by-path.desktop. A missing entry or an
  // empty answer says nothing against the opener, so it is started.
  const struct {
    const char* entry;
    bool opened;
  } cases[] = {
      {"varnelo.desktop", false}, {"by-name.desktop", false}, {"by-link.desktop", false},
      {"vendor-by-path.desktop", false}, {"paint.desktop", true}, {"missing.desktop", true},
      {"", true},
  };
  const fs::path opened = record_.string() + ".opened";
  for (const auto& c : cases) {
    // The script has two answers: asked for a filetype it gives the icon type with a parameter
    // after the semicolon, and otherwise it names the case's entry.
    write("bin/xdg-mime",
          std::string("#!/bin/sh\n[ \"$2\" = filetype ] && { echo 'image/x-icon; charset=binary';"
                      " exit 0; }\necho '") + c.entry + "'\n",
          fs::perms::owner_all);
    EXPECT_EQ(static_cast<bool>(launcher_->run("ICONEDIT.EXE", "/icons/a.ico")), c.opened)
        << c.entry;
    // The opener may not have left its mark yet when run returns. Where no start is expected there
    // is nothing to wait for.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (c.opened && !fs::exists(opened) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(fs::exists(opened), c.opened) << c.entry;
    // The next case must begin without a mark, or an old one would pass for a new start.
    fs::remove(opened);
  }
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
