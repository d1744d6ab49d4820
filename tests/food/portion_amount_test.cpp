/*
 * Checks the text that shows an amount of food, either as a multiple of the food's portion with
 * the grams in brackets or in grams alone, and the plural of the measure it uses.
 */
#include "food/portion_amount.h"

#include <gtest/gtest.h>

namespace {

// The multiple is grams over portion weight: 366 / 244 = 1.5 is shown, 30 / 244 = 0.12 is not. The
// plural starts above one, so 0.5 stays "cup", and it changes the measure itself, not the words
// after a comma or bracket.
TEST(PortionAmount, InTheFoodsOwnPortionWhenItComesOutEvenElseInGrams) {
  struct Case {
    SFoodPortion portion;
    uint32_t grams;
    const char* text;
  };
  const Case cases[] = {
      {{"1 glass", 145}, 290, "2 glasses (290 g)"},
      {{"1 glass", 145}, 145, "1 glass (145 g)"},
      {{"1 cup", 244}, 30, "30 g"},  // an eighth of a cup is said in grams
      {{"1 cup", 244}, 122, "0.5 cup (122 g)"},
      {{"1 cup", 244}, 366, "1.5 cups (366 g)"},
      {{"1 cup", 300}, 99, "0.33 cup (99 g)"},  // the quick amount .33 truncates to 99 g
      {{"1 cup", 300}, 200, "0.67 cup (200 g)"},
      {{"1 fl oz", 30.5}, 61, "2 fl oz (61 g)"},
      {{"1 medium", 182}, 364, "2 medium (364 g)"},
      {{"1 patty", 90}, 270, "3 patties (270 g)"},
      {{"1 can (12 fl oz)", 372}, 744, "2 cans (12 fl oz) (744 g)"},
      {{"1 cup, cooked, diced", 140}, 280, "2 cups, cooked, diced (280 g)"},
      {{"1 half", 60}, 120, "2 halves (120 g)"},
      {{"1 serving", 278}, 556, "2 servings (556 g)"},
      // A portion not of one: itself only, else grams.
      {{"4 crackers", 14}, 14, "4 crackers (14 g)"},
      {{"4 crackers", 14}, 28, "28 g"},
      {{"juice of 1 lemon", 48}, 48, "juice of 1 lemon (48 g)"},
      {{"1 cup", 0}, 50, "50 g"},  // a portion of no weight
  };
  for (const Case& c : cases)
    EXPECT_EQ(PortionAmountText(c.portion, c.grams), c.text) << c.portion.text << " " << c.grams;
}

// Units such as "oz" and words already in the plural stay as they are. A "y" after a vowel just
// takes an "s", as in "trays".
TEST(PortionAmount, PluralOfAMeasure) {
  const std::pair<const char*, const char*> cases[] = {
      {"glass", "glasses"}, {"cup", "cups"},      {"patty", "patties"}, {"tray", "trays"},
      {"pouch", "pouches"}, {"tbsp", "tbsp"},     {"oz", "oz"},         {"Medium", "Medium"},
      {"loaf", "loaves"},   {"slices", "slices"}, {"2%", "2%"}};
  for (const auto& [one, many] : cases) EXPECT_EQ(PluralOfMeasure(one), many) << one;
}

}  // namespace
