/*
 * These tests cover two layers: the pure functions that pick drives from mount table text and
 * match a path to one, and the file system object that works on real folders. The fixture builds
 * files, folders and symbolic links under a temporary root, then compares what the object reports
 * with what was put there. The locale suite repeats listing and ordering under several user
 * languages. Tests that change process-wide state or permissions put them back before they end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/formats/drives.h"
#include "platform/system/filesystem.h"
#include "scoped_locale.h"
#include "temporary_folder.h"

namespace fs = std::filesystem;
using platform::driveHolding;
using platform::drivesInMountTable;
using Names = std::vector<std::string>;

namespace {

// The folder a call gave, or none when it failed.
std::optional<std::string> given(const platform::Result<std::string>& folder) {
  // The error is dropped, so the tests compare success against failure and not the reason for it.
  return folder ? std::optional(*folder) : std::nullopt;
}

TEST(Drives, TakesTheVolumesAUserWouldPickFromTheMountTable) {
  // The second field is the mount point, with octal escapes: \040 is a space, \134 a backslash and
  // \011 a tab. The root, /mnt and mounts below /media, /mnt and /run/media are kept in table
  // order. The repeated /media/usb appears once, /mediaextra shares only leading letters with
  // /media, and the truncated and blank lines are skipped.
  const std::string mounts =
      "/dev/vda1 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw,nosuid 0 0\n"
      "/dev/sdb1 /media/usb vfat rw 0 0\n"
      "/dev/sdc1 /media/My\\040Disk ext4 rw 0 0\n"
      "/dev/sdd1 /mnt ext4 rw 0 0\n"
      "/dev/sdd2 /mnt/back\\134slash\\011tab ext4 rw 0 0\n"
      "tmpfs /run/user/1000 tmpfs rw 0 0\n"
      "/dev/sde1 /run/media/ann/CARD exfat rw 0 0\n"
      "/dev/sdb1 /media/usb vfat rw 0 0\n"
      "/dev/sdf1 /mediaextra ext4 rw 0 0\n"
      "/dev/sdg1 /home/ann/mnt ext4 rw 0 0\n"
      "truncated\n"
      "\n";
  EXPECT_EQ(drivesInMountTable(mounts),
            (Names{"/", "/media/usb", "/media/My Disk", "/mnt", "/mnt/back\\slash\ttab",
                   "/run/media/ann/CARD"}));
}

TEST(Drives, AnEmptyMountTableStillHasTheRoot) {
  EXPECT_EQ(drivesInMountTable(""), Names{"/"});
}

TEST(Drives, APathIsOnTheLongestRootThatHoldsItsWholeComponents) {
  // A root must end where a path component ends: /media/usb2/icons begins with the text /media/usb
  // but falls back to /. A relative path has no drive, even with / in the list.
  const Names drives{"/", "/media/usb", "/media/usb/inner", "/mnt"};
  const struct {
    std::string path;
    std::optional<std::string> drive;
  } cases[] = {
      {"/home/ann", "/"},
      {"/", "/"},
      {"/media/usb", "/media/usb"},
      {"/media/usb/", "/media/usb"},
      {"/media/usb/icons/a.ico", "/media/usb"},
      {"/media/usb2/icons", "/"},
      {"/media/usb/inner/x", "/media/usb/inner"},
      {"/media/usb/innerx", "/media/usb"},
      {"/mnt", "/mnt"},
      {"relative/path", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(driveHolding(drives, c.path), c.drive) << c.path;
}

// A scratch folder with the kinds of entries a folder can hold.
class SystemFileSystem : public testing::Test {
 protected:
  fs::path file(const std::string& name) {
    const fs::path path = root_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
    return path;
  }
  fs::path folder(const std::string& name) {
    fs::create_directories(root_ / name);
    return root_ / name;
  }
  // The target need not exist, which is how the tests make dangling links.
  void link(const std::string& name, const fs::path& target) {
    fs::create_symlink(target, root_ / name);
  }

  // Names are returned in the order the listing yields them, so callers sort before comparing. The
  // folder is passed with its trailing slash.
  Names listAll(const std::string& folder, const std::string& pattern) {
    Names names;
    const auto listing = system_->list(folder, pattern);
    for (std::optional<std::string> name = listing->next(); name; name = listing->next()) {
      names.push_back(*name);
    }
    EXPECT_EQ(listing->next(), std::nullopt) << "a finished listing stays finished";
    return names;
  }

  TemporaryFolder root_;
  std::unique_ptr<platform::FileSystem> system_ = platform::makeSystemFileSystem();
};

TEST_F(SystemFileSystem, OpenableFolderGivesTheNormalisedAbsolutePath) {
  folder("icons/sub");
  file("icons/a.ico");
  link("shortcut", root_ / "icons");
  const std::string base = root_.path().string();
  // Links are resolved as well as dots and doubled slashes, so shortcut/sub comes back as
  // icons/sub. The expected paths start with base, which therefore must not itself run through a
  // link.
  const struct {
    std::string path;
    std::optional<std::string> openable;
  } cases[] = {
      {base + "/icons/./sub/..//sub/", base + "/icons/sub"},
      {base + "/icons", base + "/icons"},
      {base + "/shortcut/sub", base + "/icons/sub"},
      {base + "/icons/a.ico", std::nullopt},
      {base + "/missing", std::nullopt},
      {"", std::nullopt},
      {"/", "/"},
      {"//", "/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(given(system_->openableFolder(c.path)), c.openable) << c.path;
  }
}

TEST_F(SystemFileSystem, IsFolderTellsFoldersFromOtherFiles) {
  folder("icons");
  file("icons/a.ico");
  link("shortcut", root_ / "icons");
  link("dangling", root_ / "missing");
  const std::string base = root_.path().string();
  // Links are followed, so one to a folder counts and a dangling one does not. A trailing slash
  // does not turn a file into a folder.
  const struct {
    std::string path;
    bool folder;
  } cases[] = {
      {base + "/icons", true},     {base + "/icons/", true},    {base + "/shortcut", true},
      {base + "/icons/a.ico", false}, {base + "/missing", false}, {base + "/dangling", false},
      {base + "/icons/a.ico/", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(system_->isFolder(c.path), c.folder) << c.path;
}

TEST_F(SystemFileSystem, OpenableFolderResolvesARelativePathAgainstTheCurrentFolder) {
  folder("icons");
  // The current folder belongs to the whole process. The checks below are EXPECT, not ASSERT, so
  // that a failure still reaches the line that restores it.
  const fs::path before = fs::current_path();
  fs::current_path(root_.path());
  EXPECT_EQ(given(system_->currentFolder()), root_.path().string());
  EXPECT_EQ(given(system_->openableFolder("icons/../icons")), (root_ / "icons").string());
  EXPECT_EQ(system_->driveOf("icons"), system_->driveOf(root_.path().string()));
  fs::current_path(before);
}

TEST_F(SystemFileSystem, UnreadableFoldersAreNotOpenable) {
  // Permission bits do not stop root, so the folder would remain readable and the expectations
  // would fail.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  const fs::path locked = folder("locked");
  fs::permissions(locked, fs::perms::none);
  EXPECT_EQ(given(system_->openableFolder(locked.string())), std::nullopt);
  // Telling that it is a folder takes access to its parent only, whereas reading its entries needs
  // the permissions just removed.
  EXPECT_TRUE(system_->isFolder(locked.string()));
  EXPECT_EQ(system_->subfolders(locked.string()), Names{});
  EXPECT_EQ(listAll(locked.string() + "/", "*"), Names{});
  // Removing a folder recursively has to open it, so access is given back before root_ is
  // destroyed.
  fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(SystemFileSystem, SubfoldersAreSortedWithoutCaseAndWithoutHiddenOnes) {
  for (const char* name : {"beta", "Alpha", "gamma", "alpha", ".hidden", "Delta"}) folder(name);
  file("file");
  link("linked", root_ / "gamma");
  link("linked-file", root_ / "file");
  link("dangling", root_ / "nowhere");
  // Alpha and alpha are equal without case, and the capital comes first. The link to a folder is
  // listed under its own name, while links to a file or to nothing are left out.
  EXPECT_EQ(system_->subfolders(root_.path().string()),
            (Names{"Alpha", "alpha", "beta", "Delta", "gamma", "linked"}));
  EXPECT_EQ(system_->subfolders((root_ / "missing").string()), Names{});
}

TEST_F(SystemFileSystem, ListingYieldsMatchingRegularFilesOnly) {
  for (const char* name : {"A.ICO", "b.Ico", "c.ico", "c.ico.txt", "d.bmp", ".hidden.ico"}) {
    file(name);
  }
  folder("folder.ico");
  link("link.ico", root_ / "c.ico");
  link("folderlink.ico", root_ / "folder.ico");
  link("dangling.ico", root_ / "nowhere");
  Names names = listAll(root_.path().string() + "/", "*.ico");
  std::sort(names.begin(), names.end());
  // The sort is by byte, which puts A.ICO before b.Ico. A link to a regular file counts as one;
  // .hidden.ico fits the pattern but is left out.
  EXPECT_EQ(names, (Names{"A.ICO", "b.Ico", "c.ico", "link.ico"}));
}

// The listing and the folder order fold ASCII letters only, so the user's language changes
// neither.
class SystemFileSystemInLocale : public SystemFileSystem,
                                 public testing::WithParamInterface<const char*> {};

TEST_P(SystemFileSystemInLocale, ListsAndOrdersTheSameAsEverywhere) {
  const ScopedLocale locale(GetParam());
  if (!locale.installed()) GTEST_SKIP() << locale.whyMissing();
  // The last two names have a dotless ı and a dotted İ, which are not ASCII letters and so match
  // neither i nor I.
  for (const char* name : {"A.ICO", "C.Ico", "b.ico", "d.iCO", "E.ıco", "F.İCO"}) file(name);
  Names names = listAll(root_.path().string() + "/", "*.ico");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Names{"A.ICO", "C.Ico", "b.ico", "d.iCO"}));
  EXPECT_EQ(listAll(root_.path().string() + "/", "*.ICO").size(), 4u);

  for (const char* name : {"images", "ılık", "IZ", "İzmir", "Icons", "iz"}) folder(name);
  // İ is encoded as C4 B0 and ı as C4 B1, so both sort after the ASCII names, İzmir first.
  EXPECT_EQ(system_->subfolders(root_.path().string()),
            (Names{"Icons", "images", "IZ", "iz", "İzmir", "ılık"}));
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemFileSystemInLocale, userLocales(), localeTestName);

TEST_F(SystemFileSystem, ListingAFolderThatIsGoneYieldsNothing) {
  EXPECT_EQ(listAll((root_ / "missing/").string(), "*"), Names{});
  const fs::path doomed = folder("doomed");
  file("doomed/a.ico");
  const auto listing = system_->list(doomed.string() + "/", "*.ico");
  // The folder goes after list has returned but before the first next, which must then end the
  // listing without a name or an exception.
  fs::remove_all(doomed);
  EXPECT_EQ(listing->next(), std::nullopt);
}

TEST_F(SystemFileSystem, TheRootIsTheFirstDriveAndReady) {
  const Names drives = system_->drives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front(), "/");
  EXPECT_TRUE(system_->driveReady("/"));
  EXPECT_FALSE(system_->driveReady((root_ / "missing").string()));
  // driveOf has to agree with driveHolding over the same drives, whatever is mounted on the
  // machine running the test.
  EXPECT_EQ(system_->driveOf(root_.path().string()), driveHolding(drives, root_.path().string()));
}

}  // namespace
