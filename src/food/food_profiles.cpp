/*
 * Works out nutrient amounts per 100 grams for any food index and caches them, so that an entry
 * only has to scale them by its grams. Built-in foods combine a nutrient table row with the
 * program's own ten values. Personal foods take the amounts of their source, a survey food or a
 * recipe, and otherwise the values typed for one serving. SetPersonal must supply the personal
 * foods first; until then they have no amounts.
 */
#include "food/food_profiles.h"

#include <algorithm>

#include "food/food_compute.h"
#include "food/food_table.h"
#include "food/nutrient_table.h"
#include "food/personal_food_file.h"
#include "food/personal_table.h"
#include "food/usda_table.h"

namespace {

// One slot for each value a uint16_t can take, so a food index needs no bounds check.
constexpr size_t kFoodIndexCount = 65536;

// The ten of CNutrients as every-nutrient amounts (per the grams given in values[0]).
void SetTen(CNutrientAmounts* a, const std::array<double, kNutrientCount>& ten) {
  // Starts at 1 because position 0 holds the grams, not a nutrient.
  for (int i = 1; i < kNutrientCount; ++i) {
    a->Set(*NutrientIdOf(static_cast<ENutrient>(i)), ten[static_cast<size_t>(i)]);
  }
}

}  // namespace

CFoodProfiles::CFoodProfiles(const CNutrientTable& nutrients, const CUsdaTable& survey)
    : CFoodProfiles([&nutrients]() -> const CNutrientTable& { return nutrients; },
                    [&survey]() -> const CUsdaTable& { return survey; }) {}

CFoodProfiles::CFoodProfiles(NutrientTableSource nutrients, SurveyTableSource survey)
    : m_nutrients(std::move(nutrients)), m_survey(std::move(survey)) {}

void CFoodProfiles::SetPersonal(std::shared_ptr<const CPersonalTable> personal) {
  if (personal == m_personal) return;
  m_personal = std::move(personal);
  // Only personal slots depend on the table just replaced; built-in ones stay. References handed
  // out earlier for personal foods end here. The size_t counter matters, since a uint16_t could
  // never reach 65536 and the loop would not end.
  for (size_t f = kFirstPersonalFood; f < m_per100.size(); ++f) m_per100[f].reset();
}

const CNutrientAmounts& CFoodProfiles::Per100Grams(uint16_t f) const {
  // The slots are made on first use and filled one food at a time, as each is asked for.
  if (m_per100.empty()) m_per100.resize(kFoodIndexCount);
  std::unique_ptr<CNutrientAmounts>& slot = m_per100[f];
  if (!slot) slot = std::make_unique<CNutrientAmounts>(Compute(f));
  return *slot;
}

double CFoodProfiles::EntryGrams(uint16_t f, uint16_t grams) const {
  if (grams != 0) return grams;
  if (f < kBuiltInFoodCount) return ServingWeight(f);
  const size_t k = f - kFirstPersonalFood;
  if (m_personal && k < m_personal->Count()) return m_personal->Values(k)[0];
  // A deleted food weighs 1 gram, as ComputeFoodNutrients has it.
  return 1;
}

CNutrientAmounts CFoodProfiles::EntryAmounts(uint16_t f, uint16_t grams) const {
  return Per100Grams(f).Scaled(EntryGrams(f, grams) / 100.0);
}

SFoodSource CFoodProfiles::PersonalSource(size_t k) const {
  if (!m_personal || k >= m_personal->Count()) return {};
  SFoodSource source = ParsePersonalFoodSource(m_personal->Line(k));
  // A source written in the food's line wins; matching by name and values is tried only when there
  // is none.
  if (source.kind != SFoodSource::EKind::kNone) return source;
  if (const auto code = MatchSurveyFood(k)) return SFoodSource::Survey(*code);
  return {};
}

CNutrientAmounts CFoodProfiles::Compute(uint16_t f) const {
  CNutrientAmounts a;
  if (f < kBuiltInFoodCount) {
    // The row is copied first and the ten are set over it, so for those ten the built-in table
    // decides even where the row has its own values.
    if (const CNutrientAmounts* row = Nutrients().Per100Grams(BuiltInFoodCode(f))) a = *row;
    std::array<double, kNutrientCount> ten{};
    for (int i = 1; i < kNutrientCount; ++i) {
      ten[static_cast<size_t>(i)] = static_cast<double>(FoodTableWord(f, i)) / kStorageScale[i];
    }
    SetTen(&a, ten);
    return a;
  }
  const size_t k = f - kFirstPersonalFood;
  if (!m_personal || k >= m_personal->Count()) return a;
  const SFoodSource source = PersonalSource(k);
  const CNutrientAmounts* from = nullptr;
  if (source.kind == SFoodSource::EKind::kSurveyFood) {
    from = Nutrients().Per100Grams(source.code);
  } else if (source.kind == SFoodSource::EKind::kRecipe && m_recipes) {
    from = m_recipes(source.recipe);
  }
  // A survey code without a row, or a recipe that yields nothing, falls through to the typed
  // values.
  if (from != nullptr) return *from;
  // Typed by hand: the ten of one serving, made per 100 g.
  const std::array<int32_t, 10>& v = m_personal->Values(k);
  std::array<double, kNutrientCount> ten{};
  for (int i = 1; i < kNutrientCount; ++i) {
    // With a serving of 40 grams, a typed 12 becomes 12 * 100 / 40 = 30.
    ten[static_cast<size_t>(i)] = v[static_cast<size_t>(i)] * 100.0 / v[0];
  }
  SetTen(&a, ten);
  return a;
}

// Reads m_personal unchecked, so the caller must first make sure that it is set and k is in range,
// as PersonalSource does.
std::optional<uint32_t> CFoodProfiles::MatchSurveyFood(size_t k) const {
  const std::string_view name = m_personal->Name(k);
  if (name.empty()) return std::nullopt;
  // The sorted name list is built by the first search that needs it and then reused, as the survey
  // table does not change.
  if (m_surveyNames.empty()) {
    m_surveyNames.reserve(Survey().Count());
    for (size_t i = 0; i < Survey().Count(); ++i) {
      // Uncut: a name the dialog cut to fit its line is a prefix of it.
      m_surveyNames.emplace_back(PersonalFoodNameFrom(Survey().Food(i).name, {}), i);
    }
    std::sort(m_surveyNames.begin(), m_surveyNames.end());
  }
  // Carries the serving and values of the personal food, so that a survey name can be formed under
  // the same conditions and compared with the stored one.
  SPersonalFood rest;
  rest.values = m_personal->Values(k);
  rest.serving = ParsePersonalFoodServing(m_personal->Line(k));
  std::optional<uint32_t> found;
  auto it = std::lower_bound(m_surveyNames.begin(), m_surveyNames.end(),
                             std::pair<std::string, size_t>(std::string(name), 0));
  // Names that start with the same text lie together in sorted order, so the scan can stop at the
  // first that does not. Index 0 in the search key puts the start ahead of equal names.
  for (; it != m_surveyNames.end() && it->first.starts_with(name); ++it) {
    const SUsdaFood& food = Survey().Food(it->second);
    if (PersonalFoodNameFrom(food.name, rest) != name) continue;
    const CNutrients amounts = UsdaAmounts(food, rest.values[0]);
    // The name alone is not enough: the survey food's amounts at this serving's grams must equal
    // all the stored values, so a food whose values were edited does not match.
    if (amounts.Values() != rest.values) continue;
    // Two survey foods of one name and the same values cannot be told apart.
    if (found) return std::nullopt;
    found = food.code;
  }
  return found;
}
