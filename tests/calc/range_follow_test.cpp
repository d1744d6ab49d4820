#include "calc/range_follow.h"

#include <gtest/gtest.h>

#include "base/profile.h"
#include "calc/recommended_intake.h"
#include "support/temp_dir.h"

namespace {

SSuggestedRanges SuggestionsOf(const CNutrients& intake) {
  SSuggestedRanges s;
  SuggestIntakeRanges(intake, &s.low, &s.high);
  return s;
}

class RangeFollowTest : public ::testing::Test {
 protected:
  // The ranges the first start stores: the suggestions, set against them.
  void StoreSuggested(const SSuggestedRanges& s) {
    for (int k = 1; k <= kIntakeRows; ++k) {
      m_profile.WriteText("NIP", "F" + std::to_string(k), std::to_string(s.low[k]));
      m_profile.WriteText("NIP", "T" + std::to_string(k), std::to_string(s.high[k]));
    }
    WriteRangeBasis(m_profile, s);
  }
  SIntakePreference Stored() { return ReadIntakePreference(m_profile, {}, {}); }

  CProfile m_profile{orvanel::test::TestDir() / "orvanel.ini"};
  const SSuggestedRanges m_before = SuggestionsOf(ComputeRecommendedIntake(40, 180, 5));
  // Younger and lighter: energy, protein, carbohydrate and fat move, calcium with the age;
  // the fixed rows stay.
  const SSuggestedRanges m_after = SuggestionsOf(ComputeRecommendedIntake(24, 150, 3));
};

TEST_F(RangeFollowTest, RangesFromTheIntakeFollowItWithoutAsking) {
  StoreSuggested(m_before);
  int asked = 0;
  const auto r = FollowRecommendedIntake(m_profile, m_after, [&](const std::vector<int>&) {
    ++asked;
    return false;
  });
  ASSERT_TRUE(r);
  EXPECT_EQ(asked, 0);
  for (int k = 1; k <= kIntakeRows; ++k) {
    EXPECT_EQ(Stored().from[k], m_after.low[k]) << k;
    EXPECT_EQ(Stored().to[k], m_after.high[k]) << k;
    EXPECT_EQ(r->from[k], m_after.low[k]) << k;
  }
  EXPECT_EQ(Stored().from[kCalcium], 1080);  // 1200 mg below 25 years, not 800
  EXPECT_EQ(ReadRangeBasis(m_profile), m_after);
}

// A row the user typed is kept unless the one question, asked once per change, moves it.
TEST_F(RangeFollowTest, TypedRowsAreAskedAboutOnce) {
  for (bool move : {false, true}) {
    SCOPED_TRACE(move);
    StoreSuggested(m_before);
    m_profile.WriteText("NIP", "F9", "900");
    m_profile.WriteText("NIP", "T9", "1100");
    std::vector<std::vector<int>> questions;
    const auto ask = [&](const std::vector<int>& rows) {
      questions.push_back(rows);
      return move;
    };
    FollowRecommendedIntake(m_profile, m_after, ask);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], std::vector<int>{kCalcium});
    EXPECT_EQ(Stored().from[kEnergy], m_after.low[kEnergy]);
    EXPECT_EQ(Stored().from[kCalcium], move ? m_after.low[kCalcium] : 900);
    EXPECT_EQ(Stored().to[kCalcium], move ? m_after.high[kCalcium] : 1100);
    // The same intake again asks nothing and changes nothing.
    const SIntakePreference before = Stored();
    FollowRecommendedIntake(m_profile, m_after, ask);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(Stored().from, before.from);
    EXPECT_EQ(Stored().to, before.to);
  }
}

// An older profile kept no basis: its ranges count as set against today's intake, so
// nothing moves and nothing is asked; the next change moves the rows that match it.
TEST_F(RangeFollowTest, RangesWithoutABasisAreTakenAsSetAgainstToday) {
  StoreSuggested(m_before);
  m_profile.WriteText("NIP", "Basis", "");
  int asked = 0;
  const auto ask = [&](const std::vector<int>&) {
    ++asked;
    return true;
  };
  FollowRecommendedIntake(m_profile, m_after, ask);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(Stored().from[kCalcium], m_before.low[kCalcium]);
  EXPECT_EQ(ReadRangeBasis(m_profile), m_after);
  // A third intake: rows that differed from the adopted basis are the user's now.
  FollowRecommendedIntake(m_profile, SuggestionsOf(ComputeRecommendedIntake(60, 200, 7)), ask);
  EXPECT_EQ(asked, 1);
}

TEST_F(RangeFollowTest, NothingStoredNothingFollows) {
  EXPECT_FALSE(FollowRecommendedIntake(m_profile, m_after, nullptr));
  EXPECT_EQ(m_profile.ReadText("NIP", "Basis", "none"), "none");
  EXPECT_EQ(m_profile.ReadText("NIP", "F1", "none"), "none");
}

TEST_F(RangeFollowTest, BasisText) {
  WriteRangeBasis(m_profile, m_before);
  EXPECT_EQ(m_profile.ReadText("NIP", "Basis", ""),
            "2385-2915,58-71,331-496,44-88,0-300,500-2400,27-33,2250-2750,720-880");
  EXPECT_EQ(ReadRangeBasis(m_profile), m_before);
  for (const char* bad :
       {"", "1-2", "2385-2915,58-71,331-496,44-88,0-300,500-2400,27-33,2250-2750",
        "2385-2915,58-71,331-496,44-88,0-300,500-2400,27-33,2250-2750,720-880,"}) {
    m_profile.WriteText("NIP", "Basis", bad);
    EXPECT_FALSE(ReadRangeBasis(m_profile)) << bad;
  }
}

}  // namespace
