/*
 * Applies, reverts and reapplies single changes to a day while a nutrient analysis keeps running
 * totals beside it. A change updates the day and the totals together, so the tests compare the
 * running totals with ones built from scratch and with copies taken earlier. The same change
 * object must be used for Apply and Revert, since it carries what is needed to go back and to
 * redo. Changes that do not fit report false and leave both sides alone.
 */
#include "planner/day_change.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "food/food_compute.h"
#include "planner/planner_fixtures.h"
#include "support/food_indexes.h"

using orvanel::test::kBaconGrease;
using orvanel::test::kBeefStroganoff;
using orvanel::test::kHumanMilk;
using orvanel::test::kPopcorn;
using orvanel::test::kVodka;
using orvanel::test::PersonalFood;

namespace {

// A planner's totals, with the meal totals as one comparable value.
struct STotals {
  CNutrientAnalysis a{RunningSession().PersonalFoods()};
  // Apply and Revert write to the analysis, so they are handed a reference to it and not a copy.
  CNutrientAnalysis& Refs() { return a; }
  // Copies the meal totals into a vector, because plain arrays cannot be compared with ==.
  std::vector<CNutrients> Meals() const {
    return {std::begin(a.m_mealTotal), std::end(a.m_mealTotal)};
  }
  // Totals summed afresh from the entries, the yardstick for those that a change has moved step by
  // step.
  static STotals Of(const CDay& d) {
    STotals t;
    t.a.Build(d);
    return t;
  }
};

// Three entries at breakfast, one at lunch and one at dinner; the other meals stay empty. The
// tests below count on this, for instance when they take entry 3 of meal 0 as missing.
CDay SampleDay() {
  CDay d;
  d.Meal(0).Append(CFood(kHumanMilk, 246));
  d.Meal(0).Append(CFood(kBeefStroganoff, 100));
  d.Meal(0).Append(CFood(kVodka, 42));
  d.Meal(2).Append(CFood(kPopcorn, 8));
  d.Meal(4).Append(CFood(kBaconGrease, 13));
  return d;
}

std::vector<CFood> Entries(const CDay& d, int m) { return d.Meal(m).Entries(); }

TEST(DayChange, EveryKindAppliesAndRevertsExactly) {
  struct Case {
    const char* name;
    CDayChange change;
    std::vector<CFood> breakfastAfter;
  };
  // Positions count from 0, and an insert goes before the entry at its position: 2 lands between
  // the second and the third entry. An added food arrives with its serving weight, here 246 g.
  std::vector<Case> cases = {
      {"add",
       CDayChange::AddFood(RunningSession().PersonalFoods(), 0, 3, kHumanMilk),
       {{kHumanMilk, 246}, {kBeefStroganoff, 100}, {kVodka, 42}, {kHumanMilk, 246}}},
      {"paste at top",
       CDayChange::Insert(0, 0, {{kPopcorn, 8}, {kBaconGrease, 1}}),
       {{kPopcorn, 8}, {kBaconGrease, 1}, {kHumanMilk, 246}, {kBeefStroganoff, 100}, {kVodka, 42}}},
      {"paste after the second",
       CDayChange::Insert(0, 2, {{kPopcorn, 8}}),
       {{kHumanMilk, 246}, {kBeefStroganoff, 100}, {kPopcorn, 8}, {kVodka, 42}}},
      {"paste past the end appends",
       CDayChange::Insert(0, 99, {{kPopcorn, 8}}),
       {{kHumanMilk, 246}, {kBeefStroganoff, 100}, {kVodka, 42}, {kPopcorn, 8}}},
      {"delete", CDayChange::Remove(0, 1), {{kHumanMilk, 246}, {kVodka, 42}}},
      {"grams",
       CDayChange::SetGrams(0, 0, 100),
       {{kHumanMilk, 100}, {kBeefStroganoff, 100}, {kVodka, 42}}},
      {"clear", CDayChange::ClearMeal(0), {}},
  };
  // Taken by reference and not const, because Apply and Revert are called on the very change
  // stored in the table.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDay day = SampleDay();
    const CDay before = day;
    STotals t = STotals::Of(day);
    const STotals start = t;
    ASSERT_TRUE(c.change.Apply(day, t.Refs()));
    EXPECT_EQ(Entries(day, 0), c.breakfastAfter);
    // A change to breakfast must not touch the entries of another meal.
    EXPECT_EQ(Entries(day, 2), Entries(before, 2));
    // Incremental totals equal totals built from scratch.
    const STotals rebuilt = STotals::Of(day);
    EXPECT_EQ(t.Meals(), rebuilt.Meals());
    EXPECT_EQ(t.a.m_dayTotal, rebuilt.a.m_dayTotal);

    // Reverting brings back the entries, their order and the totals exactly, with no rounding left
    // over.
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
  CDayChange add = CDayChange::AddFood(RunningSession().PersonalFoods(), 2, 1, kHumanMilk);
  ASSERT_TRUE(add.Apply(day, t.Refs()));
  // The expected values are asked for with an amount of 0, while the entry itself is stored with
  // 246 g, as the next check shows.
  EXPECT_EQ(t.a.m_itemValues,
            ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 0));
  EXPECT_EQ(day.Meal(2).At(1), CFood(kHumanMilk, 246));
  // The argument tells which side is asked about: true for the day after Apply, false for the day
  // after Revert. An added entry exists only on the first side, a deleted one only on the second.
  EXPECT_EQ(add.ConcernedEntry(true), 1u);
  EXPECT_FALSE(add.ConcernedEntry(false));

