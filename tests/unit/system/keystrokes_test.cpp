/*
 * Checks the steps from a text to keystrokes: a window title becomes a search pattern, UTF-8
 * becomes code points and is turned back, and code points become X keysyms. These are compared
 * with tables of expected values. The last test makes the keystroke sender itself, with no display
 * for it to reach.
 */
#include <gtest/gtest.h>
#include <regex.h>
#include <stdlib.h>

#include "platform/formats/title_pattern.h"
#include "platform/formats/typed_characters.h"
#include "platform/system/keystrokes.h"

namespace {

// Searches as POSIX extended expressions do, anywhere in TEXT, so a pattern that is to match a
// title from end to end must bring its own anchors. A pattern that does not compile is reported as
// a failure here, since the false returned could be just what a case expects.
bool patternMatches(const std::string& pattern, const std::string& text) {
  regex_t compiled;
  if (regcomp(&compiled, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
    ADD_FAILURE() << "does not compile: " << pattern;
    return false;
  }
  const bool matches = regexec(&compiled, text.c_str(), 0, nullptr, 0) == 0;
  regfree(&compiled);
  return matches;
}

TEST(TitlePattern, MatchesTheTitleAndNothingElse) {
  // Characters with a meaning in expressions must stand for themselves: unescaped, "a.b" would
  // match "axb", "C++" would match "CC" and "a|b" would match "a". An empty title matches an empty
  // window name only.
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

TEST(TypedCharacters, OneCodePointPerCharacterAndReplacementForBrokenBytes) {
  // Broken input gives one U+FFFD for each byte, not one for each broken sequence: E6 97 before an
  // x gives two, and F4 90 80 80 gives four. The plain byte after a cut sequence is kept.
  const struct {
    std::string text;
    std::u32string characters;
  } cases[] = {
      {"a+b(c)", U"a+b(c)"},
      {"CAFÉ ÅÄÖ", U"CAFÉ ÅÄÖ"},
      {"Ωmega Ł", U"Ωmega Ł"},
      {"日本語 アイコン", U"日本語 アイコン"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"bad\xff.ico", U"bad\uFFFD.ico"},
      {"\xC3", U"\uFFFD"},                  // cut short at the end
      {"\xE6\x97x", U"\uFFFD\uFFFDx"},    // cut short before a plain byte
      {"\xC0\xAF", U"\uFFFD\uFFFD"},      // an overlong slash
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"", U""},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(platform::typedCharacters(c.text) == c.characters) << c.text;
  }
}

// What was typed is printed back as UTF-8: each length of encoding, at its bounds, and the
// replacement character that stands for broken bytes.
TEST(TypedCharacters, TypedCharactersReadBackAsUtf8) {
  // One byte reaches up to U+007F, two up to U+07FF, three up to U+FFFF and four up to U+10FFFF.
  const std::u32string characters[] = {
      U"a+b(c)",  U"\u007F\u0080",         U"CAFÉ Ωmega Ł", U"\u07FF\u0800",
      U"日本語",   U"\uFFFD\uFFFF\U00010000", U"\U0001F600",   U"\U0010FFFF",
      U"",
  };
  for (const std::u32string& text : characters) {
    const std::string utf8 = platform::utf8Of(text);
    EXPECT_TRUE(platform::typedCharacters(utf8) == text) << utf8;
  }
  // Reading back alone would not notice an error that both directions share, so here the bytes are
  // spelled out.
  EXPECT_EQ(platform::utf8Of(U"CAFÉ 日\U0001F600"), "CAF\xC3\x89 \xE6\x97\xA5\xF0\x9F\x98\x80");
}

// A printable Latin-1 character has its own code as keysym; others have 0x1000000 added, so U+0141
// gives 0x1000141. U+0085 is below U+0100 but a control character, so it takes the second form.
TEST(TypedCharacters, Latin1HasItsOwnKeysymsAndTheRestTheirUnicodeOnes) {
  EXPECT_EQ(platform::keysymOf(U'a'), 0x61u);
  EXPECT_EQ(platform::keysymOf(U'~'), 0x7Eu);
  EXPECT_EQ(platform::keysymOf(U'É'), 0xC9u);
  EXPECT_EQ(platform::keysymOf(U'ÿ'), 0xFFu);
  EXPECT_EQ(platform::keysymOf(U'Ł'), 0x1000141u);
  EXPECT_EQ(platform::keysymOf(U'日'), 0x10065E5u);
  EXPECT_EQ(platform::keysymOf(U'\u0085'), 0x1000085u);
}

TEST(Keystrokes, WithoutADisplayNoWindowIsActivated) {
  const char* saved = getenv("DISPLAY");
  // Copied before unsetenv, after which the pointer from getenv need not hold the value any more.
  // The pointer is then used only to tell whether the variable was set at all.
  const std::string display = saved ? saved : "";
  unsetenv("DISPLAY");
  const auto keystrokes = platform::makeXdoKeystrokes();
  EXPECT_FALSE(keystrokes->activate("Microsoft Visual Basic"));
  EXPECT_EQ(keystrokes->type("abc"), "");
  if (saved) setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace
