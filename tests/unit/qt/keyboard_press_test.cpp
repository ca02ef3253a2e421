// A picture button pressed from the keyboard runs its mouse handlers as the left button does:
// its pressed look and the paging's status while the key is held, the page turned at the
// release; a press let go without a release turns nothing. Typing finds an icon on a later page.
#include <gtest/gtest.h>

#include "browser/find_icon.h"
#include "forms/gestures.h"
#include "made_up_system.h"

namespace {

class KeyboardPress : public ::testing::Test, protected made_up::MadeUpProgram {
 protected:
  void SetUp() override {
    std::vector<std::string> names;
    for (char letter = 'a'; letter <= 'n'; ++letter) names.push_back(std::string("sun") + letter + ".ico");
    files.listings["/prog/"] = {names};
    start();
    control("Dir1").setPath("/prog");
  }
  bool shows(const char* button, const char* look) {
    return control(button).picture() == control(look).picture();
  }
};

TEST_F(KeyboardPress, APressHeldIsTheMouseDownAndItsReleaseTheClick) {
  forms::KeyboardPress press;
  press.press(control("ScanFImg"));
  EXPECT_TRUE(shows("ScanFImg", "ScanFImgDn"));
  EXPECT_EQ(control("Label1").caption(), "Now Loading...");
  EXPECT_EQ(program.PageStart, 1);
  // A repeat of the press while it is held is no second mouse down.
  press.press(control("ScanBImg"));
  EXPECT_TRUE(shows("ScanBImg", "ScanBImgUp"));
  press.release();
  EXPECT_TRUE(shows("ScanFImg", "ScanFImgUp"));
  EXPECT_EQ(program.PageStart, 13);
  EXPECT_EQ(control("Label1").caption(), "IconFile: 13/14");
  press.release();
  EXPECT_EQ(program.PageStart, 13) << "a release without a press clicks nothing";
}

TEST_F(KeyboardPress, APressLetGoClicksNothing) {
  forms::KeyboardPress press;
  press.press(control("ScanFImg"));
  press.letGo();
  EXPECT_TRUE(shows("ScanFImg", "ScanFImgUp"));
  EXPECT_EQ(program.PageStart, 1);
  EXPECT_EQ(control("Label1").caption(), "IconFile: 1/14");
}

TEST_F(KeyboardPress, TypingFindsAnIconOnALaterPage) {
  EXPECT_EQ(varnelo::findIcon(program, "SUNM"), 0);
  EXPECT_EQ(program.PageStart, 13);
  EXPECT_EQ(control("Label1").caption(), "IconFile: 13/14");
  EXPECT_EQ(program.ZodiViva().form.mousePointer(), forms::kDefaultPointer);
  EXPECT_EQ(varnelo::findIcon(program, "sunn"), 1) << "on the page shown, which stays";
  EXPECT_EQ(varnelo::findIcon(program, "x"), std::nullopt);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(program.PageStart, 13);
  EXPECT_EQ(varnelo::findIcon(program, "sun"), 0);
  EXPECT_EQ(program.PageStart, 1);
}

}  // namespace
