/*
 * Checks the texts made from a day's nutrients: SummarizeDay combines what was eaten with what is
 * recommended, and DayEnergyText and DaySharesText format the result. GroupedWhole is tried on its
 * own. Strings are compared whole, so separators and wording count too.
 */
#include "planner/day_summary.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/energy_values.h"

namespace {

constexpr auto Day = orvanel::test::EnergyValues;

TEST(DaySummary, EnergyAgainstTheTargetAndWhatIsLeft) {
  CNutrients recommended;
  recommended[kEnergy] = 1785;
  const struct {
    int32_t eaten, target;
    const char* text;
  } cases[] = {
      {1463, 1785, "1,463 of 1,785 kcal, 322 left"},
      {1785, 1785, "1,785 of 1,785 kcal, 0 left"},
      {2000, 1785, "2,000 of 1,785 kcal, 215 over"},
      {0, 1785, "0 of 1,785 kcal, 1,785 left"},
      {1463, 0, "1,463 kcal"},  // no target known
  };
  for (const auto& c : cases) {
    recommended[kEnergy] = c.target;
    const SDaySummary s = SummarizeDay(Day(c.eaten, 0, 0, 0), recommended);
    EXPECT_EQ(DayEnergyText(s), c.text);
  }
}

TEST(DaySummary, SharesOfTheCaloriesWholeAndBrief) {
  // 60 g protein, 200 g carbohydrate, 50 g fat of 1,500 kcal: 16 and 30 %, the rest 54 %.
  const SDaySummary s = SummarizeDay(Day(1500, 60, 200, 50), CNutrients());
  // 200 g of carbohydrate at 4 kcal would be 53 % of 1,500; 54 is what 16 and 30 leave of 100.
  EXPECT_EQ(DaySharesText(s, false), "Protein 16 % · Carbohydrate 54 % · Fat 30 % of calories");
  EXPECT_EQ(DaySharesText(s, true), "P 16 % · C 54 % · F 30 %");
  EXPECT_EQ(DaySharesText(SummarizeDay(CNutrients(), CNutrients()), false), "");
}

TEST(DaySummary, ThousandsAreGrouped) {
  // INT_MIN has no positive counterpart in 32 bits, so its sign cannot be split off by negating an
  // int32_t.
  const struct {
    int32_t n;
    const char* text;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1000, "1,000"},
               {-2000, "-2,000"},
               {123456789, "123,456,789"},
               {INT_MIN, "-2,147,483,648"}};
  for (const auto& c : cases) EXPECT_EQ(GroupedWhole(c.n), c.text) << c.n;
}

}  // namespace
