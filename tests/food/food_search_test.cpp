/*
 * Checks case-insensitive substring search over food names, given either as "index;name" item
 * texts or as bare names. A table of search, item and expected result drives the item form; the
 * later tests cover searches without text, the leading "!" that inverts a match, and bare names.
 */
#include "food/food_search.h"

#include <gtest/gtest.h>

namespace {

TEST(FoodSearch, MatchesNamesOfItems) {
  struct Case {
    const char* search;
    const char* item;
    bool matches;
  };
  // Blanking keeps the length of the index part: "100;Beef" is searched as four blanks and "Beef",
  // so " beef" is found while "0" and ";" are not. In "5;a;b;c" the later semicolons survive.
  const Case cases[] = {
      {"milk", "0;Milk, human", true},  // case-insensitive
      {"MILK", "0;milk, human", true},
      {"HuMaN", "0;Milk, human", true},
      {"vodka", "0;Milk, human", false},
      {"0", "100;Beef stroganoff", false},  // the index never matches
      {"100", "100;Beef stroganoff", false},
      {";", "100;Beef stroganoff", false},
      {"8", "300;Popcorn, 8 oz", true},  // digits of the name do
      {"0;", "300;Popcorn", false},
      {"!milk", "0;Milk, human", false},  // negated
      {"!milk", "690;Vodka", true},
      {"!0", "100;Beef stroganoff", true},
      {"b;c", "5;a;b;c", true},                // only the first ";" ends the index
      {" beef", "100;Beef stroganoff", true},  // the index reads as blanks
      {"stroganoff!", "100;Beef stroganoff", false},
      {"human", "Milk, human", true},  // no ";": nothing is blanked
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CFoodSearch(c.search).MatchesItem(c.item), c.matches) << c.search << " in " << c.item;
  }
}

TEST(FoodSearch, EmptyOrBareNegationSearchesNothing) {
  for (const char* text : {"", "!"}) {
    CFoodSearch s(text);
    EXPECT_TRUE(s.Empty()) << text;
    // Without text, "!" is not the opposite of "matches everything": both forms list nothing.
    EXPECT_FALSE(s.MatchesItem("0;Milk, human")) << text;
  }
  EXPECT_FALSE(CFoodSearch("!x").Empty());
  EXPECT_TRUE(CFoodSearch("!x").Negated());
  // Only the first "!" negates: "!!" lists names without a "!".
  EXPECT_FALSE(CFoodSearch("!!").MatchesName("a!b"));
  // The second "!" is the text searched for, and "ab" lacks it.
  EXPECT_TRUE(CFoodSearch("!!").MatchesName("ab"));
}

TEST(FoodSearch, PersonalNamesMatchWholeName) {
  EXPECT_TRUE(CFoodSearch("granola").MatchesName("Granola bar"));
  EXPECT_TRUE(CFoodSearch("7").MatchesName("7-grain loaf"));
  EXPECT_FALSE(CFoodSearch("!bar").MatchesName("Granola BAR"));
  EXPECT_FALSE(CFoodSearch("longer than the name").MatchesName("Bar"));
}

}  // namespace
