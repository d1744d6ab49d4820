#include "calc/body_mass_index.h"

#include <gtest/gtest.h>

#include "calc/stored_range.h"

TEST(BodyMassIndex, FourDigitTextOfTheSinglePrecisionIndex) {
  const struct {
    uint16_t pounds, inches;
    // Four significant digits, not a fixed number of decimals: 122.1 keeps one decimal and 4.866
    // keeps three.
    const char* text;
  } cases[] = {{225, 66, "36.32"}, {150, 68, "22.81"}, {400, 48, "122.1"}, {50, 85, "4.866"}};
  for (const auto& c : cases)
    EXPECT_EQ(BodyMassIndexText(BodyMassIndex(c.pounds, c.inches)), c.text) << c.pounds;
}

TEST(BodyMassIndex, ReferenceValuesBySex) {
  EXPECT_EQ(BmiAverage(1), 22.7f);
  EXPECT_EQ(BmiObese(1), 26.1f);
  EXPECT_EQ(BmiAverage(0), 22.1f);
  EXPECT_EQ(BmiObese(0), 25.2f);
  // Any non-zero sex counts as male.
  EXPECT_EQ(BmiAverage(2), 22.7f);
  EXPECT_EQ(BmiObese(-1), 26.1f);
}

TEST(BodyMassIndex, WeightStepsInFivesAndStopsAtTheBounds) {
  const struct {
    uint16_t from;
    bool up;
    uint16_t to;
    bool changed;
  } cases[] = {
      {225, true, 230, true},
      {225, false, 220, true},
      {400, true, 400, false},
      {50, false, 50, false},
      {395, true, 400, true},
      {55, false, 50, true},
      // A stored weight off the grid of fives keeps its offset but never passes a bound.
      {223, true, 228, true},
      {398, true, 400, true},
      {52, false, 50, true},
  };
  for (const auto& c : cases) {
    // SpinStep works in place and returns whether the value moved, so both are checked: 398 up
    // becomes 400 with true, 400 up stays with false.
    uint16_t w = c.from;
    EXPECT_EQ(SpinStep(&w, c.up, kBmiWeightMin, kBmiWeightMax, kBmiWeightStep), c.changed)
        << c.from << c.up;
    EXPECT_EQ(w, c.to) << c.from << c.up;
  }
}

// The class is that of the value shown: just under a bound shows as the bound and is of the
// class that begins there.
TEST(BodyMassIndex, TheClassIsThatOfTheValueShown) {
  struct {
    float index;
    const char* shown;
    EBmiClass c;
  } cases[] = {{24.9996f, "25", EBmiClass::kOverweight}, {24.94f, "24.94", EBmiClass::kNormal},
               {18.4999f, "18.5", EBmiClass::kNormal},   {18.49f, "18.49", EBmiClass::kUnderweight},
               {29.9999f, "30", EBmiClass::kObese1},     {34.99996f, "35", EBmiClass::kObese2},
               {39.99996f, "40", EBmiClass::kObese3}};
  for (const auto& c : cases) {
    EXPECT_EQ(BodyMassIndexText(c.index), c.shown) << c.index;
    EXPECT_EQ(BmiClass(c.index), c.c) << c.index;
  }
  // 128 lb at 5 ft: 24.99..., shown as 25.
  EXPECT_EQ(BodyMassIndexText(BodyMassIndex(128, 60)), "25");
  EXPECT_EQ(BmiClass(BodyMassIndex(128, 60)), EBmiClass::kOverweight);
}
