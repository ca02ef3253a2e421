/*
 * Plays short sequences of key events into KeyPresses and checks which presses count as fresh.
 * Each Case holds Steps built by press, release and focusLost, and the loop feeds them in order to
 * one tracker, because the answer to a press depends on the events before it. Only presses return
 * something to compare; releases and focus losses show their effect in a later press.
 */
#include "forms/key_presses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One event of a row: a press (expecting whether it is fresh), a release, or the focus leaving.
struct Step {
  enum { Press, Release, FocusLost } what;
  int key = 0;
  std::uint64_t time = 0;
  bool repeat = false;
  bool fresh = false;
};

struct Case {
  std::string name;
  std::vector<Step> steps;
};

constexpr int kReturn = 36;
constexpr int kSpace = 65;

// The expected answer comes before the repeat flag here, the reverse of the order in Step.
Step press(int key, std::uint64_t time, bool fresh, bool repeat = false) {
  return {Step::Press, key, time, repeat, fresh};
}
Step release(int key, std::uint64_t time) { return {Step::Release, key, time}; }
Step focusLost() { return {Step::FocusLost}; }

TEST(KeyPresses, OnlyFreshPressesRunTheirGesture) {
  // A release and a press with the same time count as a held key repeating: the press at 500 is
  // not fresh, while the one at 900, after the release at 700, is. Time 0 is the exception, since
  // it stands for no time, so equal zeros leave the press fresh. A press flagged as repeating is
  // not fresh even after forget() has dropped the held keys.
  const std::vector<Case> cases = {
      {"a press and its release, twice", {press(kReturn, 10, true), release(kReturn, 20),
                                           press(kReturn, 30, true), release(kReturn, 40)}},
      {"a held key flagged as repeating",
       {press(kReturn, 10, true), press(kReturn, 500, false, true),
        press(kReturn, 540, false, true), release(kReturn, 600)}},
      {"a repeat given as a release and a press at one moment",
       {press(kReturn, 10, true), release(kReturn, 500), press(kReturn, 500, false),
        release(kReturn, 540), press(kReturn, 540, false), release(kReturn, 700),
        press(kReturn, 900, true)}},
      {"presses sent without their release", {press(kReturn, 0, true), press(kReturn, 0, false),
                                              release(kReturn, 0), press(kReturn, 0, true)}},
      {"sent presses and releases carry no time, each pair is fresh",
       {press(kReturn, 0, true), release(kReturn, 0), press(kReturn, 0, true),
        release(kReturn, 0)}},
      {"another key is a key of its own",
       {press(kReturn, 10, true), press(kSpace, 20, true), press(kReturn, 30, false)}},
      {"a release that went to another program is forgotten with the focus",
       {press(kReturn, 10, true), focusLost(), press(kReturn, 900, true)}},
      {"a repeat reaching the program after the focus came back",
       {press(kReturn, 10, true), focusLost(), press(kReturn, 600, false, true)}},
  };
  for (const Case& c : cases) {
    // A new tracker for each case, so a key left down at the end of one, as in "another key",
    // cannot affect the next.
    forms::KeyPresses presses;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      switch (step.what) {
        case Step::Press:
          EXPECT_EQ(presses.press(step.key, step.time, step.repeat), step.fresh)
              << c.name << ", step " << i;
          break;
        case Step::Release:
          presses.release(step.key, step.time);
          break;
        case Step::FocusLost:
          presses.forget();
          break;
      }
    }
  }
}

}  // namespace
