/*
 * Fills search tables with a name and a food kind per food, in the order of the table they come
 * from. The built-in and survey tables are built once, on first use, and then shared by reference.
 * The personal one is built afresh on each call and comes with a map from position to file line,
 * because skipped lines shift the positions.
 */
#include "food/food_search_tables.h"

#include "food/food_kinds.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "food/personal_table.h"
#include "food/recipe_file.h"
#include "food/usda_table.h"

CSearchTable BuiltInSearchTable(const CFoodKinds& kinds) {
  CSearchTable table(ESearchSource::kOwn);
  table.Reserve(kBuiltInFoodCount, kBuiltInFoodCount * 32);
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f)
    table.Add(BuiltInFoodListName(f), kinds.Kind(BuiltInFoodCode(f)));
  return table;
}

CSearchTable SurveySearchTable(const CUsdaTable& survey, const CFoodKinds& kinds) {
  CSearchTable table(ESearchSource::kSurvey);
  table.Reserve(survey.Count(), survey.Count() * 40);
  for (size_t i = 0; i < survey.Count(); ++i)
    table.Add(survey.Food(i).name, kinds.Kind(survey.Food(i).code));
  return table;
}

CSearchTable PersonalSearchTable(const CPersonalTable& personal, const CRecipeBook& recipes,
                                 std::vector<uint32_t>* lines) {
  CSearchTable table(ESearchSource::kOwn);
  lines->clear();
  std::vector<bool> recipe(personal.Count(), false);
  // A recipe without a line, or with one past the end of this personal table, marks nothing.
  for (const SRecipe& r : recipes.Recipes())
    if (r.line && *r.line < recipe.size()) recipe[*r.line] = true;
  table.Reserve(personal.Count(), personal.Count() * 40);
  for (size_t k = 0; k < personal.Count(); ++k) {
    if (personal.Removed(k)) continue;
    table.Add(personal.Name(k), recipe[k] ? EFoodKind::kDish : EFoodKind::kPlain);
    lines->push_back(static_cast<uint32_t>(k));
  }
  return table;
}

const CSearchTable& BuiltInFoodSearch() {
  static const CSearchTable table = BuiltInSearchTable(EmbeddedFoodKinds());
  return table;
}

const CSearchTable& SurveyFoodSearch() {
  static const CSearchTable table = SurveySearchTable(CUsdaTable::Instance(), EmbeddedFoodKinds());
  return table;
}
