#include "planner/food_history.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "planner/planner_fixtures.h"
#include "support/food_indexes.h"

using orvanel::test::kBanana;
using orvanel::test::PersonalFood;

namespace {

TEST(FoodHistory, RecentFoodsMostRecentFirstCappedAndKeptAcrossRuns) {
  CProfile profile(orvanel::test::TestDir() / "orvanel.ini");
  {
    CFoodHistory s(profile, RunningSession().PersonalFoods());
    EXPECT_TRUE(s.Recent().empty());
    for (uint16_t f = 0; f < 60; ++f) s.NoteAdded(f);
    s.NoteAdded(30);  // again: moves to the front, listed once
    const std::vector<uint16_t> r = s.Recent();
    ASSERT_EQ(r.size(), CFoodHistory::kRecentCount);
    EXPECT_EQ(r[0], 30);
    EXPECT_EQ(r[1], 59);
    EXPECT_EQ(r.back(), 10);  // 9 and older dropped
    EXPECT_EQ(std::count(r.begin(), r.end(), 30), 1);
  }
  CFoodHistory next(profile, RunningSession().PersonalFoods());  // a new run reads the same list
  EXPECT_EQ(next.Recent().front(), 30);
  EXPECT_EQ(next.Recent().size(), CFoodHistory::kRecentCount);
}

TEST(FoodHistory, FavoritesToggleAndMissingPersonalFoodsDropOut) {
  orvanel::test::CPersonalFile file(orvanel::test::PersonalLine("Bar", {28, 120}));
  CProfile profile(orvanel::test::TestDir() / "orvanel.ini");
  ASSERT_TRUE(WriteProfileText(kRecentFoods, "691,5,692,x,5,1", profile));
  CFoodHistory s(profile, RunningSession().PersonalFoods());
  // 692 is past the personal file's end; "x" and the second 5 are no entries.
  EXPECT_EQ(s.Recent(), (std::vector<uint16_t>{691, 5, 1}));
  EXPECT_TRUE(s.ToggleFavorite(kBanana));
  EXPECT_TRUE(s.ToggleFavorite(PersonalFood(0)));
  EXPECT_TRUE(s.ToggleFavorite(800));
  EXPECT_FALSE(s.ToggleFavorite(kBanana));
  EXPECT_EQ(s.Favorites(), (std::vector<uint16_t>{691}));
  EXPECT_TRUE(s.IsFavorite(800));  // kept: the file may grow again
  EXPECT_EQ(CFoodHistory(profile, RunningSession().PersonalFoods()).Favorites(),
            (std::vector<uint16_t>{691}));
}

}  // namespace
