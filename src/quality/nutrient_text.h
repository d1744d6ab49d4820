#pragma once
#include <string>

#include "food/nutrient_id.h"

// An amount as people read it: whole from 100 on, one decimal from 10, two below, without
// trailing zeros ("62", "1.5", "0.04").
std::string NutrientAmountText(double v);
std::string NutrientName(CNutrientId id);
std::string NutrientUnitText(ENutrientUnit unit);
inline std::string NutrientUnitText(CNutrientId id) { return NutrientUnitText(id.Info().unit); }
std::string NutrientGroupName(ENutrientGroup group);
// "2 of 14 foods without a value"; empty when every food had one.
std::string KnownForText(uint32_t unknownFoods, uint32_t foods);
