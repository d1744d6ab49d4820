/*
 * Checks that a change to a day can be applied, reverted and applied again, with the nutrient
 * totals kept in step by adding and subtracting instead of rebuilding. A change is made by a
 * factory such as AddFood, then Apply edits the day and the totals together and Revert puts both
 * back. The tests compare these running totals with a fresh Build of the same day. Apply has to
 * come before Revert, because a change that was never applied has nothing to undo.
 */
#include "planner/day_change.h"

#include <gtest/gtest.h>

#include "food/food_compute.h"
#include "planner/planner_fixtures.h"

namespace {

// A planner's totals, with the meal totals as one comparable value.
struct STotals {
  CNutrientAnalysis a;
  CNutrientAnalysis& Refs() { return a; }
  // Copies the array of meal totals into a vector so that one EXPECT_EQ compares all meals, since
  // built-in arrays would compare as pointers.
  std::vector<CNutrients> Meals() const {
    return {std::begin(a.m_mealTotal), std::end(a.m_mealTotal)};
  }
  static STotals Of(const CDay& d) {
    STotals t;
    t.a.Build(d);
    return t;
  }
};

// Meal 0 has three entries, so positions 0 to 2 are valid there; meals 1, 3 and 5 stay empty for
// the cases that need an empty meal.
CDay SampleDay() {
  CDay d;
  d.Meal(0).Append(CFood(0, 246));
  d.Meal(0).Append(CFood(100, 100));
  d.Meal(0).Append(CFood(690, 42));
  d.Meal(2).Append(CFood(300, 8));
  d.Meal(4).Append(CFood(567, 13));
  return d;
}

std::vector<CFood> Entries(const CDay& d, int m) { return d.Meal(m).Entries(); }

TEST(DayChange, EveryKindAppliesAndRevertsExactly) {
  struct Case {
    const char* name;
    CDayChange change;
    std::vector<CFood> breakfastAfter;
  };
  std::vector<Case> cases = {
      {"add", CDayChange::AddFood(0, 3, 0), {{0, 246}, {100, 100}, {690, 42}, {0, 246}}},
      {"paste at top",
       CDayChange::Insert(0, 0, {{300, 8}, {567, 1}}),
       {{300, 8}, {567, 1}, {0, 246}, {100, 100}, {690, 42}}},
      {"paste after the second",
       CDayChange::Insert(0, 2, {{300, 8}}),
       {{0, 246}, {100, 100}, {300, 8}, {690, 42}}},
      {"paste past the end appends",
       CDayChange::Insert(0, 99, {{300, 8}}),
       {{0, 246}, {100, 100}, {690, 42}, {300, 8}}},
      {"delete", CDayChange::Remove(0, 1), {{0, 246}, {690, 42}}},
      {"grams", CDayChange::SetGrams(0, 0, 100), {{0, 100}, {100, 100}, {690, 42}}},
      {"clear", CDayChange::ClearMeal(0), {}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDay day = SampleDay();
    // Apply edits the day in place, so a copy is kept to compare with after Revert.
    const CDay before = day;
    STotals t = STotals::Of(day);
    const STotals start = t;
    ASSERT_TRUE(c.change.Apply(day, t.Refs()));
    EXPECT_EQ(Entries(day, 0), c.breakfastAfter);
    // A change to meal 0 must leave the entries of other meals alone.
    EXPECT_EQ(Entries(day, 2), Entries(before, 2));
    // Incremental totals equal totals built from scratch.
    const STotals rebuilt = STotals::Of(day);
    EXPECT_EQ(t.Meals(), rebuilt.Meals());
    EXPECT_EQ(t.a.m_dayTotal, rebuilt.a.m_dayTotal);

    // Revert must give back equal totals, not just close ones, so what it takes off has to match
    // what Apply added.
    c.change.Revert(day, t.Refs());
    EXPECT_EQ(day, before);
    EXPECT_EQ(t.Meals(), start.Meals());
    EXPECT_EQ(t.a.m_dayTotal, start.a.m_dayTotal);

    ASSERT_TRUE(c.change.Apply(day, t.Refs()));  // redo lands on the same state
    EXPECT_EQ(Entries(day, 0), c.breakfastAfter);
    EXPECT_EQ(t.a.m_dayTotal, rebuilt.a.m_dayTotal);
  }
}

TEST(DayChange, ItemValuesFollowTheEntryConcerned) {
  CDay day = SampleDay();
  STotals t = STotals::Of(day);
  CDayChange add = CDayChange::AddFood(2, 1, 0);
  ASSERT_TRUE(add.Apply(day, t.Refs()));
  // The serving weight of food 0 is 246 g. Passing 0 grams here gives the values of one serving,
  // which is the amount AddFood enters.
  EXPECT_EQ(t.a.m_itemValues, ComputeFoodNutrients(0, 0));
  EXPECT_EQ(day.Meal(2).At(1), CFood(0, 246));
  // The argument picks the side of the change: true asks for the entry as it stands after Apply,
  // false after Revert. An added entry exists on the first side alone, a removed one on the
  // second.
  EXPECT_EQ(add.ConcernedEntry(true), 1u);
  EXPECT_FALSE(add.ConcernedEntry(false));

  CDayChange grams = CDayChange::SetGrams(2, 1, 100);
  ASSERT_TRUE(grams.Apply(day, t.Refs()));
  EXPECT_EQ(t.a.m_itemValues, ComputeFoodNutrients(0, 100));
  grams.Revert(day, t.Refs());
  EXPECT_EQ(t.a.m_itemValues, ComputeFoodNutrients(0, 246));

  CDayChange del = CDayChange::Remove(2, 1);
  ASSERT_TRUE(del.Apply(day, t.Refs()));
  // The grams change was reverted, so the deleted entry weighs 246 g again, and its values stay on
  // show after it has gone.
  EXPECT_EQ(t.a.m_itemValues, ComputeFoodNutrients(0, 246));
  EXPECT_FALSE(del.ConcernedEntry(true));
  EXPECT_EQ(del.ConcernedEntry(false), 1u);
}

TEST(DayChange, AddThenDeleteRestoresTheTotals) {
  CDay day = SampleDay();
  STotals t = STotals::Of(day);
  const STotals start = t;
  // Each round inserts at the top of meal 4 and removes position 0 again, so the entry already
  // there moves down and back. A rounding difference between adding and removing would build up
  // over the five foods.
  for (uint16_t food : {0, 100, 300, 567, 690}) {
    CDayChange add = CDayChange::AddFood(4, 0, food);
    ASSERT_TRUE(add.Apply(day, t.Refs()));
    CDayChange del = CDayChange::Remove(4, 0);
    ASSERT_TRUE(del.Apply(day, t.Refs()));
  }
  EXPECT_EQ(t.Meals(), start.Meals());
  EXPECT_EQ(t.a.m_dayTotal, start.a.m_dayTotal);
}

TEST(DayChange, GramsChangeMovesTotalsByTheDifferenceOfTruncatedValues) {
  CDay day;
  day.Meal(1).Append(CFood(0, 246));
  STotals t = STotals::Of(day);
  const CNutrients before = t.a.m_dayTotal;
  ASSERT_TRUE(CDayChange::SetGrams(1, 0, 100).Apply(day, t.Refs()));
  // Nutrient values are truncated for each entry's weight, so the total has to lose the whole
  // value at 246 g and gain the one at 100 g. Scaling the value of the 146 g difference could be
  // off by one.
  const CNutrients a = ComputeFoodNutrients(0, 246), b = ComputeFoodNutrients(0, 100);
  for (int i = 0; i < kNutrientCount; ++i)
    EXPECT_EQ(t.a.m_dayTotal[i], before[i] - a[i] + b[i]) << i;
}

TEST(DayChange, ClearTakesTheMealTotalAsTheViewHeldIt) {
  CDay day = SampleDay();
  STotals t = STotals::Of(day);
  t.a.m_mealTotal[0][kEnergy] += 7;  // a total that drifted from the entries
  t.a.m_dayTotal[kEnergy] += 7;
  const STotals start = t;
  CDayChange clear = CDayChange::ClearMeal(0);
  ASSERT_TRUE(clear.Apply(day, t.Refs()));
  EXPECT_EQ(t.a.m_mealTotal[0], CNutrients());
  // The 7 extra leaves the day total with the meal, because Clear subtracts the meal total as
  // held. Subtracting the sum of the entries would leave 7 behind.
  EXPECT_EQ(t.a.m_dayTotal, STotals::Of(day).a.m_dayTotal);
  clear.Revert(day, t.Refs());
  // Revert brings the drifted total back, 7 included, instead of computing it anew from the
  // entries.
  EXPECT_EQ(t.a.m_mealTotal[0], start.a.m_mealTotal[0]);
  EXPECT_EQ(t.a.m_dayTotal, start.a.m_dayTotal);
}

TEST(DayChange, ChangesThatDoNotFitChangeNothing) {
  CDay day = SampleDay();
  STotals t = STotals::Of(day);
  const STotals start = t;
  const CDay before = day;
  // Position 3 is one past the end of meal 0, meals 1 and 5 are empty, an empty insert has nothing
  // to add, and 6 and -1 are no meals.
  for (CDayChange c :
       {CDayChange::Remove(0, 3), CDayChange::SetGrams(1, 0, 5), CDayChange::ClearMeal(5),
        CDayChange::Insert(0, 0, {}), CDayChange::AddFood(6, 0, 0), CDayChange::Remove(-1, 0)}) {
    EXPECT_FALSE(c.Apply(day, t.Refs()));
    c.Revert(day, t.Refs());  // never applied: nothing to undo
  }
  EXPECT_EQ(day, before);
  EXPECT_EQ(t.a.m_dayTotal, start.a.m_dayTotal);
  // A refused change must not touch the values on show either.
  EXPECT_EQ(t.a.m_itemValues, start.a.m_itemValues);
}

// The values of the first application are what a redo replays, even when the personal
// file changed in between.
TEST(DayChange, RedoReplaysTheFirstValues) {
  // The first personal food has index 691; here its serving is 28 g with 120 calories.
  orvanel::test::CPersonalFile file(orvanel::test::PersonalLine("Bar", {28, 120}));
  CDay day;
  STotals t;
  CDayChange add = CDayChange::AddFood(0, 0, 691);
  ASSERT_TRUE(add.Apply(day, t.Refs()));
  EXPECT_EQ(t.a.m_dayTotal[kEnergy], 120);
  add.Revert(day, t.Refs());
  // The same index now gives 999 calories. If the redo computed its values again, the total would
  // become 999 instead of 120.
  file.Reopen(orvanel::test::PersonalLine("Bar", {28, 999}));
  ASSERT_TRUE(add.Apply(day, t.Refs()));
  EXPECT_EQ(t.a.m_dayTotal[kEnergy], 120);
  add.Revert(day, t.Refs());
  EXPECT_EQ(t.a.m_dayTotal, CNutrients());
}

}  // namespace
