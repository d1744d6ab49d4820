#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "food/food_portions.h"

// How much of a food an entry holds, as a person says it: in the food's own portion when
// the grams come to a whole number of them or a half, quarter or third ("2 glasses
// (290 g)", "0.5 cup (122 g)"), else in grams alone ("30 g").
std::string PortionAmountText(const SFoodPortion& portion, uint32_t grams);
std::string PortionAmountText(std::string_view portionText, double portionGrams, uint32_t grams);

// "glass" -> "glasses", "patty" -> "patties"; measures that have no plural ("oz", "tbsp")
// and sizes ("medium") stay as they are.
std::string PluralOfMeasure(std::string_view word);
