// The mouse's rules on a surface of two images, A (which gives a file when dragged out of the
// window) and B (which gives none), told as sequences of events and the handlers they ran; and
// a failing handler, which is reported and lets the events after it run.
#include "forms/pointer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "forms/error.h"
#include "forms/form.h"
#include "forms/gestures.h"
#include "forms/runtime.h"
#include "quiet_services.h"

namespace {

using forms::kLeftButton;
using forms::kRightButton;

enum class Where { A, B, Out };

// The pointer over A, over B, or out of the window (over no control).
class Place final : public forms::PointerPlace {
 public:
  // The controls are kept by reference, so a place must not outlive them; run builds one for each
  // step and drops it when the step is done.
  Place(Where where, forms::Control& a, forms::Control& b) : where_(where), a_(a), b_(b) {}
  forms::Control* under() const override {
    return where_ == Where::A ? &a_ : where_ == Where::B ? &b_ : nullptr;
  }
  // Worked out from under(), so the two answers cannot disagree; out of the window, under() is
  // null and this is false for both controls.
  bool over(const forms::Control& control) const override { return under() == &control; }
  bool outsideWindow() const override { return where_ == Where::Out; }
  forms::MouseEvent eventFor(const forms::Control&, int buttons) const override {
    // The position is left at zero because the handlers log the button alone; a test about
    // coordinates would need real ones here.
    return {buttons, 0, 0, 0};
  }

 private:
  Where where_;
  forms::Control& a_;
  forms::Control& b_;
};

// LetGo: the window lets go of the mouse, its focus or the pointer's grab lost.
enum class Does { Press, Move, Release, DoubleClick, LetGo };

struct Step {
  Does does;
  Where where;
  // A move with no button held has to say 0, since a step that leaves this out means the left
  // button.
  int buttons = kLeftButton;  // the button pressed or released, or those held while moving
  bool held = false;          // a release: another button is still held
};

class Pointer : public ::testing::Test {
 protected:
  void SetUp() override {
    wire(a, "A");
    wire(b, "B");
    // The file's path is what run logs after "drag ", which is why the expected entry reads "drag
    // a.ico".
    a.onDragOut = [] { return forms::DraggedFile{"a.ico", nullptr}; };
    b.onDragOut = [] { return std::nullopt; };
  }
  void wire(forms::Control& control, const std::string& name) {
    // A function that makes handlers: each one it returns has its own copy of the name, because
    // the handlers run long after wire has returned. Keeping the bare pointer to the word is fine,
    // as string literals last as long as the program.
    auto mouse = [this, name](const char* what) {
      return [this, name, what](const forms::MouseEvent& event) {
        // The button is logged as a number in which the buttons add up as bits: 1 for the left, 2
        // for the right, and so 3 when both are let go in one mouse up.
        log.push_back(name + " " + what + " " + std::to_string(event.button));
      };
    };
    control.onMouseDown = mouse("down");
    control.onMouseMove = mouse("move");
    control.onMouseUp = mouse("up");
    control.onClick = [this, name] { log.push_back(name + " click"); };
    control.onDblClick = [this, name] { log.push_back(name + " dblclick"); };
  }
  void run(forms::Pointer& pointer, const Step& step, bool mayDragOut) {
    // The place is made anew for each step, so a pointer that needs to know where the mouse was
    // must have remembered it itself. For LetGo the step's place plays no part, as letGo takes
    // none.
    const Place place(step.where, a, b);
    switch (step.does) {
      case Does::Press:
        return pointer.press(place, step.buttons);
      case Does::Move:
        if (auto file = pointer.move(place, step.buttons, mayDragOut)) {
          // Logged once move has returned, hence after the entries of handlers that ran inside it:
          // a drag out gives "A up 1" and then "drag a.ico".
          log.push_back("drag " + file->path);
        }
        return;
      case Does::Release:
        return pointer.release(place, step.buttons, step.held);
      case Does::DoubleClick:
        return pointer.doubleClick(place, step.buttons);
      case Does::LetGo:
        return pointer.letGo();
    }
  }

