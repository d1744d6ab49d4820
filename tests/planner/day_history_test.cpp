/*
 * Runs sequences of day changes through an undo history and compares day and totals after each
 * move. A change is applied first and then recorded, after which Undo and Redo work on the same
 * day and totals. The history also knows whether the current state is the saved one.
 */
#include "planner/day_history.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "support/food_indexes.h"

using orvanel::test::kBaconGrease;
using orvanel::test::kBeefStroganoff;
using orvanel::test::kHumanMilk;
using orvanel::test::kPopcorn;
using orvanel::test::kVodka;

namespace {

struct SState {
  CDay day;
  CNutrientAnalysis totals{RunningSession().PersonalFoods()};
  // Compares the entries, the day total and each meal total. The item values are left out, as they
  // describe the entry last concerned and not the state of the day.
  bool operator==(const SState& o) const {
    if (!(day == o.day) || !(totals.m_dayTotal == o.totals.m_dayTotal)) return false;
    for (int m = 0; m < kMealCount; ++m) {
      if (!(totals.m_mealTotal[m] == o.totals.m_mealTotal[m])) return false;
    }
    return true;
  }
};

class DayHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.day.Meal(0).Append(CFood(kHumanMilk, 246));
    s.day.Meal(0).Append(CFood(kBeefStroganoff, 100));
    s.day.Meal(2).Append(CFood(kVodka, 42));
    // Built after the entries are in, so that later changes move totals that match the day.
    s.totals.Build(s.day);
  }
  // Records only what was applied: if Apply fails, the assertion leaves this helper before the
  // history sees the change.
  void Do(CDayChange c) {
    ASSERT_TRUE(c.Apply(s.day, s.totals));
    h.Record(std::move(c));
  }
  SState s;
  CDayHistory h;
};

TEST_F(DayHistoryTest, MixedStepsUndoToTheStartAndRedoToTheEnd) {
  // states[i] is the day after i steps, with the untouched start at index 0.
  std::vector<SState> states = {s};
  Do(CDayChange::AddFood(RunningSession().PersonalFoods(), 0, 2, kPopcorn));
  states.push_back(s);
  Do(CDayChange::SetGrams(0, 2, 1234));
  states.push_back(s);
  // Deleting the first entry shifts the ones behind it, so the steps before it can be undone by
  // position only once this one is.
  Do(CDayChange::Remove(0, 0));
  states.push_back(s);
  Do(CDayChange::Insert(2, 0, {CFood(kBaconGrease, 13), CFood(kHumanMilk, 10)}));
  states.push_back(s);
  Do(CDayChange::ClearMeal(0));
  states.push_back(s);

  // Undoing step i has to land on states[i - 1]; stopping at 1 keeps the unsigned index from going
  // below zero.
  for (size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_NE(h.Undo(s.day, s.totals), nullptr);
    EXPECT_EQ(s, states[i - 1]) << "after undoing step " << i;
  }
  EXPECT_EQ(h.Undo(s.day, s.totals), nullptr);  // an empty history does nothing
  EXPECT_EQ(s, states[0]);
  for (size_t i = 1; i < states.size(); ++i) {
    ASSERT_NE(h.Redo(s.day, s.totals), nullptr);
    EXPECT_EQ(s, states[i]) << "after redoing step " << i;
  }
  EXPECT_EQ(h.Redo(s.day, s.totals), nullptr);
}

TEST_F(DayHistoryTest, ANewStepDropsTheUndoneOnes) {
  Do(CDayChange::AddFood(RunningSession().PersonalFoods(), 1, 0, kHumanMilk));
  Do(CDayChange::AddFood(RunningSession().PersonalFoods(), 1, 1, kBeefStroganoff));
  h.Undo(s.day, s.totals);
  // Recorded while one undone step is still waiting for a redo, which this one replaces.
  Do(CDayChange::AddFood(RunningSession().PersonalFoods(), 1, 1, kVodka));
  EXPECT_FALSE(h.CanRedo());
  EXPECT_EQ(s.day.Meal(1).Entries(),
            (std::vector<CFood>{CFood(kHumanMilk, 246), CFood(kVodka, 42)}));
  h.Undo(s.day, s.totals);
  h.Undo(s.day, s.totals);
  // Two undos empty the history: the step dropped above no longer counts.
  EXPECT_FALSE(h.CanUndo());
  EXPECT_TRUE(s.day.Meal(1).Empty());
}

TEST_F(DayHistoryTest, SavedStateFollowsTheHistory) {
  EXPECT_TRUE(h.AtSaved());
  Do(CDayChange::Remove(0, 1));
  EXPECT_FALSE(h.AtSaved());
  h.Undo(s.day, s.totals);
  EXPECT_TRUE(h.AtSaved());
  h.Redo(s.day, s.totals);
  h.MarkSaved();
  EXPECT_TRUE(h.AtSaved());
  h.Undo(s.day, s.totals);
  EXPECT_FALSE(h.AtSaved());
  // A new step from before the save: the saved state can no longer come back.
  Do(CDayChange::SetGrams(0, 0, 5));
  // One step is on record again, just as at the save, but it is a different one. Comparing the
  // number of steps alone would wrongly take this for the saved state.
  EXPECT_FALSE(h.AtSaved());
  h.Undo(s.day, s.totals);
  EXPECT_FALSE(h.AtSaved());
}

}  // namespace
