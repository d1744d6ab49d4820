#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "food/food_source.h"
#include "food/nutrient_amounts.h"

class CNutrientTable;
class CPersonalTable;
class CUsdaTable;

// Every nutrient of any food index. A built-in food takes the row of its food code and keeps
// its own ten values (the fixed records' stay fixed); a personal food follows its source: a
// survey food's row, a recipe's ingredients, or, typed by hand, its ten values and nothing
// else. A personal line written before sources were kept finds its survey food again when its
// name and values are the ones the survey dialog writes. A deleted food has no known value.
class CFoodProfiles {
 public:
  // Amounts of 100 g of a recipe, by its key; null when there is no such recipe.
  using RecipeLookup = std::function<const CNutrientAmounts*(std::string_view key)>;

  CFoodProfiles(const CNutrientTable& nutrients, const CUsdaTable& survey);
  // Tables read the first time a food asks for them (the compiled ones are parsed then), so
  // a run that needs no nutrient beyond the ten never reads them.
  using NutrientTableSource = std::function<const CNutrientTable&()>;
  using SurveyTableSource = std::function<const CUsdaTable&()>;
  CFoodProfiles(NutrientTableSource nutrients, SurveyTableSource survey);

  void SetRecipes(RecipeLookup lookup) { m_recipes = std::move(lookup); }
  // The personal foods the indexes from 691 on mean; null for none. A new snapshot drops
  // what was worked out from the old one.
  void SetPersonal(std::shared_ptr<const CPersonalTable> personal);

  // Amounts of 100 g of food f.
  const CNutrientAmounts& Per100Grams(uint16_t f) const;
  // Amounts of an entry of A grams of food f (0 grams is one serving).
  CNutrientAmounts EntryAmounts(uint16_t f, uint16_t grams) const;
  // Grams of an entry as eaten: A, or one serving when A is 0.
  double EntryGrams(uint16_t f, uint16_t grams) const;
  // Where personal line k came from (kNone past the end of the snapshot).
  SFoodSource PersonalSource(size_t k) const;

 private:
  CNutrientAmounts Compute(uint16_t f) const;
  std::optional<uint32_t> MatchSurveyFood(size_t k) const;

  const CNutrientTable& Nutrients() const { return m_nutrients(); }
  const CUsdaTable& Survey() const { return m_survey(); }

  NutrientTableSource m_nutrients;
  SurveyTableSource m_survey;
  RecipeLookup m_recipes;
  std::shared_ptr<const CPersonalTable> m_personal;
  // Worked out once per food index for the current snapshot.
  mutable std::vector<std::unique_ptr<CNutrientAmounts>> m_per100;
  // Survey names made fit for a personal food, sorted, each with its food's place; made the
  // first time an old line is matched.
  mutable std::vector<std::pair<std::string, size_t>> m_surveyNames;
};
