// A failure that leaves a handler of the program is said in a message box, as its traps say
// theirs, and the program goes on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/error.h"
#include "forms/gestures.h"
#include "made_up_system.h"

namespace {

struct HandlerFailure : ::testing::Test, made_up::MadeUpProgram {};

TEST_F(HandlerFailure, IsToldInAMessageBoxAndTheProgramGoesOn) {
  start();
  control("Label1").onClick = [] { throw forms::Error("Path not found"); };
  EXPECT_NO_THROW(forms::clickControl(control("Label1")));
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{"Path not found"});
  EXPECT_FALSE(runtime.ended());
}

TEST_F(HandlerFailure, AtTheStopIsToldAndLeavesTheWindowOpen) {
  start();
  program.ZodiViva().form.onUnload = [](bool&) { throw std::runtime_error("cannot save"); };
  EXPECT_NO_THROW(varnelo::stopProgram(program));
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{"cannot save"});
  EXPECT_NE(runtime.existing("ZodiViva"), nullptr);
}

}  // namespace
