// The drive list on a file system made up for the test: each drive keeps its own folder, and a
// drive that is not ready gives one beep and one message and the lists end on a drive that
// can be read.
#include <gtest/gtest.h>

#include "made_up_system.h"

namespace {

using made_up::MadeUpFiles;

class DriveList : public ::testing::Test, protected made_up::MadeUpProgram {};

TEST_F(DriveList, EachDriveKeepsItsOwnFolder) {
  files.floppyReady = true;
  start();
  control("Dir1").setPath("/prog");
  control("Drive1").setDrive(MadeUpFiles::kFloppy);
  EXPECT_EQ(control("Dir1").path(), MadeUpFiles::kFloppy);
  control("Drive1").setDrive("/");
  EXPECT_EQ(control("Dir1").path(), "/prog");
  EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(DriveList, ReturnsToTheProgramsDrive) {
  start();
  control("Drive1").setDrive(MadeUpFiles::kFloppy);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{"Drive Not Ready.     "});
  EXPECT_EQ(control("Drive1").drive(), "/");
  EXPECT_EQ(control("Dir1").path(), "/icons");
}

TEST_F(DriveList, WhenTheProgramsDriveCannotBeReadEitherWarnsOnceAndStays) {
  start();
  files.rootReady = false;
  control("Drive1").setDrive(MadeUpFiles::kFloppy);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(dialogs.texts.size(), 1u);
  EXPECT_EQ(control("Drive1").drive(), "/");
  EXPECT_EQ(control("Dir1").path(), "/icons");
}

}  // namespace
