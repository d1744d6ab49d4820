#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "food/nutrients.h"

class CIntakeTargets;
class CProfile;

// Rows 1 to 9 are nutrients Energy to Calcium; index 0 is unused.
inline constexpr int kIntakeRows = 9;
inline constexpr int kIntakeFieldMin = 0, kIntakeFieldMax = 9999;

struct SIntakePreference {
  std::array<int16_t, kNutrientCount> from{};
  std::array<int16_t, kNutrientCount> to{};
};

// Suggested ranges around the recommended intake, rows 1 to 9.
void SuggestIntakeRanges(const CNutrients& recommended, CNutrients* low, CNutrients* high);
// The same for the current reference values: carbohydrate and fat over their shares of
// energy (45-65 %, 20-35 %), sodium from its adequate intake 1500 mg to 2300 mg, and
// cholesterol, which has no number, from 0 to the classic 300 mg so that the bar keeps
// a scale.
void SuggestCurrentIntakeRanges(const CNutrients& recommended, CNutrients* low, CNutrients* high);
// The suggestions of the profile's reference values.
void SuggestIntakeRangesFor(const CProfile& profile, const CNutrients& recommended, CNutrients* low,
                            CNutrients* high);

// The number a text starts with: spaces and tabs skipped, an optional sign, the digits up
// to the first other character; 0 without digits.
int32_t LeadingInteger(const std::string& text);

// "NIP" / "F"k and "T"k; an empty text gives the suggestion of the row.
SIntakePreference ReadIntakePreference(const CProfile& profile, const CNutrients& low,
                                       const CNutrients& high);

enum class EIntakeField { kOk, kNotInteger, kOutOfRange };
// A field of the dialog: an integer from 0 to 9999.
EIntakeField ParseIntakeField(const std::string& text, int16_t* value);

// What a day is set against when no day window is open to ask: the recommended intake of the
// stored (or default) caloric need, and the stored preferred ranges or, where none are
// stored, the ranges suggested around that intake.
void ProfileIntakeTargets(const CProfile& profile, CNutrients* recommended, CNutrients* low,
                          CNutrients* high);

// Puts every row in order, then writes "F"k and "T"k and sets the preferred ranges of targets.
void StoreIntakePreference(CProfile& profile, CIntakeTargets& targets, SIntakePreference* pref);
