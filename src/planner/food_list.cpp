#include "planner/food_list.h"

#include <algorithm>
#include <new>

#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_search.h"
#include "food/food_table.h"
#include "food/personal_foods.h"
#include "planner/personal_snapshot.h"
#include "planner/view_state.h"

namespace {

std::string PersonalItemText(uint16_t line, const std::string& name) {
  return std::to_string(kFirstPersonalFood + line) + ";" + name;
}

uint16_t PersonalFood(uint16_t line) { return static_cast<uint16_t>(kFirstPersonalFood + line); }

}  // namespace

int GroupAtChooserPosition(int position, bool reverse) {
  return reverse ? kFoodGroupCount - 1 - position : position;
}

std::string FoodListItemText(uint16_t f, const CPersonalSnapshot* personal) {
  std::string text = personal != nullptr ? personal->FoodName(f) : FoodName(f);
  if (f < kBuiltInFoodCount) {
    const size_t bracket = text.find('[');
    if (bracket != std::string::npos) text.resize(bracket);
  }
  return text;
}

std::string MealListItemText(uint16_t f, const CPersonalSnapshot* personal) {
  std::string text = personal != nullptr ? personal->FoodName(f) : FoodName(f);
  if (f < kBuiltInFoodCount) {
    const size_t bracket = text.find('[');
    if (bracket != std::string::npos) text = text.substr(0, bracket) + " " + text.substr(bracket) + "]";
  }
  return text;
}

int32_t SortValue(uint16_t f, int nutrient) { return ComputeFoodNutrients(f, 100)[nutrient]; }

void CFoodList::FillFromGroup(int group) {
  m_items.clear();
  if (group >= 0 && group < kFoodGroupCount) {
    const SFoodGroup& g = FoodGroup(group);
    m_items.reserve(g.count);
    for (uint16_t f = g.first; f < g.first + g.count; ++f) m_items.push_back({f, FoodListItemText(f)});
  }
  ViewState().listSorted = false;
}

EFoodListResult CFoodList::GlobalSearch(const CFoodSearch& search) {
  if (search.Empty()) return EFoodListResult::kNothingToDo;
  m_items.clear();
  ViewState().listSorted = false;
  try {
    for (uint16_t f = 0; f < kBuiltInFoodCount; ++f) {
      std::string text = FoodListItemText(f);
      if (search.MatchesItem(text)) m_items.push_back({f, std::move(text)});
    }
    CPersonalFoods& db = CPersonalFoods::Instance();
    if (db.Present()) {
      const std::vector<std::string> names = db.Names();
      for (size_t k = 0; k < names.size(); ++k) {
        const auto line = static_cast<uint16_t>(k);
        if (search.MatchesName(names[k])) m_items.push_back({PersonalFood(line), PersonalItemText(line, names[k])});
      }
    }
  } catch (const std::bad_alloc&) {
    return EFoodListResult::kOutOfMemory;
  }
  return m_items.empty() ? EFoodListResult::kNoMatch : EFoodListResult::kDone;
}

EFoodListResult CFoodList::LocalSearch(const CFoodSearch& search) {
  if (m_items.empty() || search.Empty()) return EFoodListResult::kNothingToDo;
  std::erase_if(m_items, [&](const SFoodListItem& item) { return !search.MatchesItem(item.text); });
  return EFoodListResult::kDone;
}

EFoodListResult CFoodList::FillPersonal() {
  CPersonalFoods& db = CPersonalFoods::Instance();
  if (!db.Present()) return EFoodListResult::kNoDatabase;
  m_items.clear();
  const std::vector<std::string> names = db.Names();
  m_items.reserve(names.size());
  for (size_t k = 0; k < names.size(); ++k) {
    m_items.push_back({PersonalFood(static_cast<uint16_t>(k)), PersonalItemText(static_cast<uint16_t>(k), names[k])});
  }
  ViewState().listSorted = false;
  return EFoodListResult::kDone;
}

EFoodListResult CFoodList::SortBy(int nutrient, bool ascending) {
  const size_t n = m_items.size();
  if (n < 2 || nutrient < 1 || nutrient > 9) return EFoodListResult::kNothingToDo;
  struct SRecord {
    uint16_t food;
    int32_t value;
  };
  std::vector<SRecord> records;
  std::vector<SFoodListItem> sorted;
  try {
    records.reserve(n);
    sorted.reserve(n);
  } catch (const std::bad_alloc&) {
    m_failedSortCount = n;
    return EFoodListResult::kOutOfMemory;
  }
  // Each item is valued by the food it stands for, never by the index of its text.
  CPersonalSnapshot personal;
  for (const SFoodListItem& item : m_items) personal.Need(item.food);
  for (const SFoodListItem& item : m_items) {
    records.push_back({item.food, personal.Compute(item.food, 100)[nutrient]});
  }
  std::stable_sort(records.begin(), records.end(), [ascending](const SRecord& a, const SRecord& b) {
    return ascending ? a.value < b.value : a.value > b.value;
  });
  for (const SRecord& r : records) sorted.push_back({r.food, FoodListItemText(r.food, &personal)});
  m_items = std::move(sorted);
  ViewState().listSorted = true;
  ViewState().sortNutrient = nutrient;
  return EFoodListResult::kDone;
}
