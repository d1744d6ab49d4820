/*
 * Fills the parts of a suggestion request that depend on the food table: foods with their amounts
 * per gram, the day's entries with their groups, and the function that gives an entry's integer
 * amounts. Personal foods are read by reference throughout, and foods past the built-in ones carry
 * group -1.
 */
#include "suggest/suggest_foods.h"

#include <algorithm>

#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_table.h"

namespace {
constexpr uint16_t kSampleGrams = 10000;
}

SSuggestFood SuggestFoodOf(CPersonalFoods& personal, uint16_t food, bool favorite) {
  SSuggestFood f;
  f.key = food;
  f.favorite = favorite;
  const CNutrients serving = ComputeFoodNutrients(personal, food, 0);
  // A weight that is not above zero becomes 0, so a negative one cannot wrap in the unsigned cast.
  f.servingGrams = static_cast<uint16_t>(serving[kWeight] > 0 ? serving[kWeight] : 0);
  const CNutrients sample = ComputeFoodNutrients(personal, food, kSampleGrams);
  // An amount of 500 in the 10000 g sample becomes 0.05 per gram.
  for (int n = 0; n < kNutrientCount; ++n) f.perGram[n] = sample[n] / double(kSampleGrams);
  const bool builtIn = food < kBuiltInFoodCount;
  f.group = builtIn ? GroupOfFood(food) : -1;
  f.filler = IsFillerFood(builtIn ? BuiltInFoodCode(food) : 0, f.servingGrams);
  return f;
}

std::function<CNutrients(const SSuggestFood&, uint16_t grams)> SuggestedEntryAmounts(
    CPersonalFoods& personal) {
  return [&personal](const SSuggestFood& food, uint16_t grams) {
    return ComputeFoodNutrients(personal, static_cast<uint16_t>(food.key), grams);
  };
}

std::vector<SSuggestEntry> SuggestEntriesOf(CPersonalFoods& personal,
                                            const std::vector<CFood>& entries) {
  std::vector<SSuggestEntry> out;
  out.reserve(entries.size());
  for (const CFood& e : entries)
    out.push_back({e.Food(), e.Food() < kBuiltInFoodCount ? GroupOfFood(e.Food()) : -1,
                   ComputeFoodNutrients(personal, e.Food(), e.Grams())});
  return out;
}

void CapEnergyAtTarget(SSuggestRequest* request, int32_t target) {
  if (target <= 0) return;
  // The high comes down first, then the low follows it, so the range cannot turn inside out: 1800
  // to 2200 with a target of 1500 becomes 1500 to 1500.
  request->high[kEnergy] = std::min(request->high[kEnergy], target);
  request->low[kEnergy] = std::min(request->low[kEnergy], request->high[kEnergy]);
}
