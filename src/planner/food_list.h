#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "food/food_portions.h"
#include "food/ranked_search.h"
#include "planner/personal_snapshot.h"

class CPersonalFoods;
class CRecipeBook;
struct SViewState;

// One item of the food list: the food it stands for. Its text "index;Name" is made
// when asked for; the food is what counts, because a fallback text carries 9999, which
// may be a real personal food once the personal file is long enough.
struct SFoodListItem {
  uint16_t food;
  // The grams the list offers the food by (a recent food's last amount); 0: one serving.
  uint16_t grams = 0;
};

// What one serving of a listed food is: its household text ("1 cup") and its energy.
struct SFoodListServing {
  std::string text;
  int32_t kcal = 0;

  bool operator==(const SFoodListServing&) const = default;
};

enum class EFoodListResult { kDone, kNothingToDo, kNoMatch, kOutOfMemory, kNoDatabase };

// The foods the user can add to the current meal. Whether the list is sorted, and by
// what, is kept in the view state shared by every day window.
class CFoodList {
 public:
  CFoodList(CPersonalFoods& personal, SViewState& state)
      : m_state(&state), m_personal(personal), m_searched(personal) {}

  const std::vector<SFoodListItem>& Items() const { return m_items; }
  size_t Count() const { return m_items.size(); }
  const SFoodListItem& At(size_t i) const { return m_items[i]; }
  // The text of item i: FoodListItemText of its food, personal names as the list was
  // filled.
  std::string Text(size_t i) const;
  void TextInto(size_t i, std::string* out) const;
  // The serving of item i, personal foods as the list was filled: the amount the list offers
  // it by and its energy; made when asked for, so that only the lines shown cost anything.
  SFoodListServing Serving(size_t i) const;
  void Clear() { m_items.clear(); }

  // The foods of group g (0-50) in index order. Clears the sorted flag.
  void FillFromGroup(int group);
  // The one ranked search (food/ranked_search.h) over every built-in and personal food,
  // recipes among them: best first. Clears the sorted flag unless the query was empty
  // (kNothingToDo). The personal names are folded once and kept while the personal file
  // and its recipes stay as they are. Type-to-find runs it at every keystroke.
  EFoodListResult GlobalSearch(std::string_view query);
  // Keeps, in their order, only the items whose names answer the query; the sorted flag
  // stays as it was.
  EFoodListResult LocalSearch(std::string_view query);
  // The foods given, in their order, each offered by the grams of gramsOf (0: one serving).
  // Clears the sorted flag.
  void FillFoods(const std::vector<uint16_t>& foods,
                 const std::function<uint16_t(uint16_t)>& gramsOf = nullptr);
  // Every personal food in file order. Clears the sorted flag.
  EFoodListResult FillPersonal();
  // Orders the items by nutrient k (1-9) per 100 g and sets the sorted flag; fewer than
  // two items do nothing.
  EFoodListResult SortBy(int nutrient, bool ascending);
  // The size of the sort that failed for want of memory.
  size_t FailedSortCount() const { return m_failedSortCount; }

 private:
  // A new snapshot of the personal foods, taken when first needed.
  void DropPersonal() { m_personal = CPersonalSnapshot(m_personal.Foods()); }

  SViewState* m_state;
  std::vector<SFoodListItem> m_items;
  CPersonalSnapshot m_personal;
  size_t m_failedSortCount = 0;
  // The search table of the personal foods taken, and the line of each of its names.
  CSearchTable m_personalSearch{ESearchSource::kOwn};
  std::vector<uint32_t> m_personalSearchLines;
  CPersonalSnapshot m_searched;  // holds the table the search table is of
  std::shared_ptr<const CRecipeBook> m_searchedRecipes;
};

// The group shown at position p of the group chooser.
int GroupAtChooserPosition(int position, bool reverse);

// Food list text of food f: its name text cut before the serving part; a personal food's
// name as the snapshot has it, or as the file has it now.
std::string FoodListItemText(const CPersonalSnapshot& personal, uint16_t f);
std::string FoodListItemText(CPersonalFoods& personal, uint16_t f);
// Meal list text of an entry of grams of food f: its food list text and the amount in the
// food's own portion and in grams, "index;Wine, red, 2 glasses (290 g)" or
// "index;Milk, whole (3.25%), 30 g" (PortionAmountText); a deleted food's text alone.
std::string MealListItemText(const CPersonalSnapshot& personal, uint16_t f, uint16_t grams);
std::string MealListItemText(CPersonalFoods& personal, uint16_t f, uint16_t grams);
// The food's own portion: a built-in food's serving, a personal food's serving text (else
// "1 serving") and its serving grams; nothing for a deleted food.
std::optional<SFoodPortion> OwnPortion(const CPersonalSnapshot& personal, uint16_t f);
// Nutrient k of 100 g of food f, the value a sort orders by.
int32_t SortValue(CPersonalFoods& personal, uint16_t f, int nutrient);
