/*
 * Fills, searches and sorts the list of foods on offer, and makes the texts for it and for meal
 * entries. Items hold only a food index and grams; text and serving are built on request from
 * m_personal, a snapshot of the personal foods. Fills that can bring in personal foods take a new
 * snapshot and load what they need before the items are shown. A food index below
 * kBuiltInFoodCount is built in; one from kFirstPersonalFood on is a line of the personal table.
 */
#include "planner/food_list.h"

#include <algorithm>
#include <charconv>
#include <new>

#include "base/string_table.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_portions.h"
#include "food/food_search_tables.h"
#include "food/food_table.h"
#include "food/personal_food_file.h"
#include "food/personal_foods.h"
#include "food/portion_amount.h"
#include "food/recipe_file.h"
#include "planner/view_state.h"
#include "res/string_ids.h"

namespace {

// The inverse of the f - kFirstPersonalFood used to find a food's line in the personal table.
uint16_t PersonalFood(size_t line) { return static_cast<uint16_t>(kFirstPersonalFood + line); }

}  // namespace

// With 51 groups and reverse set, position 0 gives group 50 and position 50 gives group 0. The
// mapping is its own inverse.
int GroupAtChooserPosition(int position, bool reverse) {
  return reverse ? kFoodGroupCount - 1 - position : position;
}

std::string FoodListItemText(const CPersonalSnapshot& personal, uint16_t f) {
  std::string text = personal.FoodName(f);
  // Only built-in names carry their serving in brackets; a "[" in a personal name is the user's
  // own text and stays.
  if (f < kBuiltInFoodCount) {
    const size_t bracket = text.find('[');
    if (bracket != std::string::npos) text.resize(bracket);
  }
  return text;
}

std::string FoodListItemText(CPersonalFoods& personal, uint16_t f) {
  return FoodListItemText(CPersonalSnapshot(personal), f);
}

std::optional<SFoodPortion> OwnPortion(const CPersonalSnapshot& personal, uint16_t f) {
  if (f < kBuiltInFoodCount) {
    const std::vector<SFoodPortion>& portions = FoodPortions(f);
    if (portions.empty()) return std::nullopt;
    return portions.front();
  }
  const CPersonalTable& table = personal.Table();
  const size_t k = f - static_cast<size_t>(kFirstPersonalFood);
  // Tested before any read of the table: for an f below kFirstPersonalFood, k has wrapped, and a
  // line past the end has no values.
  if (f < kFirstPersonalFood || k >= table.Count()) return std::nullopt;
  const std::string_view text = table.Serving(k);
  return SFoodPortion{text.empty() ? StringOrEmpty(IDS_PERSONAL_ONE_SERVING) : std::string(text),
                      static_cast<double>(table.Values(k)[0])};
}

std::string MealListItemText(const CPersonalSnapshot& personal, uint16_t f, uint16_t grams) {
  std::string text = FoodListItemText(personal, f);
  // Made for every entry of a meal at once: the portion is looked at where it is kept.
  if (f < kBuiltInFoodCount) {
    const std::vector<SFoodPortion>& portions = FoodPortions(f);
    if (portions.empty()) return text;
    // 0 g is one serving, as the amounts count it.
    text += ", ";
    text += PortionAmountText(portions.front(), grams != 0 ? grams : ServingWeight(f));
    return text;
  }
  const CPersonalTable& table = personal.Table();
  const size_t k = f - static_cast<size_t>(kFirstPersonalFood);
  if (f < kFirstPersonalFood || k >= table.Count()) return text;
  // Looked up once, at the first call that gets here, and then shared by later calls.
  static const std::string kOneServing = StringOrEmpty(IDS_PERSONAL_ONE_SERVING);
  const std::string_view serving = table.Serving(k);
  const int32_t servingGrams = table.Values(k)[0];
  text += ", ";
  // Value 0 of a personal food is the weight of its serving. With a 145 g serving, an entry of 0 g
  // is therefore written as 145 g, and one of 290 g as 290 g.
  text += PortionAmountText(serving.empty() ? std::string_view(kOneServing) : serving, servingGrams,
                            grams != 0 ? grams : static_cast<uint32_t>(servingGrams));
  return text;
}

