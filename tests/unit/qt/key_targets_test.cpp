// Which control each window's keys press, by the windows' layouts: its own, or one that the
// main window lends to the zoom window, only while the zoom window is open.
#include "forms/key_targets.h"

#include <gtest/gtest.h>

#include "made_up_system.h"

namespace {

class KeyTargets : public ::testing::Test, protected made_up::MadeUpProgram {};

TEST_F(KeyTargets, EachKeyPressesTheControlOfItsWindowOrTheOneLentToIt) {
  using forms::Key;
  start();
  forms::Form& main = program.ZodiViva().form;
  forms::Form& zoom = program.ZmForm().form;
  forms::Form& settings = program.SetForm().form;
  const struct {
    forms::Form& window;
    Key key;
    const char* control;  // nullptr: none
  } cases[] = {
      {main, Key::PageDown, "ScanFImg"},  {main, Key::PageUp, "ScanBImg"},
      {main, Key::Plus, "cmdZoomImg"},    {main, Key::Copy, "cmdClipImg"},
      {main, Key::Escape, "cmdResetImg"}, {main, Key::Help, "cmdHelpImg"},
      {main, Key::Return, nullptr},       {zoom, Key::Return, "ZmImage1"},
      {zoom, Key::PageDown, "ScanFImg"},  {zoom, Key::PageUp, "ScanBImg"},
      {zoom, Key::Plus, "cmdZoomImg"},    {zoom, Key::Help, "cmdHelpImg"},
      {zoom, Key::Left, nullptr},         {settings, Key::Help, nullptr},
      {settings, Key::PageDown, nullptr},
  };
  for (const auto& c : cases) {
    const forms::Control* target = forms::keyTarget(c.window, c.key);
    EXPECT_EQ(target ? target->name() : std::string("(none)"),
              c.control ? std::string(c.control) : std::string("(none)"))
        << c.window.name() << ", key " << static_cast<int>(c.key);
  }
  EXPECT_TRUE(forms::lendsKeyTo(main.control("Image1", 0), zoom));
  EXPECT_FALSE(forms::lendsKeyTo(main.control("Image1", 0), settings));
}

}  // namespace
