/*
 * Looks up a recipe's ingredients in the food tables and computes their nutrients for a weight in
 * grams. IngredientValues does the lookup, and gives values only if the food found still has the
 * ingredient's name, since a number alone could now stand for another food. ResolveIngredients
 * applies it to a whole recipe, and IngredientOfFood runs a newly built ingredient through it too.
 */
#include "food/recipe_ingredients.h"

#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "food/personal_table.h"
#include "food/recipe_file.h"
#include "food/usda_table.h"

namespace {

// Tabs part the recipe file's fields: a name compares as the file can hold it.
std::string Storable(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c == '\t') c = ' ';
  return out;
}

}  // namespace

// Uses the grams passed in, not item.grams, and does not read the values stored in item.
std::optional<CNutrients> IngredientValues(const SIngredient& item, uint16_t grams,
                                           const SIngredientTables& tables) {
  const std::string name = Storable(item.name);
  switch (item.table) {
    case EIngredientTable::kBuiltIn:
      // Tested before the cast to 16 bits, which would turn an id of 65536 into food 0.
      if (item.id >= static_cast<uint32_t>(kBuiltInFoodCount)) return std::nullopt;
      if (Storable(BuiltInFoodListName(static_cast<uint16_t>(item.id))) != name)
        return std::nullopt;
      return ComputeBuiltInNutrients(static_cast<uint16_t>(item.id), grams);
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
        // A recipe is found by name and item.id is not used, because Put may move its serving to
        // another line; the values are those of its present line.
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
  // Reached only by a table value outside the enum.
  return std::nullopt;
}

void ResolveIngredients(SRecipe* recipe, const SIngredientTables& tables) {
  for (SIngredient& item : recipe->items) {
    const std::optional<CNutrients> v = IngredientValues(item, item.grams, tables);
    // Set both ways, so an ingredient marked not found earlier is found again once its food is
    // back.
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
    // OfLine knows only a recipe's present line; a line it has left behind becomes a plain
    // personal food.
    const SRecipe* recipe = tables.recipes != nullptr ? tables.recipes->OfLine(line) : nullptr;
    item.table = recipe != nullptr ? EIngredientTable::kRecipe : EIngredientTable::kPersonal;
    item.id = static_cast<uint32_t>(line);
    item.name = recipe != nullptr ? recipe->name : std::string(tables.personal->Name(line));
  }
  // For a recipe this goes by name back to its line, so a recipe and a line whose names differ
  // give no ingredient.
  const std::optional<CNutrients> v = IngredientValues(item, grams, tables);
  if (!v) return std::nullopt;
  item.values = *v;
  return item;
}
