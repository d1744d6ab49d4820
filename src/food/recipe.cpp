#include "food/recipe.h"

#include "base/string_table.h"
#include "food/food_compute.h"
#include "food/food_table.h"
#include "food/personal_table.h"
#include "food/recipe_file.h"
#include "food/usda_table.h"
#include "res/string_ids.h"

namespace {

// Tabs part the recipe file's fields: a name compares as the file can hold it.
std::string Storable(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c == '\t') c = ' ';
  return out;
}

int32_t DividedRounded(int64_t total, int64_t by) {
  return static_cast<int32_t>((total + by / 2) / by);
}

}  // namespace

std::string BuiltInFoodListName(uint16_t f) {
  const std::string text = BuiltInFoodNameText(f).value_or(std::string());
  const size_t semi = text.find(';');
  std::string_view name(text);
  if (semi != std::string::npos) name.remove_prefix(semi + 1);
  return std::string(name.substr(0, name.find('[')));
}

CNutrients RecipeTotal(const SRecipe& recipe) {
  CNutrients total;
  for (const SIngredient& item : recipe.items) {
    CNutrients v = item.values;
    v[kWeight] = item.grams;
    total += v;
  }
  return total;
}

uint32_t RecipeWeight(const SRecipe& recipe) {
  if (recipe.cookedGrams != 0) return recipe.cookedGrams;
  return static_cast<uint32_t>(std::max(0, RecipeTotal(recipe)[kWeight]));
}

SPersonalFood RecipeServing(const SRecipe& recipe) {
  SPersonalFood food;
  food.name = recipe.name;
  const int64_t servings = std::max<int64_t>(1, recipe.servings);
  const CNutrients total = RecipeTotal(recipe);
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

std::optional<CNutrients> IngredientValues(const SIngredient& item, uint16_t grams,
                                           const SIngredientTables& tables) {
  const std::string name = Storable(item.name);
  switch (item.table) {
    case EIngredientTable::kBuiltIn:
      if (item.id >= static_cast<uint32_t>(kBuiltInFoodCount)) return std::nullopt;
      if (Storable(BuiltInFoodListName(static_cast<uint16_t>(item.id))) != name)
        return std::nullopt;
      return ComputeFoodNutrients(static_cast<uint16_t>(item.id), grams);
    case EIngredientTable::kSurvey: {
      const SUsdaFood* food = tables.survey != nullptr ? tables.survey->FindCode(item.id) : nullptr;
      if (food == nullptr || Storable(food->name) != name) return std::nullopt;
      return UsdaAmounts(*food, grams);
    }
    case EIngredientTable::kPersonal:
    case EIngredientTable::kRecipe: {
      if (tables.personal == nullptr) return std::nullopt;
      size_t line = item.id;
      std::string lineName = name;
      if (item.table == EIngredientTable::kRecipe) {
        const SRecipe* r = tables.recipes != nullptr ? tables.recipes->Find(item.name) : nullptr;
        if (r == nullptr || !r->line) return std::nullopt;
        line = *r->line;
        lineName = Storable(r->name);
      }
      // A removed line keeps its name and values: the food is still what it was.
      if (line >= tables.personal->Count() || Storable(tables.personal->Name(line)) != lineName)
        return std::nullopt;
      return ComputePersonalNutrients(tables.personal->Values(line), grams);
    }
  }
  return std::nullopt;
}

void ResolveIngredients(SRecipe* recipe, const SIngredientTables& tables) {
  for (SIngredient& item : recipe->items) {
    const std::optional<CNutrients> v = IngredientValues(item, item.grams, tables);
    item.found = v.has_value();
    if (v) item.values = *v;
  }
}

std::optional<SIngredient> IngredientOfFood(uint16_t f, uint16_t grams,
                                            const SIngredientTables& tables) {
  SIngredient item;
  item.grams = grams;
  if (f < kBuiltInFoodCount) {
    item.table = EIngredientTable::kBuiltIn;
    item.id = f;
    item.name = BuiltInFoodListName(f);
  } else {
    const size_t line = f - static_cast<size_t>(kFirstPersonalFood);
    if (tables.personal == nullptr || line >= tables.personal->Count()) return std::nullopt;
    const SRecipe* recipe = tables.recipes != nullptr ? tables.recipes->OfLine(line) : nullptr;
    item.table = recipe != nullptr ? EIngredientTable::kRecipe : EIngredientTable::kPersonal;
    item.id = static_cast<uint32_t>(line);
    item.name = recipe != nullptr ? recipe->name : std::string(tables.personal->Name(line));
  }
  const std::optional<CNutrients> v = IngredientValues(item, grams, tables);
  if (!v) return std::nullopt;
  item.values = *v;
  return item;
}
