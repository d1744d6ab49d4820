#pragma once
#include <cstdint>
#include <string>

// Profile section of the desirable weight dialog; its keys are "Height", "Age" (the age
// group) and "Sex".
inline constexpr uint16_t kDesirableHeightMin = 57;
inline constexpr uint16_t kDesirableHeightMax = 80;

// Normal body weight, pounds and kilograms, each bound the whole part of its exact value.
struct SWeightRange {
  int lowPounds = 0;
  int highPounds = 0;
  int lowKilograms = 0;
  int highKilograms = 0;
};

// heightInches 57 to 80; youngAgeGroup: 19 to 34 years, else over 34.
SWeightRange DesirableWeightRange(uint16_t heightInches, bool youngAgeGroup, bool female);

// The current values: the weights of BMI 18.5 to 24.9 at the height, whatever the age and sex;
// the low bound rounded up and the high bound down, so both stay within the range.
SWeightRange DesirableWeightRangeFromBmi(uint16_t heightInches);
inline constexpr double kNormalBmiLow = 18.5, kNormalBmiHigh = 24.9;
// "5'8\"   or   172 cm."
std::string DesirableHeightText(uint16_t heightInches);
// "148 - 180 lbs.    or    67 - 81 kg."
std::string WeightRangeText(const SWeightRange& range);
