/*
 * Builds its sentences from string table templates, filling in nutrient names, units and whole
 * numbers. Foods are named through the caller's function, because the request holds only their
 * keys. The indexes in an excess point into the request it was computed from, so both must be
 * passed together.
 */
#include "suggest/suggestion_text.h"

#include <algorithm>
#include <cstdio>

#include "base/string_table.h"
#include "food/number_text.h"
#include "res/string_ids.h"

namespace {

std::string Name(int n) { return StringOrEmpty(kNutrientNameBase + n); }
std::string Unit(int n) { return StringOrEmpty(kNutrientShortUnitBase + n); }

bool IsLimit(int n) {
  return std::find(kSuggestLimitNutrients.begin(), kSuggestLimitNutrients.end(), n) !=
         kSuggestLimitNutrients.end();
}

std::string List(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    // Only the last item gets the joining word, without a comma before it; two items have the word
    // alone between them, and an empty list gives empty text.
    if (i > 0) out += i + 1 == items.size() ? StringOrEmpty(IDS_SUGGEST_AND) : ", ";
    out += items[i];
  }
  return out;
}

}  // namespace

std::string ExcessText(const SSuggestRequest& r, const SExcess& e, const SuggestFoodName& name) {
  char times[16];
  // One decimal is kept: 10059 over 2300 is 4.37 and reads 4.4.
  std::snprintf(times, sizeof times, "%.1f", e.Times());
  std::vector<std::string> from;
  for (size_t i : e.mostFrom) {
    const std::string n = name(r.entries[i].key);
    // Two entries of the same food would name it twice; the first mention stays, which keeps the
    // largest giver in front.
    if (std::find(from.begin(), from.end(), n) == from.end()) from.push_back(n);
  }
  std::string text =
      FormatString(IDS_SUGGEST_EXCESS, {Name(e.nutrient), WholeToText(e.total), Unit(e.nutrient),
                                        times, WholeToText(e.limit), List(from)});
  if (e.swap) text += FormatString(IDS_SUGGEST_EXCESS_SWAP, {name(r.foods[*e.swap].key)});
  return text;
}

std::string RangesText(const CNutrients& low, const CNutrients& high) {
  std::vector<std::string> parts;
  // Nutrient 0 has no range, and a high of zero or less means there is none to show.
  for (int n = 1; n < kNutrientCount; ++n) {
    if (high[n] <= 0) continue;
    parts.push_back(
        IsLimit(n) && n != kEnergy
            ? FormatString(IDS_SUGGEST_LIMIT_OF, {Name(n), WholeToText(high[n]), Unit(n)})
            : FormatString(IDS_SUGGEST_RANGE_OF,
                           {Name(n), WholeToText(low[n]), WholeToText(high[n]), Unit(n)}));
  }
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) joined += (i > 0 ? ", " : "") + parts[i];
  return FormatString(IDS_SUGGEST_AIMED_AT, {joined});
}

std::string UnmetText(const SUnmet& u) {
  switch (u.reason) {
    case EUnmetReason::kNoFood:
      return FormatString(IDS_SUGGEST_WHY_NO_FOOD, {Name(u.nutrient)});
    case EUnmetReason::kLimits: {
      std::vector<std::string> limits;
      for (int m : u.limits) limits.push_back(Name(m));
      return FormatString(IDS_SUGGEST_WHY_LIMITS, {Name(u.nutrient), List(limits)});
    }
    case EUnmetReason::kServings:
      // Leaves the switch for the return below, which also ends the function for a value outside
      // the enum.
      break;
  }
  return FormatString(IDS_SUGGEST_WHY_SERVINGS, {Name(u.nutrient)});
}

const char* UnmetReasonKey(EUnmetReason reason) {
  switch (reason) {
    case EUnmetReason::kNoFood:
      return "no_food";
    case EUnmetReason::kLimits:
      return "limits";
    case EUnmetReason::kServings:
      break;
  }
  return "servings";
}
