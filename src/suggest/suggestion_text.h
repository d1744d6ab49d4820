#pragma once
// The words of a suggestion that the dialog and orvanel-cli share: each excess with what
// gives it and a swap, the ranges aimed at, and why a gap stays open.
#include <cstdint>
#include <functional>
#include <string>

#include "suggest/food_suggestion.h"

// A food's name by its key (the food index).
using SuggestFoodName = std::function<std::string(uint32_t key)>;

// "Sodium 10059 mg, 4.4 times the limit of 2300 mg: most from Soy sauce; try ... instead".
std::string ExcessText(const SSuggestRequest& request, const SExcess& excess,
                       const SuggestFoodName& name);
// "Aimed at: Energy 1600-1785 kcal, Protein 50-120 g, ..., Sodium up to 2300 mg": the ranges
// of the nutrients 1 to 9; a limit nutrient shows its high only.
std::string RangesText(const CNutrients& low, const CNutrients& high);
// "Fiber: what holds it would take Sodium over the limit".
std::string UnmetText(const SUnmet& unmet);
// The JSON name of a reason: "no_food", "limits", "servings".
const char* UnmetReasonKey(EUnmetReason reason);
