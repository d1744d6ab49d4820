/*
 * Builds the preferred intake ranges and moves them between profile, dialog text and the running
 * targets. Ranges are suggested from the recommended intake, then overridden row by row by stored
 * texts that are not empty. Dialog fields are checked strictly by ParseIntakeField, while stored
 * texts are read leniently by LeadingInteger.
 */
#include "calc/intake_preference.h"

#include <utility>

#include "base/profile.h"
#include "base/profile_keys.h"
#include "calc/intake_targets.h"
#include "calc/recommended_intake.h"
#include "calc/reference_values.h"

namespace {}  // namespace

void SuggestIntakeRanges(const CNutrients& r, CNutrients* low, CNutrients* high) {
  CNutrients& lo = *low;
  CNutrients& hi = *high;
  for (int k : {kEnergy, kProtein, kFiber, kPotassium, kCalcium}) {
    // Multiplied before dividing, so that whole numbers lose little: 2000 kcal gives 1800 to 2200,
    // and 25 g of fiber 22 to 27.
    lo[k] = r[k] * 9 / 10;
    hi[k] = r[k] * 11 / 10;
  }
  lo[kCarbohydrate] = r[kCarbohydrate];
  hi[kCarbohydrate] = r[kCarbohydrate] * 15 / 10;
  lo[kTotalFat] = r[kTotalFat] / 2;
  hi[kTotalFat] = r[kTotalFat];
  lo[kCholesterol] = 0;
  hi[kCholesterol] = r[kCholesterol];
  lo[kSodium] = 500;
  hi[kSodium] = 2400;
}

void SuggestCurrentIntakeRanges(const CNutrients& r, CNutrients* low, CNutrients* high) {
  // Fills all rows first; the lines below replace carbohydrate, fat, cholesterol and sodium, and
  // the other five keep their margin of a tenth.
  SuggestIntakeRanges(r, low, high);
  const int32_t e = r[kEnergy];
  (*low)[kCarbohydrate] = GramsOfEnergyShare(e, kCarbohydrateAmdrLow, 4);
  (*high)[kCarbohydrate] = GramsOfEnergyShare(e, kCarbohydrateAmdrHigh, 4);
  (*low)[kTotalFat] = GramsOfEnergyShare(e, kFatAmdrLow, 9);
  (*high)[kTotalFat] = GramsOfEnergyShare(e, kFatAmdrHigh, 9);
  (*low)[kCholesterol] = 0;
  (*high)[kCholesterol] = 300;
  (*low)[kSodium] = kSodiumAi;
  (*high)[kSodium] = kSodiumCdrr;
}

void SuggestIntakeRangesFor(const CProfile& profile, const CNutrients& recommended, CNutrients* low,
                            CNutrients* high) {
  if (ReadReferenceValues(profile) == EReferenceValues::kCurrent) {
    SuggestCurrentIntakeRanges(recommended, low, high);
  } else {
    SuggestIntakeRanges(recommended, low, high);
  }
}

int32_t LeadingInteger(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  // The character is compared before the index moves on, so a plus sign is skipped and leaves the
  // number positive.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Unsigned, because a long run of digits then wraps instead of overflowing a signed integer,
  // which would be undefined.
  uint32_t n = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    n = n * 10 + static_cast<uint32_t>(text[i] - '0');
  }
  return static_cast<int32_t>(negative ? 0u - n : n);
}

SIntakePreference ReadIntakePreference(const CProfile& profile, const CNutrients& low,
                                       const CNutrients& high) {
  SIntakePreference p;
  for (int k = 1; k <= kIntakeRows; ++k) {
    const std::string f = ReadProfileText(NipLowKey(k), profile);
    const std::string t = ReadProfileText(NipHighKey(k), profile);
    // Only an empty text falls back to the suggestion; one without leading digits, such as "abc",
    // counts as 0.
    p.from[k] = static_cast<int16_t>(f.empty() ? low[k] : LeadingInteger(f));
    p.to[k] = static_cast<int16_t>(t.empty() ? high[k] : LeadingInteger(t));
  }
  return p;
}

// Sets value only when the result is kOk, so the caller's number survives a rejected text. Spaces
// and tabs around the number are accepted.
EIntakeField ParseIntakeField(const std::string& text, int16_t* value) {
  size_t i = 0;
  const auto space = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  space();
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Remembers where the digits start, so that an empty text or a lone sign is told from a 0.
  const size_t digits = i;
  int64_t n = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // The number stops growing once it is past the maximum, but the digits are still consumed. A
    // very long number is thus out of range rather than not an integer, and n cannot overflow.
    if (n <= kIntakeFieldMax) n = n * 10 + (text[i] - '0');
  }
  if (i == digits) return EIntakeField::kNotInteger;
  space();
  if (i != text.size()) return EIntakeField::kNotInteger;
  // "-0" passes as 0.
  if (negative && n != 0) return EIntakeField::kOutOfRange;
  if (n > kIntakeFieldMax) return EIntakeField::kOutOfRange;
  *value = static_cast<int16_t>(n);
  return EIntakeField::kOk;
}

void StoreIntakePreference(CProfile& profile, CIntakeTargets& targets, SIntakePreference* pref) {
  for (int k = 1; k <= kIntakeRows; ++k) {
    // The swap is made in the caller's object, so after the call it holds the same ordered rows as
    // the profile and the targets.
    if (pref->from[k] > pref->to[k]) std::swap(pref->from[k], pref->to[k]);
  }
  for (int k = 1; k <= kIntakeRows; ++k) {
    WriteProfileText(NipLowKey(k), std::to_string(pref->from[k]), profile);
    WriteProfileText(NipHighKey(k), std::to_string(pref->to[k]), profile);
    targets.SetPreferredRow(k, pref->from[k], pref->to[k]);
  }
}

void ProfileIntakeTargets(const CProfile& profile, CNutrients* recommended, CNutrients* low,
                          CNutrients* high) {
  const SCaloricNeed need = ReadCaloricNeed(profile);
  *recommended = RecommendedIntakeFor(profile, need);
  CNutrients suggestedLow, suggestedHigh;
  SuggestIntakeRangesFor(profile, *recommended, &suggestedLow, &suggestedHigh);
  const SIntakePreference p = ReadIntakePreference(profile, suggestedLow, suggestedHigh);
  // Starts at 1, leaving index 0 of both outputs as the caller had it.
  for (int n = 1; n < kNutrientCount; ++n) {
    (*low)[n] = p.from[n];
    (*high)[n] = p.to[n];
  }
}
