#include "food/food_search_tables.h"

#include "food/food_kinds.h"
#include "food/food_table.h"
#include "food/usda_table.h"

CSearchTable BuiltInSearchTable(const CFoodKinds& kinds) {
  CSearchTable table(ESearchSource::kOwn);
  table.Reserve(kBuiltInFoodCount, kBuiltInFoodCount * 32);
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f) {
    // "index;Name[serving": the index and the serving are no part of the name.
    const std::string text = BuiltInFoodNameText(f).value_or(std::string());
    const size_t semi = text.find(';');
    std::string_view name(text);
    if (semi != std::string::npos) name.remove_prefix(semi + 1);
    name = name.substr(0, name.find('['));
    table.Add(name, kinds.Kind(BuiltInFoodCode(f)));
  }
  return table;
}

CSearchTable SurveySearchTable(const CUsdaTable& survey, const CFoodKinds& kinds) {
  CSearchTable table(ESearchSource::kSurvey);
  table.Reserve(survey.Count(), survey.Count() * 40);
  for (size_t i = 0; i < survey.Count(); ++i)
    table.Add(survey.Food(i).name, kinds.Kind(survey.Food(i).code));
  return table;
}
