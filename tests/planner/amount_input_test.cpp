/*
 * Pins down how the planner's amount field, its quick amount menus and its serving texts turn into
 * grams and back. The field reads a short text and falls back to 100 g, while a menu command is
 * first looked up as a quick amount and then applied to a serving weight.
 */
#include "planner/amount_input.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "planner/planner_fixtures.h"
#include "support/food_indexes.h"

using orvanel::test::kHumanMilk;
using orvanel::test::PersonalFood;

namespace {

TEST(AmountInput, AmountFieldReadsFourCharacters) {
  struct Case {
    const char* text;
    uint16_t grams;
  };
  // Only the first four characters count, so "12345" gives 1234 and "10000" gives 1000. Reading
  // stops at the first character that is no digit, and a result that is not above zero becomes
  // 100.
  const Case cases[] = {
      {"0", 100},    {"-5", 100}, {"abc", 100},   {"12345", 1234}, {"150g", 150},
      {"246g", 246}, {"", 100},   {"9999", 9999}, {"10000", 1000}, {"  7", 7},
      {"-0", 100},   {"+42", 42}, {"1", 1},       {"5 0", 5},      {"0050", 50},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseAmountField(c.text), c.grams) << '"' << c.text << '"';
  EXPECT_EQ(AmountFieldText(246), "246g");
}

TEST(AmountInput, QuickAmountsRoundAsTheMenusPromise) {
  // An unknown command is reported and then counts as 0 grams, so the remaining checks still run.
  auto grams = [](int command, uint16_t serving) {
    auto a = QuickAmountOfCommand(command);
    EXPECT_TRUE(a.has_value()) << command;
    return a ? QuickAmountGrams(*a, serving) : 0u;
  };
  EXPECT_EQ(grams(32798, 300), 99u);  // .33 of 300 g
  EXPECT_EQ(grams(32795, 5), 1u);     // .1 of 5 g is 0.5: never 0
  EXPECT_EQ(grams(32795, 9), 1u);
  EXPECT_EQ(grams(32795, 10), 1u);
  EXPECT_EQ(grams(32797, 246), 61u);   // .25: 61.5 truncated
  EXPECT_EQ(grams(32802, 246), 369u);  // 1.5
  EXPECT_EQ(grams(32806, 2500), 12500u);
  // Ounces and grams do not depend on the serving, so 0 is passed. Ounces are cut after
  // multiplying: 4 oz is 113.4 g and gives 113, not 4 x 28 = 112.
  EXPECT_EQ(grams(32815, 0), 28u);  // 1 oz.
  EXPECT_EQ(grams(32818, 0), 113u);
  EXPECT_EQ(grams(32822, 0), 226u);  // 8 oz.
  EXPECT_EQ(grams(32825, 0), 10u);
  EXPECT_EQ(grams(32834, 0), 500u);
  // These two ids lie directly behind the serving multiples and behind the ounces, so they catch a
  // range that is one too long.
  EXPECT_FALSE(QuickAmountOfCommand(32807));
  EXPECT_FALSE(QuickAmountOfCommand(32823));
  // More than four digits reach the entry cut by the amount field.
  EXPECT_EQ(ParseAmountField(AmountFieldText(12500 % 65536)), 1250);
}

TEST(AmountInput, MenusHoldTheirItemsInOrder) {
  std::string labels;
  for (const SQuickAmount& a : kServingMultiples) labels += QuickAmountLabel(a) + " ";
  EXPECT_EQ(labels, ".1 .2 .25 .33 .5 .75 1 1.5 2 3 4 5 ");
  EXPECT_EQ(QuickAmountLabel(kOunceAmounts[0]), "1 oz.");
  EXPECT_EQ(QuickAmountLabel(kOunceAmounts[7]), "8 oz.");
  EXPECT_EQ(QuickAmountLabel(kGramAmounts[0]), "10 g");
  EXPECT_EQ(QuickAmountLabel(kGramAmounts[9]), "500 g");
}

TEST(AmountInput, ServingTexts) {
  orvanel::test::CPersonalFile file(orvanel::test::PersonalLine("Bar", {28, 120}));
  // The serving of food 0 weighs 246 g, so 369 g are 1.5 of them. Index 691 below reaches the
  // personal food, where 56 g are two servings of 28 g.
  EXPECT_EQ(ServingsText(RunningSession().PersonalFoods(), 0, 246), "1.0 units");
  EXPECT_EQ(ServingsText(RunningSession().PersonalFoods(), 0, 369), "1.5 units");
  EXPECT_EQ(ServingsText(RunningSession().PersonalFoods(), 691, 56), "2.0 units");
  EXPECT_EQ(ServingWeightOf(RunningSession().PersonalFoods(), kHumanMilk), 246);
  EXPECT_EQ(ServingWeightOf(RunningSession().PersonalFoods(), PersonalFood(0)), 28);
}

}  // namespace
