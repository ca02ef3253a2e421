/*
 * Matches the patterns made from window titles against window names through the POSIX regex
 * functions, then checks that without a display no window is activated.
 */
#include <gtest/gtest.h>
#include <regex.h>
#include <stdlib.h>

#include "platform/formats/title_pattern.h"
#include "platform/system/keystrokes.h"

namespace {

bool patternMatches(const std::string& pattern, const std::string& text) {
  regex_t compiled;
  if (regcomp(&compiled, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
    // Reported as a failure of its own, because false alone would satisfy the cases that expect no
    // match.
    ADD_FAILURE() << "does not compile: " << pattern;
    return false;
  }
  // regexec accepts a match anywhere in the text, so the pattern has to anchor both ends itself:
  // "Project1 - Microsoft Visual Basic" contains the title and must still give false.
  const bool matches = regexec(&compiled, text.c_str(), 0, nullptr, 0) == 0;
  regfree(&compiled);
  return matches;
}

TEST(TitlePattern, MatchesTheTitleAndNothingElse) {
  const struct {
    std::string title, window;
    bool matches;
  } cases[] = {
      {"Microsoft Visual Basic", "Microsoft Visual Basic", true},
      {"Microsoft Visual Basic", "Microsoft Visual Basic [run]", false},
      {"Microsoft Visual Basic", "Project1 - Microsoft Visual Basic", false},
      {"a.b", "axb", false},
      {"C++ (x86) [debug] {1} a|b ^$ ? * \\", "C++ (x86) [debug] {1} a|b ^$ ? * \\", true},
      {"C++", "CC", false},
      {"a|b", "a", false},
      {"(", "(", true},
      {"Größe – ×", "Größe – ×", true},
      {"Größe (1)", "Größe 1", false},
      {"", "", true},
      {"", "x", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(patternMatches(platform::titleSearchPattern(c.title), c.window), c.matches)
        << c.title << " / " << c.window;
  }
}

TEST(Keystrokes, WithoutADisplayNoWindowIsActivated) {
  const char* saved = getenv("DISPLAY");
  // Copied before unsetenv, since the pointer from getenv need not stay valid; afterwards saved
  // only tells whether the variable was set.
  const std::string display = saved ? saved : "";
  unsetenv("DISPLAY");
  const auto keystrokes = platform::makeXdoKeystrokes();
  EXPECT_FALSE(keystrokes->activate("Microsoft Visual Basic"));
  keystrokes->type("abc");
  if (saved) setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace
