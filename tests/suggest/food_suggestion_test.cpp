#include "suggest/food_suggestion.h"

#include <gtest/gtest.h>

#include <set>

#include "app/session.h"
#include "calc/intake_preference.h"
#include "calc/recommended_intake.h"
#include "day/day.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "suggest/suggest_foods.h"
#include "support/food_indexes.h"

using orvanel::test::kBaconGrease;
using orvanel::test::kPopcorn;
using orvanel::test::kWholeMilk;

namespace {

// A hand-made food: serving grams and amounts per serving of the named nutrients.
SSuggestFood Food(uint32_t key, uint16_t serving, std::initializer_list<std::pair<int, double>> per,
                  bool favorite = false) {
  SSuggestFood f;
  f.key = key;
  f.servingGrams = serving;
  f.favorite = favorite;
  for (auto [n, v] : per) f.perGram[n] = v / serving;
  return f;
}

// Ranges wide open but for the nutrients a case sets.
SSuggestRequest Request() {
  SSuggestRequest r;
  for (int n = 1; n < kNutrientCount; ++n) {
    r.low[n] = 0;
    r.high[n] = 100000;
  }
  return r;
}

std::vector<std::pair<uint32_t, int>> Chosen(const SSuggestRequest& r, const SSuggestion& s) {
  std::vector<std::pair<uint32_t, int>> out;
  for (const SSuggestedFood& f : s.foods) out.push_back({r.foods[f.food].key, f.quarters});
  return out;
}

using V = std::vector<std::pair<uint32_t, int>>;

TEST(SuggestFoods, SmallSetsGetTheirKnownOptimum) {
  {  // One food can close the gap at two servings; the others cannot or break a limit.
    SSuggestRequest r = Request();
    r.dayTotal[kFiber] = 10;
    r.low[kFiber] = 28;
    r.high[kEnergy] = 1000;
    r.dayTotal[kEnergy] = 500;
    r.foods = {Food(1, 50, {{kFiber, 10}, {kEnergy, 100}}), Food(2, 100, {{kFiber, 5}}),
               Food(3, 100, {{kFiber, 30}, {kEnergy, 900}})};
    const SSuggestion s = SuggestFoods(r);
    ASSERT_TRUE(s.solved);
    EXPECT_TRUE(s.optimal);
    EXPECT_EQ(Chosen(r, s), (V{{1, 8}}));
    EXPECT_EQ(s.foods[0].grams, 100);
    EXPECT_EQ(s.total[kFiber], 30);
    EXPECT_TRUE(s.unmet.empty());
    EXPECT_EQ(s.shortBefore, std::vector<int>{kFiber});
  }
  {  // Two short nutrients: one food that carries both beats two that carry one each.
    SSuggestRequest r = Request();
    r.low[kFiber] = 10;
    r.low[kCalcium] = 300;
    r.foods = {Food(1, 100, {{kFiber, 12}}), Food(2, 100, {{kCalcium, 400}}),
               Food(3, 100, {{kFiber, 6}, {kCalcium, 200}})};
    const SSuggestion s = SuggestFoods(r);
    EXPECT_EQ(Chosen(r, s), (V{{3, 8}}));
    EXPECT_TRUE(s.unmet.empty());
  }
  {  // With favourites preferred, a favourite wins a tie it would otherwise lose on amount.
    SSuggestRequest r = Request();
    r.low[kProtein] = 20;
    r.foods = {Food(1, 100, {{kProtein, 40}}), Food(2, 100, {{kProtein, 25}}, true)};
    EXPECT_EQ(Chosen(r, SuggestFoods(r)), (V{{1, 3}}));
    r.preferFavorites = true;
    EXPECT_EQ(Chosen(r, SuggestFoods(r)), (V{{2, 4}}));
  }
}

TEST(SuggestFoods, WhatCannotBeMetIsNamedWithTheBestFound) {
  SSuggestRequest r = Request();
  r.low[kFiber] = 10;
  r.low[kCalcium] = 500;
  r.dayTotal[kSodium] = 2400;
  r.high[kSodium] = 2400;  // no room left for sodium
  r.foods = {Food(1, 100, {{kCalcium, 600}, {kSodium, 300}}), Food(2, 100, {{kFiber, 15}})};
  const SSuggestion s = SuggestFoods(r);
  ASSERT_TRUE(s.solved);
  EXPECT_EQ(Chosen(r, s), (V{{2, 3}}));  // fiber closed, calcium only through sodium
  EXPECT_EQ(s.unmet, std::vector<int>{kCalcium});
  EXPECT_EQ(s.total[kSodium], 2400);

  r.foods.pop_back();  // nothing at all can be added
  const SSuggestion none = SuggestFoods(r);
  EXPECT_TRUE(none.foods.empty());
  EXPECT_EQ(none.unmet, (std::vector<int>{kFiber, kCalcium}));
}

// A search stopped at once (a slow or loaded machine) still answers with foods that keep
// every limit: the greedy start the search begins from.
TEST(SuggestFoods, AStoppedSearchStillAnswers) {
  SSuggestRequest r = Request();
  r.low[kFiber] = 25;
  r.low[kCalcium] = 900;
  r.dayTotal[kSodium] = 2000;
  r.high[kSodium] = 2400;
  r.foods = {Food(1, 100, {{kFiber, 6}, {kSodium, 300}}), Food(2, 100, {{kCalcium, 300}}),
             Food(3, 100, {{kFiber, 4}, {kCalcium, 100}})};
  r.nodeLimit = 1;
  r.timeLimit = std::chrono::milliseconds(1);
  std::atomic<bool> cancel{true};
  r.cancel = &cancel;
  const SSuggestion s = SuggestFoods(r);
  ASSERT_TRUE(s.solved);
  EXPECT_FALSE(s.foods.empty());
  EXPECT_LE(s.total[kSodium], 2400);
  for (int n : {kFiber, kCalcium})
    if (std::find(s.unmet.begin(), s.unmet.end(), n) == s.unmet.end())
      EXPECT_GE(s.total[n], r.low[n]) << n;
}

TEST(SuggestFoods, ADayInRangeNeedsNothing) {
  SSuggestRequest r = Request();
  r.foods = {Food(1, 100, {{kFiber, 10}})};
  const SSuggestion s = SuggestFoods(r);
  EXPECT_TRUE(s.solved);
  EXPECT_TRUE(s.foods.empty());
  EXPECT_TRUE(s.shortBefore.empty());
}

// Over the whole built-in table and a real day: the suggestion, added as day entries, brings
// every short nutrient it claims into range and takes no limit nutrient over its limit.
TEST(SuggestFoods, AnAppliedSuggestionKeepsItsPromise) {
  CNutrients low, high;
  SuggestIntakeRanges(ComputeRecommendedIntake(40, 180, 5), &low, &high);
  CDay day;
  day.Meal(0).Append(CFood(kWholeMilk, 244));  // whole milk
  day.Meal(2).Append(CFood(kPopcorn, 0));
  day.Meal(4).Append(CFood(kBaconGrease, 0));
  SSuggestRequest r;
  r.dayTotal = day.Totals(RunningSession().PersonalFoods());
  r.low = low;
  r.high = high;
  r.amountOf = SuggestedEntryAmounts(RunningSession().PersonalFoods());
  r.timeLimit = std::chrono::milliseconds(2000);
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f)
    r.foods.push_back(SuggestFoodOf(RunningSession().PersonalFoods(), f));
  const SSuggestion s = SuggestFoods(r);
  ASSERT_TRUE(s.solved);
  ASSERT_FALSE(s.shortBefore.empty());
  for (const SSuggestedFood& f : s.foods) {
    EXPECT_GE(f.quarters, 1);
    EXPECT_LE(f.grams, 600) << r.foods[f.food].key;
    day.Meal(5).Append(CFood(static_cast<uint16_t>(r.foods[f.food].key), f.grams));
  }
  const CNutrients after = day.Totals(RunningSession().PersonalFoods());
  EXPECT_EQ(after, s.total);
  for (int n : s.shortBefore) {
    if (std::find(s.unmet.begin(), s.unmet.end(), n) != s.unmet.end()) continue;
    EXPECT_GE(after[n], low[n]) << "nutrient " << n;
  }
  for (int n : kSuggestLimitNutrients)
    EXPECT_LE(after[n], std::max(high[n], r.dayTotal[n])) << "nutrient " << n;
}

}  // namespace

namespace {

// The built-in food of this name (the test fails when there is none).
uint16_t BuiltIn(const std::string& name) {
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f)
    if (BuiltInFoodListName(f) == name) return f;
  ADD_FAILURE() << "no built-in food " << name;
  return 0;
}

SSuggestRequest DayRequest(const CDay& day) {
  CPersonalFoods& personal = RunningSession().PersonalFoods();
  SSuggestRequest r;
  SuggestIntakeRanges(ComputeRecommendedIntake(40, 180, 5), &r.low, &r.high);
  r.dayTotal = day.Totals(personal);
  r.amountOf = SuggestedEntryAmounts(personal);
  r.timeLimit = std::chrono::milliseconds(2000);
  for (int m = 0; m < kMealCount; ++m) {
    const std::vector<SSuggestEntry> e = SuggestEntriesOf(personal, day.Meal(m).Entries());
    r.entries.insert(r.entries.end(), e.begin(), e.end());
  }
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f) r.foods.push_back(SuggestFoodOf(personal, f));
  return r;
}

TEST(SuggestFoods, FillersAreKnownByTheirCodeOrTheirSpoonfulServing) {
  struct {
    const char* food;
    bool filler;
  } cases[] = {{"Vodka", true},
               {"Wine, red", true},
               {"Liqueur", true},
               {"Cola", true},
               {"Lemonade", true},
               {"Olive oil", true},
               {"Mayonnaise", true},
               {"Ketchup", true},
               {"Soy sauce", true},
               {"Milk chocolate candy bar", true},
               {"Cranberry sauce", true},
               {"Milk, whole (3.25%)", false},
               {"Banana, raw", false},
               {"Coffee, brewed", false},
               {"Tea, black, brewed", false},
               {"Sparkling water, unsweetened", false},
               {"Lentils, cooked", false}};
  for (const auto& c : cases) {
    const SSuggestFood f = SuggestFoodOf(RunningSession().PersonalFoods(), BuiltIn(c.food));
    EXPECT_EQ(f.filler, c.filler) << c.food;
  }
  // A food of no code (a personal food typed by hand) by its serving alone.
  EXPECT_TRUE(IsFillerFood(0, 15));
  EXPECT_FALSE(IsFillerFood(0, 120));
}

// The suggestions of a whole day are food: no filler, a quarter to two servings of each, one
// food of a group, and no limit taken over.
TEST(SuggestFoods, ADayIsFilledWithFoodInOrdinaryAmountsOverSeveralGroups) {
  CDay day;
  day.Meal(0).Append(CFood(BuiltIn("Coffee, brewed"), 240));
  const SSuggestRequest r = DayRequest(day);
  const SSuggestion s = SuggestFoods(r);
  ASSERT_TRUE(s.solved);
  ASSERT_GE(s.foods.size(), 3u);
  std::set<int> groups;
  for (const SSuggestedFood& f : s.foods) {
    const SSuggestFood& food = r.foods[f.food];
    EXPECT_FALSE(food.filler) << food.key;
    EXPECT_GE(f.quarters, 1);
    EXPECT_LE(f.quarters, 8) << food.key;
    EXPECT_TRUE(groups.insert(food.group).second) << "two foods of group " << food.group;
  }
  for (int n : kSuggestLimitNutrients) EXPECT_LE(s.total[n], r.high[n]) << n;
  EXPECT_EQ(s.why.size(), s.unmet.size());
}

// An energy target below the range's high caps what the suggestions add.
TEST(SuggestFoods, TheEnergyTargetOfALossGoalIsNeverPassed) {
  CDay day;
  day.Meal(0).Append(CFood(BuiltIn("Banana, raw"), 118));
  SSuggestRequest r = DayRequest(day);
  CapEnergyAtTarget(&r, 900);
  EXPECT_EQ(r.high[kEnergy], 900);
  EXPECT_LE(r.low[kEnergy], 900);
  const SSuggestion s = SuggestFoods(r);
  ASSERT_TRUE(s.solved);
  EXPECT_LE(s.total[kEnergy], 900);
  // Energy short of its (capped) range is said to meet the limits, not left without a word.
  for (const SUnmet& u : s.why) EXPECT_NE(u.reason, EUnmetReason::kNoFood) << u.nutrient;
}

// A day far over the sodium limit names it, the entry that gives most of it, and a food of the
// same group with less of it; a day within its limits names nothing.
TEST(SuggestFoods, AnExcessIsNamedWithWhatGivesItAndASwap) {
  CDay day;
  const uint16_t soy = BuiltIn("Soy sauce");
  day.Meal(2).Append(CFood(soy, 160));  // ten tablespoons
  day.Meal(2).Append(CFood(BuiltIn("Banana, raw"), 118));
  const SSuggestRequest r = DayRequest(day);
  const std::vector<SExcess> excess = Excesses(r);
  ASSERT_EQ(excess.size(), 1u);
  const SExcess& e = excess[0];
  EXPECT_EQ(e.nutrient, kSodium);
  EXPECT_EQ(e.total, r.dayTotal[kSodium]);
  EXPECT_GT(e.Times(), 3.0);
  ASSERT_FALSE(e.mostFrom.empty());
  EXPECT_EQ(r.entries[e.mostFrom[0]].key, soy);
  ASSERT_TRUE(e.swap.has_value());
  const SSuggestFood& swap = r.foods[*e.swap];
  const SSuggestFood soyFood = SuggestFoodOf(RunningSession().PersonalFoods(), soy);
  EXPECT_EQ(swap.group, soyFood.group);
  EXPECT_LT(swap.perGram[kSodium] * swap.servingGrams,
            soyFood.perGram[kSodium] * soyFood.servingGrams / 2);

  CDay fine;
  fine.Meal(0).Append(CFood(BuiltIn("Banana, raw"), 118));
  EXPECT_TRUE(Excesses(DayRequest(fine)).empty());
}

}  // namespace
