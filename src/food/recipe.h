#pragma once
// SRecipe: a dish made of foods of any table, its servings and cooked weight, and the one
// serving it gives as a personal food.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "food/nutrients.h"
#include "food/personal_food_file.h"

// The table an ingredient is found in; a recipe's ingredient that is itself a recipe is
// found by that recipe's name.
enum class EIngredientTable : uint8_t { kBuiltIn, kSurvey, kPersonal, kRecipe };

struct SIngredient {
  EIngredientTable table = EIngredientTable::kBuiltIn;
  uint32_t id = 0;     // built-in index, survey food code or personal food line
  std::string name;    // the food's name when it was put in
  std::string amount;  // as typed: "1 cup", "2 tbsp"; empty when given in grams
  uint16_t grams = 1;
  CNutrients values;  // of those grams, kept for when the food can no longer be found
  bool found = true;  // not stored: the food is still in its table under its name

  bool operator==(const SIngredient&) const = default;
};

struct SRecipe {
  static constexpr uint16_t kMaxServings = 1000;
  static constexpr size_t kMaxIngredients = 1000;

  std::string name;
  uint16_t servings = 1;
  uint32_t cookedGrams = 0;  // the weight after cooking; 0 when not weighed
  // Its personal food line, once saved: a saved day eats the recipe through that line.
  std::optional<uint32_t> line;
  std::vector<SIngredient> items;
  // Lines of the recipe file this program does not know, kept as they were.
  std::vector<std::string> unknown;

  bool operator==(const SRecipe&) const = default;
};

// The ingredients' amounts added up; Weight is the raw weight of them all.
CNutrients RecipeTotal(const SRecipe& recipe);
// What the dish weighs: the cooked weight when weighed, else the ingredients'. Water lost or
// gained in cooking changes the grams of a serving, not what a serving holds.
uint32_t RecipeWeight(const SRecipe& recipe);
// One serving as its personal food line holds it: the grams of a serving and each amount
// of the total divided by the servings, to the nearest whole unit.
SPersonalFood RecipeServing(const SRecipe& recipe);

// What is wrong with a recipe before it is saved, as a message; nothing when it can be.
// Names must be those a personal food can have, servings 1 to 1000, at least one
// ingredient, and a serving must fit the personal food line (each value at most 32767).
std::optional<std::string> RecipeProblem(const SRecipe& recipe);
