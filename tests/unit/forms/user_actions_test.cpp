// What the user and the window system set off, each with a handler that fails: the failure is
// reported once, nothing escapes, and the window takes the next input as before; while a change
// that a handler makes lets the failure of the handlers it runs reach that handler's own trap.
#include "forms/user_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/error.h"
#include "forms/gestures.h"
#include "forms/runtime.h"
#include "quiet_services.h"

namespace {

class UserActions : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.define({.name = "Test"}, [](forms::Form& form) {
      form.add({.name = "Text1", .part = forms::TextBoxPart{}});
      form.add({.name = "Drive1", .part = forms::DriveListPart{}});
      form.add({.name = "Dir1", .part = forms::FolderListPart{}});
      form.add({.name = "Image1", .part = forms::ImagePart{}});
    });
    runtime.onFailure = [this](const std::string& what) { reported.push_back(what); };
  }
  forms::Form& form() { return runtime.form("Test"); }
  forms::Control& control(std::string_view name) { return form().control(name); }

  quiet::Files files;
  quiet::Pictures pictures;
  forms::Runtime runtime{files, pictures};
  std::vector<std::string> reported;
};

[[noreturn]] void fail() { throw forms::Error("it failed"); }

struct Case {
  std::string name;
  std::function<void(forms::Form&)> arm;  // gives the handler that the input sets off a failure
  std::function<void(forms::Form&)> input;
};

TEST_F(UserActions, AFailingHandlerIsReportedOnceAndTheNextInputWorks) {
  using forms::Form;
  using forms::MouseEvent;
  const std::vector<Case> cases = {
      {"a text typed", [](Form& f) { f.control("Text1").onChange = fail; },
       [](Form& f) { forms::editText(f.control("Text1"), "typed"); }},
      {"a drive picked", [](Form& f) { f.control("Drive1").onChange = fail; },
       [](Form& f) { forms::pickDrive(f.control("Drive1"), "/media/usb"); }},
      {"a folder opened", [](Form& f) { f.control("Dir1").onChange = fail; },
       [](Form& f) { EXPECT_TRUE(forms::openFolder(f.control("Dir1"), "/a")); }},
      {"the window minimised", [](Form& f) { f.onResize = fail; },
       [](Form& f) { forms::changeWindowState(f, forms::kMinimized); }},
      {"the window activated", [](Form& f) { f.onActivate = fail; },
       [](Form& f) { forms::changeActivation(f, true); }},
      {"the window closed", [](Form& f) { f.onUnload = [](bool&) { fail(); }; },
       [](Form& f) { forms::closeWindow(f); }},
      {"a path dropped", [](Form& f) { f.onDrop = [](const std::string&) { fail(); }; },
       [](Form& f) { forms::dropPath(f, "/a"); }},
      {"a name typed to find",
       [](Form& f) { f.onFind = [](const std::string&) -> std::optional<int> { fail(); }; },
       [](Form& f) { EXPECT_EQ(forms::findByName(f, "su"), std::nullopt); }},
      {"a key's press and release",
       [](Form& f) { f.control("Text1").onMouseDown = [](const MouseEvent&) { fail(); }; },
       [](Form& f) {
         forms::KeyboardPress press;
         press.press(f.control("Text1"));
         press.release();
       }},
  };
  for (const Case& c : cases) {
    reported.clear();
    // A fresh window for each input: the one before unloads without its failure.
    if (Form* open = runtime.existing("Test")) open->onUnload = nullptr;
    runtime.close("Test");
    Form& window = form();
    c.arm(window);
    EXPECT_NO_THROW(c.input(window)) << c.name;
    EXPECT_EQ(reported, std::vector<std::string>{"it failed"}) << c.name;
    int clicks = 0;
    window.control("Image1").onClick = [&clicks] { ++clicks; };
    forms::clickControl(window.control("Image1"));
    EXPECT_EQ(clicks, 1) << c.name << ": the click after it";
    EXPECT_EQ(reported.size(), 1u) << c.name;
  }
}

TEST_F(UserActions, AWindowWhoseUnloadFailedStaysOpenAndClosesOnceItSucceeds) {
  bool fails = true;
  form().onUnload = [&fails](bool&) {
    if (fails) throw std::runtime_error("not now");
  };
  forms::closeWindow(form());
  EXPECT_NE(runtime.existing("Test"), nullptr);
  fails = false;
  forms::closeWindow(*runtime.existing("Test"));
  EXPECT_EQ(runtime.existing("Test"), nullptr);
  EXPECT_EQ(reported, std::vector<std::string>{"not now"});
}

TEST_F(UserActions, AFolderThatCannotBeOpenedIsNoFailure) {
  control("Dir1").onChange = fail;
  EXPECT_FALSE(forms::openFolder(control("Dir1"), "/gone"));
  EXPECT_EQ(control("Dir1").path(), "/");
  EXPECT_TRUE(reported.empty());
}

// The program's own change of a folder list raises its change event inside the setter: the
// handler that made it traps the failure, as its callers rely on.
TEST_F(UserActions, AChangeMadeByAHandlerLetsTheFailureReachItsTrap) {
  control("Dir1").onChange = fail;
  bool trapped = false;
  control("Image1").onClick = [this, &trapped] {
    forms::attempt([this] { control("Dir1").setPath("/a"); }, [&trapped] { trapped = true; });
  };
  forms::clickControl(control("Image1"));
  EXPECT_TRUE(trapped);
  EXPECT_TRUE(reported.empty());
}

}  // namespace