std::string MealListItemText(CPersonalFoods& personal, uint16_t f, uint16_t grams) {
  CPersonalSnapshot snapshot(personal);
  // The food must be loaded into the snapshot before its name and serving are read from the table.
  snapshot.Need(f);
  return MealListItemText(snapshot, f, grams);
}

int32_t SortValue(CPersonalFoods& personal, uint16_t f, int nutrient) {
  return ComputeFoodNutrients(personal, f, 100)[nutrient];
}

void CFoodList::FillFromGroup(int group) {
  m_items.clear();
  // A group out of range leaves the list empty.
  if (group >= 0 && group < kFoodGroupCount) {
    const SFoodGroup& g = FoodGroup(group);
    m_items.reserve(g.count);
    for (uint16_t f = g.first; f < g.first + g.count; ++f) m_items.push_back({f});
  }
  m_state->listSorted = false;
}

std::string CFoodList::Text(size_t i) const {
  std::string text;
  TextInto(i, &text);
  return text;
}

// Writes into the caller's string, so a loop over many items can reuse one buffer. A personal food
// in the table is put together here directly as "index;Name"; the rest go through
// FoodListItemText.
void CFoodList::TextInto(size_t i, std::string* out) const {
  const uint16_t f = m_items[i].food;
  const CPersonalTable& table = m_personal.Table();
  if (f >= kFirstPersonalFood && static_cast<size_t>(f - kFirstPersonalFood) < table.Count()) {
    // A 16-bit index has at most five digits, so to_chars can't run out of room. It writes no
    // terminator, hence the assign by range.
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, f).ptr;
    out->assign(digits, end);
    *out += ';';
    *out += table.Name(f - kFirstPersonalFood);
  } else {
    *out = FoodListItemText(m_personal, f);
  }
}

SFoodListServing CFoodList::Serving(size_t i) const {
  const uint16_t f = m_items[i].food;
  const uint16_t grams = m_items[i].grams;
  SFoodListServing serving;
  serving.kcal = m_personal.Compute(f, grams)[kEnergy];
  // A food without a portion keeps an empty text but still gets its energy.
  if (const std::optional<SFoodPortion> portion = OwnPortion(m_personal, f))
    serving.text = grams == 0 ? portion->text : PortionAmountText(*portion, grams);
  return serving;
}

EFoodListResult CFoodList::GlobalSearch(std::string_view text) {
  const CFoodQuery query(text);
  // Returns before anything is touched, so an empty query leaves the items and the sorted flag as
  // they were.
  if (query.Empty()) return EFoodListResult::kNothingToDo;
  m_state->listSorted = false;
  try {
    DropPersonal();
    CPersonalFoods& foods = m_personal.Foods();
    if (foods.Present()) m_personal.NeedAll();
    const CPersonalTable& table = m_personal.Table();
    std::shared_ptr<const CRecipeBook> recipes = foods.Recipes();
    // The search table is rebuilt only when the personal table or the recipe book is another
    // object. Comparing addresses works because m_searched and m_searchedRecipes hold on to the
    // old ones, so a new object can't turn up at the same address. Both are set after the build:
    // if it throws, the next search tries again.
    if (&m_searched.Table() != &table || m_searchedRecipes != recipes) {
      m_personalSearch = PersonalSearchTable(table, *recipes, &m_personalSearchLines);
      m_searched = m_personal;
      m_searchedRecipes = std::move(recipes);
    }
    m_items.clear();
    for (const SSearchHit& hit : SearchTables(query, {&BuiltInFoodSearch(), &m_personalSearch})) {
      // Table 0 is the built-in one, where the position is the food index itself. A position in
      // the personal search table is not a file line and has to go through m_personalSearchLines.
      m_items.push_back({hit.table == 0 ? static_cast<uint16_t>(hit.position)
                                        : PersonalFood(m_personalSearchLines[hit.position])});
    }
  } catch (const std::bad_alloc&) {
    return EFoodListResult::kOutOfMemory;
  }
  return m_items.empty() ? EFoodListResult::kNoMatch : EFoodListResult::kDone;
}

