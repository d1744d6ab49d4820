#include "suggest/suggest_foods.h"

#include "food/food_compute.h"

namespace {
constexpr uint16_t kSampleGrams = 10000;
}

SSuggestFood SuggestFoodOf(CPersonalFoods& personal, uint16_t food, bool favorite) {
  SSuggestFood f;
  f.key = food;
  f.favorite = favorite;
  const CNutrients serving = ComputeFoodNutrients(personal, food, 0);
  f.servingGrams = static_cast<uint16_t>(serving[kWeight] > 0 ? serving[kWeight] : 0);
  const CNutrients sample = ComputeFoodNutrients(personal, food, kSampleGrams);
  for (int n = 0; n < kNutrientCount; ++n) f.perGram[n] = sample[n] / double(kSampleGrams);
  return f;
}

std::function<CNutrients(const SSuggestFood&, uint16_t grams)> SuggestedEntryAmounts(
    CPersonalFoods& personal) {
  return [&personal](const SSuggestFood& food, uint16_t grams) {
    return ComputeFoodNutrients(personal, static_cast<uint16_t>(food.key), grams);
  };
}
