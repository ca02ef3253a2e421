// The scan on listings made up for the test: the 16-bit count, a folder that empties between
// its two listings, paths in the root folder, and a page reloaded after a file was deleted.
#include <gtest/gtest.h>

#include <filesystem>

#include "made_up_system.h"
#include "temporary_folder.h"

namespace {

class FolderScan : public ::testing::Test, protected made_up::MadeUpProgram {
 protected:
  std::vector<std::string> names(int count) {
    std::vector<std::string> result;
    for (int n = 0; n < count; ++n) result.push_back("i" + std::to_string(n) + ".ico");
    return result;
  }
};

TEST_F(FolderScan, ListsAtMostTheSixteenBitCount) {
  files.listings["/prog/"] = {names(40000)};
  start();
  control("Dir1").setPath("/prog");
  EXPECT_EQ(program.IconCount, 32767);
  EXPECT_EQ(program.IconFiles.size(), 32768u);
  EXPECT_EQ(program.IconFiles.back(), "/prog/i32766.ico");
  EXPECT_EQ(control("Label1").caption(), "IconFile: 1/32767");
}

TEST_F(FolderScan, AFolderThatEmptiesDuringTheScanHoldsNoIconFile) {
  files.listings["/prog/"] = {{"a.ico"}, {}};
  start();
  control("Dir1").setPath("/prog");
  EXPECT_EQ(program.IconCount, 0);
  EXPECT_EQ(control("Image1", 0).tag(), "No Data");
  EXPECT_EQ(control("Label1").caption(), "IconFile: 0/0");
}

TEST_F(FolderScan, FilesOfTheRootFolderHaveOneSlash) {
  files.listings["/"] = {{"A.ICO"}};
  start();
  control("Dir1").setPath("/");
  EXPECT_EQ(program.CurrentFolder, "/");
  EXPECT_EQ(program.IconFiles.at(1), "/A.ICO");
}

// A double click on the command panel reloads the page from disk: a file deleted since shows
// the unreadable-file icon and keeps its path.
TEST_F(FolderScan, ReloadingShowsADeletedFileAsUnreadable) {
  const TemporaryFolder scratch;
  const std::filesystem::path folder = scratch / "icons";
  std::filesystem::create_directories(folder);
  std::filesystem::path icon = folder / "sun.ico";
  std::filesystem::copy_file(std::filesystem::path(PROGRAM_FOLDER) / "samples" / "Sun.ico", icon,
                             std::filesystem::copy_options::overwrite_existing);
  files.folders.insert(folder.string());
  files.listings[folder.string() + "/"] = {{"sun.ico"}};
  start();
  control("Dir1").setPath(folder.string());
  ASSERT_EQ(control("Image1", 0).picture()->source, icon.string());

  std::filesystem::remove_all(folder);
  control("Picture2").onDblClick();
  EXPECT_EQ(control("Image1", 0).picture()->source, "unreadable");
  EXPECT_EQ(control("Image1", 0).tag(), icon.string());
}

}  // namespace