  quiet::Files files;
  quiet::Pictures pictures;
  // The order of these members matters: the runtime is built on the two services, the form on the
  // runtime, and a and b refer to controls that the form adds. Members are built from the top down
  // and destroyed in reverse.
  forms::Runtime runtime{files, pictures};
  forms::Form form{runtime, forms::FormSpec{.name = "Test"}};
  forms::Control& a = form.add({.name = "A", .part = forms::ImagePart{}});
  forms::Control& b = form.add({.name = "B", .part = forms::ImagePart{}});
  std::vector<std::string> log;
};

struct Case {
  std::string name;
  std::vector<Step> steps;
  std::vector<std::string> handlers;
  // Last and with a default, so that only the case that forbids dragging has to mention it.
  bool mayDragOut = true;
};

TEST_F(Pointer, SequencesOfEventsRunTheirHandlers) {
  using enum Does;
  using enum Where;
  // Two cases traced. Dragged out: the move out of the window logs "A up 1" and gives the file, so
  // the release after it finds no press and logs nothing, and the next move goes to B. Two buttons
  // on A: releasing the left with the right still held logs "A up 1" and the click at once, but
  // the press goes on, so letting go then sends a mouse up of the right button alone, "A up 2".
  const std::vector<Case> cases = {
      {"a press and release on the same control is a click",
       {{Press, A}, {Release, A}},
       {"A down 1", "A up 1", "A click"}},
      {"the pressed control keeps the moves and the release, which is no click elsewhere",
       {{Press, A}, {Move, B}, {Release, B}},
       {"A down 1", "A move 1", "A up 1"}},
      {"a press carried out of the window and released there is no click",
       {{Press, B}, {Move, Out}, {Release, Out}},
       {"B down 1", "B move 1", "B up 1"}},
      {"a press carried back before the release still clicks",
       {{Press, A}, {Move, B}, {Move, A}, {Release, A}},
       {"A down 1", "A move 1", "A move 1", "A up 1", "A click"}},
      {"a double click",
       {{Press, A}, {Release, A}, {DoubleClick, A}, {Release, A}},
       {"A down 1", "A up 1", "A click", "A dblclick", "A up 1"}},
      {"a press after a double click clicks again",
       {{DoubleClick, A}, {Release, A}, {Press, A}, {Release, A}},
       {"A dblclick", "A up 1", "A down 1", "A up 1", "A click"}},
      {"the right button's double click is none",
       {{DoubleClick, A, kRightButton}, {Release, A, kRightButton}},
       {}},
      {"a press carried out of the window drags the file, the control let go without a click",
       {{Press, A}, {Move, Out}, {Release, Out}, {Move, B, 0}},
       {"A down 1", "A up 1", "drag a.ico", "B move 0"}},
      {"no drag where none may start",
       {{Press, A}, {Move, Out}, {Release, Out}},
       {"A down 1", "A move 1", "A up 1"},
       false},
      {"no drag with the right button",
       {{Press, A, kRightButton}, {Move, Out, kRightButton}},
       {"A down 2", "A move 2"}},
      {"no drag out of a move without a press",
       {{Move, Out}},
       {}},
      {"the right button clicks nothing",
       {{Press, A, kRightButton}, {Release, A, kRightButton}},
       {"A down 2", "A up 2"}},
      {"a second button goes to the control pressed, which keeps the mouse until the last",
       {{Press, A}, {Press, B, kRightButton}, {Release, B, kRightButton, true}, {Release, A}},
       {"A down 1", "A down 2", "A up 2", "A up 1", "A click"}},
      {"a move without a press goes to the control under the pointer",
       {{Move, A, 0}, {Move, B, 0}},
       {"A move 0", "B move 0"}},
      {"a release without a press runs nothing",
       {{Release, A}},
       {}},
      {"a press let go is a mouse up where the pointer was, and the release after it no click",
       {{Press, A}, {Move, B}, {LetGo, B}, {Release, A}},
       {"A down 1", "A move 1", "A up 1"}},
      {"after a press let go, the next press goes to the control under the pointer",
       {{Press, A}, {LetGo, A}, {Press, B}, {Release, B}},
       {"A down 1", "A up 1", "B down 1", "B up 1", "B click"}},
      {"a double click let go before its release",
       {{Press, A}, {Release, A}, {DoubleClick, A}, {LetGo, A}, {Release, A}},
       {"A down 1", "A up 1", "A click", "A dblclick", "A up 1"}},
      {"two buttons let go: one mouse up of both",
       {{Press, A}, {Press, B, kRightButton}, {LetGo, B}},
       {"A down 1", "A down 2", "A up 3"}},
      {"of two buttons, the one still held is let go",
       {{Press, A}, {Press, A, kRightButton}, {Release, A, kLeftButton, true}, {LetGo, A}},
       {"A down 1", "A down 2", "A up 1", "A click", "A up 2"}},
      {"nothing pressed, nothing let go",
       {{Move, A, 0}, {LetGo, A}},
       {"A move 0"}},
      {"a press dragged out is let go already",
       {{Press, A}, {Move, Out}, {LetGo, Out}},
       {"A down 1", "A up 1", "drag a.ico"}},
  };
  for (const Case& c : cases) {
    log.clear();
    // A new pointer for each case, so that a press left open by one, such as the right-button
    // press that is never released, cannot reach the next. The controls and their handlers are
    // shared.
    forms::Pointer pointer;
    for (const Step& step : c.steps) run(pointer, step, c.mayDragOut);
    // The whole log is compared, so a handler that runs too often or in the wrong order fails the
    // case as surely as one that is missing.
    EXPECT_EQ(log, c.handlers) << c.name;
  }
}

// A modal window opened by a mouse-down handler blocks the window: the view lets go of the
// press from inside that handler. The mouse up waits for the handler to return, and none comes
// when the handler closed the window.
TEST_F(Pointer, APressLetGoWhileItsHandlerRunsEndsOnceTheHandlerHasReturned) {
  struct HandlerCase {
    std::string name;
    bool closesWindow;
    std::vector<std::string> handlers;
  };
  const std::vector<HandlerCase> cases = {
      {"the window stays", false, {"A down begins", "A down ends", "A up 1"}},
      {"the handler closes the window", true, {"A down begins", "A down ends"}},
  };
  for (const HandlerCase& c : cases) {
    log.clear();
    forms::Pointer pointer;
    // Set again on each turn, because it refers to that turn's pointer and case. It takes the
    // place of the logging handler from wire, so "A down 1" does not appear here.
    a.onMouseDown = [&](const forms::MouseEvent&) {
      log.push_back("A down begins");
      // Called while press is still running this handler. The expected "A up 1" comes after "A
      // down ends", which shows that the mouse up is put off and not run nested in here.
      pointer.letGo();
      // Follows letGo on purpose: the mouse up is already waiting by then, and forget has to drop
      // it.
      if (c.closesWindow) pointer.forget();
      log.push_back("A down ends");
    };
    run(pointer, {Does::Press, Where::A}, true);
    // The press has ended by now, so this release adds neither a second mouse up nor a click.
    run(pointer, {Does::Release, Where::A}, true);
    EXPECT_EQ(log, c.handlers) << c.name;
  }
}

TEST_F(Pointer, AFailingHandlerIsReportedAndTheEventsAfterItRun) {
  std::vector<std::string> reported;
  runtime.onFailure = [&reported](const std::string& what) { reported.push_back(what); };
  // One handler throws the forms library's own error and the other a standard exception, so that
  // both kinds are seen to be caught and reported with their text.
  a.onMouseDown = [](const forms::MouseEvent&) { throw forms::Error("no such folder"); };
  a.onMouseUp = [](const forms::MouseEvent&) { throw std::runtime_error("out of range"); };
  forms::Pointer pointer;
  EXPECT_NO_THROW(run(pointer, {Does::Press, Where::A}, true));
  EXPECT_NO_THROW(run(pointer, {Does::Release, Where::A}, true));
  EXPECT_EQ(reported, (std::vector<std::string>{"no such folder", "out of range"}));
  // The replaced handlers log nothing, which leaves the click alone: it runs although both the
  // mouse down and the mouse up before it failed.
  EXPECT_EQ(log, std::vector<std::string>{"A click"});
  EXPECT_NO_THROW(forms::clickControl(a)) << "a gesture from the keyboard runs them the same";
  // The keyboard's click runs the failing mouse down and mouse up once more, adding two reports to
  // the two above.
  EXPECT_EQ(reported.size(), 4u);
}

TEST_F(Pointer, AFailingDragOutOrLetGoIsReportedAndThePointerGoesOn) {
  std::vector<std::string> reported;
  runtime.onFailure = [&reported](const std::string& what) { reported.push_back(what); };
  // The return type is spelled out because a lambda that only throws would otherwise return void,
  // which does not convert to an optional file.
  a.onDragOut = []() -> std::optional<forms::DraggedFile> { throw forms::Error("gone"); };
  b.onMouseUp = [](const forms::MouseEvent&) { throw forms::Error("no up"); };
  forms::Pointer pointer;
  // The failed drag leaves A pressed, so the release outside still reaches it, without a click.
  // B's mouse up then fails during letGo, and the next press going to A shows that B no longer
  // holds the mouse.
  for (const Step& step : std::vector<Step>{{Does::Press, Where::A}, {Does::Move, Where::Out},
                                            {Does::Release, Where::Out}, {Does::Press, Where::B},
                                            {Does::LetGo, Where::B}, {Does::Press, Where::A},
                                            {Does::Release, Where::A}}) {
    EXPECT_NO_THROW(run(pointer, step, true));
  }
  EXPECT_EQ(reported, (std::vector<std::string>{"gone", "no up"}));
  EXPECT_EQ(log, (std::vector<std::string>{"A down 1", "A move 1", "A up 1", "B down 1",
                                           "A down 1", "A up 1", "A click"}))
      << "a drag that failed to start is a move; a press let go with a failing mouse up ends";
}

}  // namespace
