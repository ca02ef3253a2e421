// The drive list's recovery from a drive that is not ready, on a file system made up for the
// test: one beep and one message, and the lists end on a drive that can be read.
#include <gtest/gtest.h>

#include "made_up_system.h"

namespace {

using made_up::MadeUpFiles;

class DriveRecovery : public ::testing::Test, protected made_up::MadeUpProgram {};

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
