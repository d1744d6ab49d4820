/*
 * Checks two ways to a desirable weight range: the classic one from height, age and sex, and the
 * current one from height alone through the body mass index. Both fill an SWeightRange in pounds
 * and kilograms, which WeightRangeText puts into words. They round kilograms differently, so
 * neither can replace the other.
 */
#include "calc/desirable_weight.h"

#include <gtest/gtest.h>

TEST(DesirableWeight, RangesInPoundsAndKilograms) {
  const struct {
    uint16_t height;
    bool young;
    bool female;
    int lowLb, highLb, lowKg, highKg;
  } cases[] = {
      // 171 is exactly 180 x 0.95 and must not become 170.
      {68, false, false, 148, 180, 67, 81},  {68, false, true, 141, 171, 63, 77},
      {68, true, false, 132, 165, 59, 74},   {68, true, true, 126, 156, 57, 70},
      {57, true, true, 86, 106, 39, 48},     {57, true, false, 90, 112, 40, 50},
      {80, false, false, 199, 243, 90, 110},
  };
  // A woman's bounds are 0.95 of a man's, the low one rounded up and the high one down: 132 and
  // 165 give 125.4 and 156.75, so 126 and 156. Kilograms come from the whole pounds with the
  // fraction dropped: 126 lb is 57.15 kg, so 57.
  for (const auto& c : cases) {
    const SWeightRange r = DesirableWeightRange(c.height, c.young, c.female);
    EXPECT_EQ(r.lowPounds, c.lowLb) << c.height << c.young << c.female;
    EXPECT_EQ(r.highPounds, c.highLb) << c.height << c.young << c.female;
    EXPECT_EQ(r.lowKilograms, c.lowKg) << c.height << c.young << c.female;
    EXPECT_EQ(r.highKilograms, c.highKg) << c.height << c.young << c.female;
  }
}

TEST(DesirableWeight, Texts) {
  EXPECT_EQ(WeightRangeText(DesirableWeightRange(68, false, true)),
            "141 - 171 lbs.    or    63 - 77 kg.");
  const struct {
    uint16_t height;
    const char* text;
  } heights[] = {{68, "5'8\"   or   172 cm."},
                 {80, "6'8\"   or   203 cm."},
                 {60, "5'0\"   or   152 cm."},
                 {71, "5'11\"   or   180 cm."}};
  // Centimetres drop the fraction: 68 x 2.54 = 172.72 shows as 172.
  for (const auto& h : heights) EXPECT_EQ(DesirableHeightText(h.height), h.text);
}

// Current: the weights of BMI 18.5 to 24.9 at the height, both bounds inside the range.
TEST(DesirableWeight, CurrentRangeIsANormalBmiForTheHeight) {
  // One kilogram beyond either bound must leave the range, so the kilogram bounds are the widest
  // whole numbers that fit. Pounds are only checked to lie inside.
  for (uint16_t inches = kDesirableHeightMin; inches <= kDesirableHeightMax; ++inches) {
    const SWeightRange r = DesirableWeightRangeFromBmi(inches);
    const double m2 = (inches * 0.0254) * (inches * 0.0254);
    EXPECT_GE(r.lowKilograms / m2, 18.5) << inches;
    EXPECT_LT((r.lowKilograms - 1) / m2, 18.5) << inches;
    EXPECT_LE(r.highKilograms / m2, 24.9) << inches;
    EXPECT_GT((r.highKilograms + 1) / m2, 24.9) << inches;
    EXPECT_GE(r.lowPounds * 0.45359237 / m2, 18.5) << inches;
    EXPECT_LE(r.highPounds * 0.45359237 / m2, 24.9) << inches;
  }
  // A 5'8" adult: 122 to 163 lb, where the classic table gave an older man up to 180.
  const SWeightRange r = DesirableWeightRangeFromBmi(68);
  EXPECT_EQ(r.lowPounds, 122);
  EXPECT_EQ(r.highPounds, 163);
  // 18.5 at this height is 55.19 kg, rounded up to 56; converting the 122 lb and dropping the
  // fraction would give 55, below the range.
  EXPECT_EQ(r.lowKilograms, 56);
  EXPECT_EQ(r.highKilograms, 74);
}
