/*
 * Checks how a day's summed foods are judged against a food pattern and dietary limits. LevelFor
 * picks the pattern level for an energy target, PatternGroupsOf sets the day's groups beside that
 * level and reports the limits too, and GuidelineLimitsOf gives the limits alone, without a level.
 * Group targets come from the chosen level, but shares of energy come from what the day itself
 * holds.
 */
#include "quality/food_groups.h"

#include <gtest/gtest.h>

namespace {

using Id = CNutrientId;

// A target halfway between two levels takes the higher, so 2100 gives 2200; one beyond either end
// takes the end level, so 1000 gives 1600 and 4000 gives 3200.
TEST(FoodPattern, TheLevelNearestTheEnergyTarget) {
  const struct {
    double target, level;
  } cases[] = {{2000, 2000}, {2099, 2000}, {2100, 2200}, {1700, 1800},
               {1500, 1600}, {1000, 1600}, {3200, 3200}, {4000, 3200}};
  const CFoodPattern& pattern = EmbeddedFoodPattern();
  for (const auto& c : cases) {
    ASSERT_NE(pattern.LevelFor(c.target), nullptr);
    EXPECT_EQ(pattern.LevelFor(c.target)->energy, c.level) << c.target;
  }
  const SPatternLevel& l2000 = *pattern.LevelFor(2000);
  EXPECT_EQ(l2000.vegetables, 2.5);
  EXPECT_EQ(l2000.fruits, 2);
  EXPECT_EQ(l2000.proteinFoods, 5.5);
  EXPECT_EQ(l2000.oils, 27);
  // A header without rows leaves no level to choose, so a caller must expect null.
  EXPECT_EQ(CFoodPattern("energy_kcal\tx\n").LevelFor(2000), nullptr);
}

TEST(FoodGroups, TheDayAgainstThePatternAndTheLimits) {
  CNutrientAmounts a;
  for (const auto& [id, v] : std::initializer_list<std::pair<Id, double>>{
           {Id::Of("energy"), 1800},
           {Id::Of("f_total"), 1},
           {Id::Of("v_total"), 1.5},
           {Id::Of("v_legumes"), 0.5},
           {Id::Of("g_total"), 7},
           {Id::Of("g_whole"), 1},
           {Id::Of("g_refined"), 6},
           {Id::Of("pf_total"), 4},
           {Id::Of("pf_legumes"), 2},
           {Id::Of("add_sugars"), 45 / 4.2},             // 45 g, 180 kcal: 10 %, at the limit
           {Id::Of("fatty_acids_total_saturated"), 19},  // 171 kcal: 9.5 %
           {Id::Of("sodium"), 2300},
           {Id::Of("a_drinks"), 1.5}}) {
    a.Set(id, v);
  }
  CNutrientTotals day;
  day.Add(a);
  day.Add(CNutrientAmounts());  // a food typed by hand, no groups known
  // The day holds 1800 kcal but is set against the 2000 level: its 180 kcal of added sugars are
  // 180 / 1800 = 10 %, not 9 %.
  const SPatternGroupReport women =
      PatternGroupsOf(day, *EmbeddedFoodPattern().LevelFor(2000), true);
  EXPECT_EQ(women.patternEnergy, 2000);
  EXPECT_EQ(women.foodsWithoutValues, 1u);
  // Stops the test on a wrong size, before group() uses the enum value as an index.
  ASSERT_EQ(women.groups.size(), static_cast<size_t>(kPatternGroupCount));
  const auto group = [&](EPatternGroup g) { return women.groups[static_cast<size_t>(g)]; };
  EXPECT_EQ(group(EPatternGroup::kVegetables).eaten, 2);  // legumes count
  EXPECT_EQ(group(EPatternGroup::kVegetables).target, 2.5);
  EXPECT_EQ(group(EPatternGroup::kProteinFoods).eaten, 6);
  // Both grain lines have target 3; the kind tells that 1 of whole grains is too little and 6 of
  // refined too much.
  EXPECT_EQ(group(EPatternGroup::kWholeGrains).kind, SPatternGroupLine::EKind::kAtLeast);
  EXPECT_EQ(group(EPatternGroup::kWholeGrains).target, 3);
  EXPECT_EQ(group(EPatternGroup::kRefinedGrains).kind, SPatternGroupLine::EKind::kAtMost);
  EXPECT_EQ(group(EPatternGroup::kRefinedGrains).target, 3);
  EXPECT_EQ(group(EPatternGroup::kOils).unit, ENutrientUnit::kGram);
  const auto limit = [](const SPatternGroupReport& r, EGuidelineLimit l) {
    return r.limits[static_cast<size_t>(l)];
  };
  EXPECT_NEAR(*limit(women, EGuidelineLimit::kAddedSugars).value, 10, 1e-9);
  // Reaching the limit already counts as over: 10 % is, 9.5 % is not.
  EXPECT_TRUE(limit(women, EGuidelineLimit::kAddedSugars).over);
  EXPECT_NEAR(*limit(women, EGuidelineLimit::kSaturatedFat).value, 9.5, 1e-9);
  EXPECT_FALSE(limit(women, EGuidelineLimit::kSaturatedFat).over);
  EXPECT_TRUE(limit(women, EGuidelineLimit::kSodium).over);
  // One and a half drinks: over a woman's one, within a man's two.
  EXPECT_TRUE(limit(women, EGuidelineLimit::kAlcohol).over);
  const auto men = GuidelineLimitsOf(day, false);
  EXPECT_EQ(men[static_cast<size_t>(EGuidelineLimit::kAlcohol)].most, 2);
  EXPECT_FALSE(men[static_cast<size_t>(EGuidelineLimit::kAlcohol)].over);
  // No energy: no share of it.
  const auto empty = GuidelineLimitsOf(CNutrientTotals(), true);
  // A share without energy is absent, not 0, and does not count as over.
  EXPECT_FALSE(empty[0].value);
  EXPECT_FALSE(empty[0].over);
  EXPECT_EQ(empty[2].value, 0);
}

}  // namespace
