/*
 * Sums a recipe's ingredients and divides the sum by its servings to make one personal food; the
 * recipe check builds that same food and validates it.
 */
#include "food/recipe.h"

#include "base/string_table.h"
#include "res/string_ids.h"

namespace {

// Adding half the divisor rounds a non-negative total to nearest, halves up: 7 by 2 gives (7 + 1)
// / 2 = 4.
int32_t DividedRounded(int64_t total, int64_t by) {
  return static_cast<int32_t>((total + by / 2) / by);
}

}  // namespace

CNutrients RecipeTotal(const SRecipe& recipe) {
  CNutrients total;
  for (const SIngredient& item : recipe.items) {
    CNutrients v = item.values;
    // Only the weight is replaced by the item's grams; the nutrients are added unscaled.
    v[kWeight] = item.grams;
    total += v;
  }
  return total;
}

uint32_t RecipeWeight(const SRecipe& recipe) {
  // A cooked weight replaces the summed one, while the nutrient totals stay the same.
  if (recipe.cookedGrams != 0) return recipe.cookedGrams;
  return static_cast<uint32_t>(std::max(0, RecipeTotal(recipe)[kWeight]));
}

SPersonalFood RecipeServing(const SRecipe& recipe) {
  SPersonalFood food;
  food.name = recipe.name;
  const int64_t servings = std::max<int64_t>(1, recipe.servings);
  const CNutrients total = RecipeTotal(recipe);
  // At least 1, since ComputePersonalNutrients divides by this value: 2 g over 5 servings would
  // round to 0.
  food.values[0] = std::max(1, DividedRounded(RecipeWeight(recipe), servings));
  for (int i = 1; i < kNutrientCount; ++i)
    food.values[static_cast<size_t>(i)] = DividedRounded(total[i], servings);
  return food;
}

std::optional<std::string> RecipeProblem(const SRecipe& recipe) {
  if (recipe.servings < 1 || recipe.servings > SRecipe::kMaxServings)
    return FormatString(IDS_RECIPE_BAD_SERVINGS, {std::to_string(SRecipe::kMaxServings)});
  if (recipe.items.empty()) return StringOrEmpty(IDS_RECIPE_NO_ITEMS);
  if (recipe.items.size() > SRecipe::kMaxIngredients)
    return FormatString(IDS_RECIPE_TOO_MANY_ITEMS, {std::to_string(SRecipe::kMaxIngredients)});
  if (recipe.name.find('\t') != std::string::npos)
    return FormatString(IDS_PERSONAL_BAD_NAME, {StringOrEmpty(IDS_PERSONAL_FIELD_NAME)});
  if (auto p = ValidatePersonalFood(RecipeServing(recipe))) {
    // A serving too big for its line is put right by more servings.
    if (p->field >= 0) return FormatString(IDS_RECIPE_SERVING_TOO_BIG, {p->message});
    return p->message;
  }
  return std::nullopt;
}
