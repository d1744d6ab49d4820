/*
 * Turns diet quality results into display text, taking amounts from NutrientAmountText and
 * sentences from the string table. Names are found by adding the enum value to a base id, so enum
 * and strings must keep the same order.
 */
#include "quality/quality_text.h"

#include <cstdio>

#include "base/string_table.h"
#include "quality/nutrient_text.h"
#include "res/string_ids.h"

std::string HeiComponentName(EHeiComponent c) {
  return StringOrEmpty(kHeiComponentNameBase + static_cast<int>(c));
}

ENutrientUnit HeiComponentUnit(EHeiComponent c) {
  using C = EHeiComponent;
  using U = ENutrientUnit;
  switch (c) {
    case C::kTotalFruits:
    case C::kWholeFruits:
    case C::kTotalVegetables:
    case C::kGreensAndBeans:
    case C::kDairy:
      return U::kCupEq;
    case C::kWholeGrains:
    case C::kTotalProteinFoods:
    case C::kSeafoodPlantProteins:
    case C::kRefinedGrains:
      return U::kOzEq;
    case C::kSodium:
      return U::kMilligram;
    case C::kFattyAcids:
    case C::kAddedSugars:
    case C::kSaturatedFats:
      break;
  }
  // Fatty acids, added sugars and saturated fats break out of the switch to reach this. With no
  // default case, a compiler can warn when a new component is not handled.
  return U::kGram;
}

std::string HeiDensityText(EHeiComponent c, double density) {
  // The standards are indexed by the component's value, so their order must be that of
  // EHeiComponent.
  const SHeiStandard& s = HeiStandards()[static_cast<size_t>(c)];
  const std::string v = NutrientAmountText(density);
  switch (s.density) {
    case SHeiStandard::EDensity::kRatio:
      return FormatString(IDS_HEI_RATIO, {v});
    case SHeiStandard::EDensity::kPercentOfEnergy:
      return FormatString(IDS_HEI_PERCENT_ENERGY, {v});
    case SHeiStandard::EDensity::kPer1000Kcal:
      break;
  }
  // Sodium's standard is in grams, the others in the unit of what they count.
  const std::string unit = c == EHeiComponent::kSodium ? NutrientUnitText(ENutrientUnit::kGram)
                                                       : NutrientUnitText(HeiComponentUnit(c));
  return FormatString(IDS_HEI_PER_1000, {v + " " + unit});
}

// Sodium's amount is labelled mg here, while HeiDensityText labels its density g, so the two are
// not interchangeable.
std::string HeiChangeText(const SHeiChange& change) {
  return FormatString(
      change.more ? IDS_HEI_CHANGE_MORE : IDS_HEI_CHANGE_LESS,
      {HeiComponentName(change.component), NutrientAmountText(change.amount),
       NutrientUnitText(HeiComponentUnit(change.component)), HeiScoreText(change.gain)});
}

// Keeps a trailing zero, unlike NutrientAmountText: a score of 5 reads 5.0.
std::string HeiScoreText(double score) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", score);
  return buf;
}

std::string PatternGroupName(EPatternGroup g) {
  return StringOrEmpty(kPatternGroupNameBase + static_cast<int>(g));
}

std::string GuidelineLimitName(EGuidelineLimit l) {
  return StringOrEmpty(kGuidelineLimitNameBase + static_cast<int>(l));
}

// Gives no unit; the groups table has its own column for that.
std::string PatternAmountText(const SPatternGroupLine& line) {
  const std::string v = NutrientAmountText(line.target);
  switch (line.kind) {
    case SPatternGroupLine::EKind::kAtLeast:
      return FormatString(IDS_GROUPS_AT_LEAST, {v});
    case SPatternGroupLine::EKind::kAtMost:
      return FormatString(IDS_GROUPS_AT_MOST, {v});
    case SPatternGroupLine::EKind::kAmount:
      break;
  }
  return v;
}
