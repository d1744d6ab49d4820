/*
 * Checks the path from a weight, a duration and an activity to calories, and from calories to the
 * texts built on them. The activity table supplies a factor by index, CaloriesExpended turns it
 * into whole calories, and two text functions put such figures into words. The last two tests
 * write keys to the running session's profile and read them back through the calculators. Both
 * begin by expecting defaults or an absent weight, so neither may inherit what the other stored.
 */
#include "calc/caloric_expenditure.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "calc/activity_table.h"
#include "calc/caloric_equivalence.h"

namespace {

TEST(ActivityTable, NamesAndFactors) {
  const auto& t = ActivityTable();
  struct Row {
    int index;
    const char* name;
    int factor;
  };
  const Row rows[] = {
      {0, "Aerobic dance, intense", 67},
      {3, "Ax chopping, fast", 148},
      {57, "Jumping rope,  70 jumps per minute", 81},
      {63, "Lying still", 8},
      {79, "Running,  6 min mile", 126},
      {95, "Skiing, cross-country, uphill", 137},
      {116, "Using computer", 12},
      {129, "Writing, sitting", 14},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(ActivityName(r.index), r.name);
    EXPECT_EQ(t[static_cast<size_t>(r.index)].factor, r.factor) << r.index;
  }
  // A sum does not depend on order: it catches a wrong factor, while the named rows above pin the
  // positions.
  int sum = 0;
  for (int i = 0; i < kActivityCount; ++i) {
    EXPECT_FALSE(ActivityName(i).empty()) << i;
    EXPECT_GE(t[static_cast<size_t>(i)].factor, 8) << i;
    EXPECT_LE(t[static_cast<size_t>(i)].factor, 148) << i;
    sum += t[static_cast<size_t>(i)].factor;
  }
  EXPECT_EQ(sum, 6275);  // the whole factor column, so a slipped row shows
}

TEST(CaloricExpenditure, CaloriesAndRepetitions) {
  struct Case {
    uint16_t weight, duration;
    int activity;
    int calories;
    const char* reps;
  };
  // The calories fit weight x minutes x factor / 1100 with the fraction dropped: 100 x 30 x 8 /
  // 1100 = 21.8, so 21. The repetitions fit 3200 / those whole calories: 3200 / 21 = 152.4, shown
  // as 152.
  const Case cases[] = {
      {200, 45, 0, 548, "5.8 times."},    // 5.84
      {300, 180, 3, 7265, "0.4 times."},  // 0.44
      {100, 10, 63, 7, "457 times."},     // 457.14
      {100, 30, 63, 21, "152 times."},
  };
  for (const auto& c : cases) {
    const int cal = CaloriesExpended(c.weight, c.duration,
                                     ActivityTable()[static_cast<size_t>(c.activity)].factor);
    EXPECT_EQ(cal, c.calories) << c.activity;
    EXPECT_EQ(RepetitionsText(cal), c.reps) << c.activity;
  }
  // Zero calories leave nothing to divide by, so a question mark stands in for the number.
  EXPECT_EQ(RepetitionsText(0), "? times.");
  EXPECT_EQ(RepetitionsText(3213), "1.0 times.");
  EXPECT_EQ(RepetitionsText(321), "9 times.");  // 9.969 rounds to 10.0: the whole part
}

TEST(CaloricExpenditure, ProfileDefaultsAndRanges) {
  CProfile& p = RunningSession().Profile();
  SCaloricExpenditure e = ReadCaloricExpenditure(p);
  EXPECT_EQ(e.weight, 200);
  EXPECT_EQ(e.duration, 45);
  EXPECT_EQ(e.activity, 0);
  const struct {
    int weight, duration, activity;
    uint16_t w, d, a;
  } cases[] = {{50, 5, 200, 100, 10, 129}, {400, 999, -1, 300, 180, 129}, {-3, -3, 7, 300, 180, 7}};
  // A negative number ends at the upper bound, not the lower: it behaves like a large unsigned
  // 16-bit value, -3 as 65533, and so gives 300 and 180.
  for (const auto& c : cases) {
    WriteProfileInt(kCalExpCurrentWeight, c.weight, p);
    WriteProfileInt(kCalExpDuration, c.duration, p);
    WriteProfileInt(kCalExpActivity, c.activity, p);
    e = ReadCaloricExpenditure(p);
    EXPECT_EQ(e.weight, c.w);
    EXPECT_EQ(e.duration, c.d);
    EXPECT_EQ(e.activity, c.a);
  }
}

TEST(CaloricEquivalence, Texts) {
  CProfile& p = RunningSession().Profile();
  EXPECT_EQ(CaloricEquivalenceText(RunningSession().Profile(), 300), "");  // no weight stored
  WriteProfileInt(kCalExpCurrentWeight, 150, p);
  EXPECT_EQ(CaloricEquivalenceText(RunningSession().Profile(), 300),
            "Please select your favorite exercise from Caloric Expenditure Dialog.");
  // -1 is set apart from other negatives: it gives no text, with or without a favourite, while -50
  // below still gives a sentence with NA.
  EXPECT_EQ(CaloricEquivalenceText(RunningSession().Profile(), -1), "");
  WriteProfileInt(kCalExpFavoriteActivity, 28, p);  // "Cycling, 10 mph", factor 50
  // The calorie formula solved for minutes: 300 x 1100 / (150 x 50) = 44.
  EXPECT_EQ(CaloricEquivalenceText(RunningSession().Profile(), 300),
            "Caloric equivalence: 44 minutes of Cycling, 10 mph");
  EXPECT_EQ(CaloricEquivalenceText(RunningSession().Profile(), -1), "");
  EXPECT_EQ(CaloricEquivalenceText(RunningSession().Profile(), -50),
            "Caloric equivalence: NA  minutes of Cycling, 10 mph");
  WriteProfileInt(kCalExpFavoriteActivity, 130, p);  // out of range: no favourite
  EXPECT_EQ(CaloricEquivalenceText(RunningSession().Profile(), 300),
            "Please select your favorite exercise from Caloric Expenditure Dialog.");
  WriteProfileInt(kCalExpFavoriteActivity, 3, p);  // factor 148
  WriteProfileInt(kCalExpCurrentWeight, 250, p);   // divisor 37000
  EXPECT_EQ(CaloricEquivalenceText(RunningSession().Profile(), 3000),
            "Caloric equivalence: 89 minutes of Ax chopping, fast");
  WriteProfileInt(kCalExpCurrentWeight, 0, p);  // hand-edited: nothing rather than a division by 0
  EXPECT_EQ(CaloricEquivalenceText(RunningSession().Profile(), 300), "");
}

}  // namespace