EFoodListResult CFoodList::LocalSearch(std::string_view text) {
  const CFoodQuery query(text);
  if (m_items.empty() || query.Empty()) return EFoodListResult::kNothingToDo;
  std::string item;
  size_t kept = 0;
  for (size_t i = 0; i < m_items.size(); ++i) {
    // The index before ";" is no part of the name.
    TextInto(i, &item);
    const size_t semi = item.find(';');
    // Cuts at the first ";" only: "312;Milk" is matched as "Milk", so a query of "31" doesn't hit
    // the index.
    if (query.Matches(std::string_view(item).substr(semi == std::string::npos ? 0 : semi + 1)))
      m_items[kept++] = m_items[i];
  }
  m_items.resize(kept);
  return EFoodListResult::kDone;
}

void CFoodList::FillFoods(const std::vector<uint16_t>& foods,
                          const std::function<uint16_t(uint16_t)>& gramsOf) {
  m_items.clear();
  DropPersonal();
  for (uint16_t f : foods) {
    // Loads the food now, since Text and Serving later read it from this snapshot.
    m_personal.Need(f);
    m_items.push_back({f, gramsOf ? gramsOf(f) : uint16_t{0}});
  }
  m_state->listSorted = false;
}

EFoodListResult CFoodList::FillPersonal() {
  // Without a personal file the old list and its sorted flag stay.
  if (!m_personal.Foods().Present()) return EFoodListResult::kNoDatabase;
  m_items.clear();
  DropPersonal();
  m_personal.NeedAll();
  const size_t n = m_personal.Table().Count();
  m_items.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    if (!m_personal.Table().Removed(k)) m_items.push_back({PersonalFood(k)});
  }
  m_state->listSorted = false;
  return EFoodListResult::kDone;
}

EFoodListResult CFoodList::SortBy(int nutrient, bool ascending) {
  const size_t n = m_items.size();
  if (n < 2 || nutrient < 1 || nutrient > 9) return EFoodListResult::kNothingToDo;
  struct SRecord {
    SFoodListItem item;
    int32_t value;
  };
  std::vector<SRecord> records;
  try {
    records.reserve(n);
  } catch (const std::bad_alloc&) {
    // Items and snapshot are still untouched here, so the list stays usable in its old order.
    m_failedSortCount = n;
    return EFoodListResult::kOutOfMemory;
  }
  // Each item is valued by the food it stands for, never by the index of its text, with
  // the file as it is now; the texts follow it.
  DropPersonal();
  // All the foods are loaded first; the next loop then computes each value once, rather than at
  // every comparison of the sort.
  for (const SFoodListItem& item : m_items) m_personal.Need(item.food);
  for (const SFoodListItem& item : m_items) {
    records.push_back({item, m_personal.Per100Grams(item.food)[nutrient]});
  }
  // Stable, so equal values keep their order in both directions: 120, 80, 120 sorted descending
  // gives the first, third and second item. Sorting by one nutrient and then another thus leaves
  // ties in the earlier order.
  std::stable_sort(records.begin(), records.end(), [ascending](const SRecord& a, const SRecord& b) {
    return ascending ? a.value < b.value : a.value > b.value;
  });
  for (size_t i = 0; i < n; ++i) m_items[i] = records[i].item;
  m_state->listSorted = true;
  m_state->sortNutrient = nutrient;
  return EFoodListResult::kDone;
}
