#pragma once
// Where a recipe's ingredients are found: their values from their tables as they are now.
#include <cstdint>
#include <optional>

#include "food/recipe.h"

class CPersonalTable;
class CRecipeBook;
class CUsdaTable;

// Where ingredients are looked up; a table not given finds nothing of its kind.
struct SIngredientTables {
  const CUsdaTable* survey = nullptr;
  const CPersonalTable* personal = nullptr;
  const CRecipeBook* recipes = nullptr;
};

// The amounts of grams of an ingredient from its table as it is now, nothing when it can no
// longer be found there under its name.
std::optional<CNutrients> IngredientValues(const SIngredient& item, uint16_t grams,
                                           const SIngredientTables& tables);
// Every ingredient's values taken anew from its table; one that can no longer be found keeps
// its stored values and is marked not found.
void ResolveIngredients(SRecipe* recipe, const SIngredientTables& tables);

// An ingredient of grams of food f (a food index: built-in 0-690, personal 691 and up, a
// recipe's line found as that recipe), its values taken from its table; nothing for an
// index of no food.
std::optional<SIngredient> IngredientOfFood(uint16_t f, uint16_t grams,
                                            const SIngredientTables& tables);
