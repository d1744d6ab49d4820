/*
 * Checks the preferred intake ranges from suggestion to storage. SuggestIntakeRanges derives a low
 * and a high bound per nutrient, ReadIntakePreference lets stored texts override them, and
 * StoreIntakePreference writes the profile and the session's intake targets together.
 * ParseIntakeField is the strict check for a typed field, while reading stored text is lenient.
 */
#include "calc/intake_preference.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "calc/recommended_intake.h"
#include "planner/analysis_values.h"

namespace {

TEST(IntakePreference, SuggestionsFromDefaultIntake) {
  CNutrients low, high;
  SuggestIntakeRanges(ComputeRecommendedIntake(40, 180, 5), &low, &high);
  // Rows count from 1, so entry 0 is filler. Row 1 lies a tenth either side of 2650, while row 5
  // has no lower limit above 0.
  const int expectLow[] = {0, 2385, 58, 331, 44, 0, 500, 27, 2250, 720};
  const int expectHigh[] = {0, 2915, 71, 496, 88, 300, 2400, 33, 2750, 880};
  for (int k = 1; k <= kIntakeRows; ++k) {
    EXPECT_EQ(low[k], expectLow[k]) << k;
    EXPECT_EQ(high[k], expectHigh[k]) << k;
  }
}

TEST(IntakePreference, ReadsStoredTextsAndFallsBackToSuggestions) {
  CProfile& p = RunningSession().Profile();
  CNutrients low, high;
  low.SetAll(111);
  high.SetAll(222);
  WriteProfileText(NipLowKey(3), "12abc", p);
  WriteProfileText(NipHighKey(3), "  \t-7", p);
  WriteProfileText(NipLowKey(4), "xyz", p);
  // Stored text is read up to the first character that is not a digit, after blanks and a sign,
  // and is not forced into a range: -7 stays -7.
  const SIntakePreference r = ReadIntakePreference(p, low, high);
  EXPECT_EQ(r.from[3], 12);
  EXPECT_EQ(r.to[3], -7);
  EXPECT_EQ(r.from[4], 0);  // no digits
  EXPECT_EQ(r.to[4], 222);  // empty: the suggestion
  EXPECT_EQ(r.from[1], 111);
}

TEST(IntakePreference, FieldParsing) {
  struct Case {
    const char* text;
    EIntakeField result;
    int value;
  };
  const Case cases[] = {
      {"0", EIntakeField::kOk, 0},           {" 9999 ", EIntakeField::kOk, 9999},
      {"+12", EIntakeField::kOk, 12},        {"10000", EIntakeField::kOutOfRange, 0},
      {"-1", EIntakeField::kOutOfRange, 0},  {"99999999999999", EIntakeField::kOutOfRange, 0},
      {"abc", EIntakeField::kNotInteger, 0}, {"", EIntakeField::kNotInteger, 0},
      {"12x", EIntakeField::kNotInteger, 0}, {"-", EIntakeField::kNotInteger, 0},
      {"1 2", EIntakeField::kNotInteger, 0},
  };
  for (const auto& c : cases) {
    int16_t v = -99;
    EXPECT_EQ(ParseIntakeField(c.text, &v), c.result) << c.text;
    // The value is compared only on kOk; a rejected text makes no promise about it.
    if (c.result == EIntakeField::kOk) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(IntakePreference, StoreOrdersRowsAndSetsPreferredRanges) {
  CProfile& p = RunningSession().Profile();
  SIntakePreference pref;
  for (int k = 1; k <= kIntakeRows; ++k) {
    pref.from[k] = static_cast<int16_t>(k);
    pref.to[k] = static_cast<int16_t>(k * 100);
  }
  // Row 2 is reversed on purpose: 300 to 100 must be stored as 100 to 300, in the profile and in
  // the targets alike.
  pref.from[2] = 300;
  pref.to[2] = 100;
  StoreIntakePreference(p, RunningSession().IntakeTargets(), &pref);
  EXPECT_EQ(ReadProfileText(NipLowKey(2), p), "100");
  EXPECT_EQ(ReadProfileText(NipHighKey(2), p), "300");
  EXPECT_EQ(RunningSession().IntakeTargets().PreferredLow()[2], 100);
  EXPECT_EQ(RunningSession().IntakeTargets().PreferredHigh()[2], 300);
  EXPECT_EQ(ReadProfileText(NipLowKey(9), p), "9");
  EXPECT_EQ(RunningSession().IntakeTargets().PreferredHigh()[9], 900);
}

}  // namespace
