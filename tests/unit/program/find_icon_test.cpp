/*
 * Checks the search for an icon by the start of its file name, and the timing that joins typed
 * letters into such a start.
 */
#include "browser/find_icon.h"

#include <gtest/gtest.h>

#include "forms/typed_start.h"

namespace {

TEST(findIcon, FirstIconInListingOrderWhoseNameStartsSo) {
  // Entry 0 is never used; the listing's order is not sorted.
  const std::vector<std::string> files = {"",          "/f/Zeta.ico", "/f/apple.ico",
                                          "/f/ape.ico", "/f/é.ico",   "/f/sun.ico"};
  const struct {
    std::string start;
    int count;
    // An index into files, 0 when no name fits. With count 4 the search ends before "/f/sun.ico"
    // at index 5, so "s" finds nothing; "f" fails because the folder is not compared.
    int found;
  } cases[] = {
      {"a", 5, 2},      {"AP", 5, 2},  {"ape", 5, 3},  {"z", 5, 1},  {"zeta.ico", 5, 1},
      {"zeta.icox", 5, 0}, {"q", 5, 0}, {"é", 5, 4},   {"É", 5, 0},  {"s", 4, 0},
      {"s", 5, 5},      {"f", 5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(varnelo::firstIconStartingWith(files, c.count, c.start), c.found)
        << "'" << c.start << "' among " << c.count;
  }
}

TEST(TypedStart, LettersWithinASecondMakeOneStart) {
  forms::TypedStart typed;
  EXPECT_EQ(typed.with('s', 5000), "s");
  typed.keep("s", 5000);
  // Exactly 1000 after the last kept time still joins; 1001 starts anew.
  EXPECT_EQ(typed.with('u', 6000), "su");
  typed.keep("su", 6000);
  EXPECT_EQ(typed.with('n', 7001), "n") << "after a pause of more than a second";
  // Still cut from the kept "su", as the "n" was never kept.
  EXPECT_EQ(typed.shortened(), "s");
  typed.keep("", 7100);
  EXPECT_EQ(typed.shortened(), "");
  EXPECT_EQ(typed.with('a', 7200), "a") << "after the start was emptied";
}

}  // namespace
