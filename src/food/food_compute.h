#pragma once
#include <array>
#include <cstdint>

#include "food/nutrients.h"

class CPersonalFoods;

inline constexpr uint16_t kFirstPersonalFood = 691;

// Nutrient amounts of an entry of A grams of food f (A = 0 means one serving); a personal
// food's values come from personal.
CNutrients ComputeFoodNutrients(CPersonalFoods& personal, uint16_t f, uint16_t grams);

// The same of a built-in food f (0-690), which needs no personal foods.
CNutrients ComputeBuiltInNutrients(uint16_t f, uint16_t grams);

// Number of servings that A grams of food f represent.
double FoodServings(CPersonalFoods& personal, uint16_t f, uint16_t grams);