  // Works on the entry that the add above has just put at position 1, so the order of these steps
  // matters.
  CDayChange grams = CDayChange::SetGrams(2, 1, 100);
  ASSERT_TRUE(grams.Apply(day, t.Refs()));
  EXPECT_EQ(t.a.m_itemValues,
            ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 100));
  grams.Revert(day, t.Refs());
  EXPECT_EQ(t.a.m_itemValues,
            ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 246));

  CDayChange del = CDayChange::Remove(2, 1);
  ASSERT_TRUE(del.Apply(day, t.Refs()));
  // After a delete the item values are those of the entry taken out, at the 246 g that the revert
  // had restored.
  EXPECT_EQ(t.a.m_itemValues,
            ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 246));
  EXPECT_FALSE(del.ConcernedEntry(true));
  EXPECT_EQ(del.ConcernedEntry(false), 1u);
}

TEST(DayChange, AddThenDeleteRestoresTheTotals) {
  CDay day = SampleDay();
  STotals t = STotals::Of(day);
  const STotals start = t;
  // Each food goes in at the top of the dinner and is removed from there. Adding and deleting must
  // use the same whole numbers, or small differences would pile up over the five foods.
  for (uint16_t food : {0, 100, 300, 567, 690}) {
    CDayChange add = CDayChange::AddFood(RunningSession().PersonalFoods(), 4, 0, food);
    ASSERT_TRUE(add.Apply(day, t.Refs()));
    CDayChange del = CDayChange::Remove(4, 0);
    ASSERT_TRUE(del.Apply(day, t.Refs()));
  }
  EXPECT_EQ(t.Meals(), start.Meals());
  EXPECT_EQ(t.a.m_dayTotal, start.a.m_dayTotal);
}

TEST(DayChange, GramsChangeMovesTotalsByTheDifferenceOfTruncatedValues) {
  CDay day;
  day.Meal(1).Append(CFood(kHumanMilk, 246));
  STotals t = STotals::Of(day);
  const CNutrients before = t.a.m_dayTotal;
  ASSERT_TRUE(CDayChange::SetGrams(1, 0, 100).Apply(day, t.Refs()));
  const CNutrients a = ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 246),
                   b = ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 100);
  // Each entry counts with values already cut to whole numbers, so the total moves by the
  // difference of the cut values. If they were 10.2 and 4.9, the total would fall by 10 - 4 = 6,
  // although the exact difference of 5.3 would be cut to 5.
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
  // The clear takes off the stored meal total including the extra 7, which leaves the day equal to
  // a fresh sum. Taking off the entries' own values would leave the 7 behind.
  EXPECT_EQ(t.a.m_dayTotal, STotals::Of(day).a.m_dayTotal);
  clear.Revert(day, t.Refs());
  // Going back restores the total as it was held, extra 7 included, and does not sum the entries
  // again.
  EXPECT_EQ(t.a.m_mealTotal[0], start.a.m_mealTotal[0]);
  EXPECT_EQ(t.a.m_dayTotal, start.a.m_dayTotal);
}

TEST(DayChange, ChangesThatDoNotFitChangeNothing) {
  CDay day = SampleDay();
  STotals t = STotals::Of(day);
  const STotals start = t;
  const CDay before = day;
  // In turn: an entry behind the last one, grams in an empty meal, clearing an empty meal,
  // inserting nothing, and meals outside 0 to 5.
  for (CDayChange c : {CDayChange::Remove(0, 3), CDayChange::SetGrams(1, 0, 5),
                       CDayChange::ClearMeal(5), CDayChange::Insert(0, 0, {}),
                       CDayChange::AddFood(RunningSession().PersonalFoods(), 6, 0, kHumanMilk),
                       CDayChange::Remove(-1, 0)}) {
    EXPECT_FALSE(c.Apply(day, t.Refs()));
    c.Revert(day, t.Refs());  // never applied: nothing to undo
  }
  EXPECT_EQ(day, before);
  EXPECT_EQ(t.a.m_dayTotal, start.a.m_dayTotal);
  EXPECT_EQ(t.a.m_itemValues, start.a.m_itemValues);
}

// The values of the first application are what a redo replays, even when the personal
// file changed in between.
TEST(DayChange, RedoReplaysTheFirstValues) {
  orvanel::test::CPersonalFile file(orvanel::test::PersonalLine("Bar", {28, 120}));
  CDay day;
  STotals t;
  CDayChange add = CDayChange::AddFood(RunningSession().PersonalFoods(), 0, 0, PersonalFood(0));
  ASSERT_TRUE(add.Apply(day, t.Refs()));
  EXPECT_EQ(t.a.m_dayTotal[kEnergy], 120);
  add.Revert(day, t.Refs());
  // The same food now has 999 instead of 120 calories, while the change was first applied with the
  // old value.
  file.Reopen(orvanel::test::PersonalLine("Bar", {28, 999}));
  ASSERT_TRUE(add.Apply(day, t.Refs()));
  EXPECT_EQ(t.a.m_dayTotal[kEnergy], 120);
  add.Revert(day, t.Refs());
  // Redo and revert must use the same numbers to end at zero: adding 999 and taking off 120 would
  // leave 879.
  EXPECT_EQ(t.a.m_dayTotal, CNutrients());
}

}  // namespace
