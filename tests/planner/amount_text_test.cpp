/*
 * Checks how a typed amount with an optional unit becomes grams, using the serving weight and the
 * portions of one food. The expected grams are whole numbers with the fraction cut off, and a text
 * that gives no amount yields an empty optional.
 */
#include "planner/amount_text.h"

#include <gtest/gtest.h>

#include "app/session.h"

namespace {

// A cheese-like food: a serving of 21 g and portions as the food table writes them.
const CAmountText kCheese(21, ParsePortionField("1 slice=21|1 cup, shredded=113|1/2 cup=60|"
                                                "1 fl oz=30.5|1 cubic inch=17"));

TEST(AmountText, ReadsEveryUnitIntoGrams) {
  struct Case {
    const char* text;
    uint32_t grams;
  };
  // A bare number counts servings: 1.5 x 21 is 31.5 and gives 31. "1/2 cup=60" makes a cup 120 g,
  // so 1.5 cups are 180, while "cup, shredded" stays a unit of its own. The fraction of a
  // portion's weight is kept until the end: 2 x 30.5 gives 61.
  const Case cases[] = {
      {"2", 42},
      {"1.5", 31},
      {".5 servings", 10},
      {"1 serving", 21},
      {"150 g", 150},
      {"150g", 150},
      {"246g", 246},
      {"7 grams", 7},
      {"5 oz", 141},
      {"5 OZ.", 141},
      {"1 ounce", 28},
      {"2 slice", 42},
      {"2 slices", 42},
      {"1.5 cup", 180},
      {"1 cup, shredded", 113},
      {"3 cups", 360},
      {"1/2 cup", 60},
      {"2 fl oz", 61},
      {"  3 cubic inch ", 51},
      {"2 cubic inches", 34},
      {"10000 g", 10000},
      {"0.5 g", 0},
  };
  for (const Case& c : cases) {
    const std::optional<uint32_t> grams = kCheese.Grams(c.text);
    // A 0 in the table means that the text is refused; half a gram would be cut to nothing.
    if (c.grams == 0) {
      EXPECT_FALSE(grams) << '"' << c.text << '"';
    } else {
      EXPECT_EQ(grams, c.grams) << '"' << c.text << '"';
    }
  }
}

TEST(AmountText, RefusesWhatIsNoAmountOfTheFood) {
  // A unit has to be complete, so "5 fl" and "2 chopped" do not match, and a unit without a number
  // is no amount either.
  for (const char* text : {"", "abc", "0", "-5", "0 g", "2 spoons", "g", "1..5 g", "1/0 cup",
                           "2 lb", "cup", ". cup", "2 chopped", "5 fl"})
    EXPECT_FALSE(kCheese.Read(text)) << '"' << text << '"';
  // A food without portions knows grams, ounces and servings alone.
  const CAmountText plain(28, {});
  EXPECT_FALSE(plain.Read("1 cup"));
  EXPECT_EQ(plain.Grams("2"), 56u);
  EXPECT_EQ(plain.UnitNames(), "g; oz; servings");
  // The food's portions follow the three fixed units in the order of its table, without their
  // counts: "1/2 cup" is listed as "cup".
  EXPECT_EQ(kCheese.UnitNames(), "g; oz; servings; slice; cup, shredded; cup; fl oz; cubic inch");
}

TEST(AmountText, BuiltInFoodsUseTheirPortions) {
  const CAmountText milk =
      CAmountText::OfFood(RunningSession().PersonalFoods(), 1);  // 1 cup = 244 g, its serving
  EXPECT_EQ(milk.Grams("2 cups"), 488u);
  // The serving and the cup of this food both weigh 244 g, so the bare number agrees with the line
  // above.
  EXPECT_EQ(milk.Grams("2"), 488u);
  EXPECT_EQ(milk.Grams("1 individual school container"), 244u);
  EXPECT_FALSE(milk.Read("1 slice"));
}

}  // namespace
