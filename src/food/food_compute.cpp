/*
 * Turns a food index and a gram count into nutrient amounts or a number of servings. The index
 * picks the path: the built-in table, then the personal foods from kFirstPersonalFood on, then a
 * fixed answer for indexes that belong to neither.
 */
#include "food/food_compute.h"

#include "food/food_table.h"
#include "food/personal_foods.h"

CNutrients ComputeBuiltInNutrients(uint16_t f, uint16_t grams) {
  CNutrients n;
  const int32_t amount = grams != 0 ? grams : ServingWeight(f);
  n[kWeight] = amount;
  for (int i = 1; i < kNutrientCount; ++i) {
    // Multiplying before the integer division keeps precision, and the remainder is dropped. At a
    // scale of 10, a word of 123 and 150 grams give 18450 / 1000 = 18.
    n[i] = static_cast<int32_t>(FoodTableWord(f, i)) * amount / (100 * kStorageScale[i]);
  }
  return n;
}

CNutrients ComputeFoodNutrients(CPersonalFoods& personal, uint16_t f, uint16_t grams) {
  if (f < kBuiltInFoodCount) return ComputeBuiltInNutrients(f, grams);
  CNutrients n;
  if (f < kFirstPersonalFood + personal.Count()) {
    return ComputePersonalNutrients(personal.Values(static_cast<uint16_t>(f - kFirstPersonalFood)),
                                    grams);
  }
  n[kWeight] = 1;
  return n;
}

double FoodServings(CPersonalFoods& personal, uint16_t f, uint16_t grams) {
  if (f < kBuiltInFoodCount) {
    const uint16_t w = ServingWeight(f);
    // A food without a serving weight counts as no servings, which avoids dividing by zero.
    return w == 0 ? 0.0 : static_cast<double>(grams) / w;
  }
  if (f < kFirstPersonalFood + personal.Count()) {
    const auto v = personal.Values(static_cast<uint16_t>(f - kFirstPersonalFood));
    return static_cast<double>(grams) / v[0];
  }
  return 1.0;
}
