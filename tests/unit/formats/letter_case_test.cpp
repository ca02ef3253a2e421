#include <gtest/gtest.h>

#include <clocale>

#include "platform/formats/letter_case.h"
#include "scoped_locale.h"

namespace {

// In the C locale, as a user's may be, capitals beyond ASCII still come.
TEST(LetterCase, CapitalisesEveryLetterThatHasACapital) {
  const struct {
    std::string text, upper;
  } cases[] = {
      {"sun.ico", "SUN.ICO"},
      {"café ñ.ico", "CAFÉ Ñ.ICO"},
      {"Ärger über öl.ico", "ÄRGER ÜBER ÖL.ICO"},
      {"αβγ.ico", "ΑΒΓ.ICO"},
      {"ёжик.ico", "ЁЖИК.ICO"},
      {"ÿ.ico", "Ÿ.ICO"},                       // two bytes become two other bytes
      {"ı.ico", "I.ICO"},                       // two bytes become one
      {"アイコン 1+2(3).ico", "アイコン 1+2(3).ICO"},  // no case, digits, signs: kept
      {"ÀÉ.ICO", "ÀÉ.ICO"},
      {"", ""},
  };
  std::string previous = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "C");
  for (const auto& c : cases) EXPECT_EQ(platform::upperCase(c.text), c.upper) << c.text;
  std::setlocale(LC_CTYPE, previous.c_str());
}

TEST(LetterCase, KeepsBytesThatAreNotUtf8) {
  const struct {
    std::string text, upper;
  } cases[] = {
      {"a\xe9" "b.ico", "A\xe9" "B.ICO"},     // a Latin-1 é on its own
      {"x\xc3", "X\xc3"},                     // a character cut off at the end
      {"\xff\xfe" "é", "\xff\xfe" "É"},
      {std::string("a\0b", 3), std::string("A\0B", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::upperCase(c.text), c.upper);
}

class LetterCaseInLocale : public testing::TestWithParam<const char*> {};

// Under the user's language the cases come out as under any other: the Turkish dotted and
// dotless i are letters of their own, never the capital or small form of an ASCII one.
TEST_P(LetterCaseInLocale, IsTheSameUnderEveryLocale) {
  const ScopedLocale locale(GetParam());
  if (!locale.installed()) GTEST_SKIP() << locale.whyMissing();
  EXPECT_EQ(platform::upperCase("icon ı ï.ico"), "ICON I Ï.ICO");
  EXPECT_EQ(platform::lowerAscii("İI.ICO ÄB"), "İi.ico Äb");
  EXPECT_TRUE(platform::equalIgnoringAsciiCase("VARNELO", "varnelo"));
  EXPECT_FALSE(platform::equalIgnoringAsciiCase("İ", "i"));
  EXPECT_FALSE(platform::equalIgnoringAsciiCase("ı", "I"));
  EXPECT_TRUE(platform::lessIgnoringAsciiCase("Icons", "images"));
  EXPECT_TRUE(platform::lessIgnoringAsciiCase("iz", "İzmir"));
  const struct {
    const char* name;
    bool matches;
  } names[] = {{"A.ICO", true},  {"C.Ico", true},   {"b.ico", true},  {"d.iCO", true},
               {"E.ıco", false}, {"F.İCO", false}, {"ico", false},  {"x.ico.bak", false}};
  for (const auto& name : names) {
    EXPECT_EQ(platform::matchesIgnoringAsciiCase("*.ico", name.name), name.matches) << name.name;
    EXPECT_EQ(platform::matchesIgnoringAsciiCase("*.ICO", name.name), name.matches) << name.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, LetterCaseInLocale, userLocales(), localeTestName);

}  // namespace
