/*
 * Applies an edit to one meal and takes it back, moving the entries, the meal total and the day
 * total together. The factories only record what is wanted; the first successful Apply works out
 * the values and keeps them, and later calls to Apply and Revert reuse them. Revert expects the
 * day as Apply left it, since it finds the entries by the stored position.
 */
#include "planner/day_change.h"

#include <iterator>

#include "food/food_compute.h"

namespace {

bool ValidMeal(int meal) { return meal >= 0 && meal < kMealCount; }

std::ptrdiff_t Offset(size_t pos) { return static_cast<std::ptrdiff_t>(pos); }

}  // namespace

CDayChange CDayChange::Insert(int meal, size_t pos, std::vector<CFood> entries) {
  CDayChange c(EKind::kInsert, meal, pos);
  c.m_entries = std::move(entries);
  return c;
}

CDayChange CDayChange::AddFood(CPersonalFoods& personal, int meal, size_t pos, uint16_t food) {
  const CNutrients serving = ComputeFoodNutrients(personal, food, 0);
  // The entry gets the weight of one serving as its grams. Being a single entry, it also becomes
  // the item values when applied.
  return Insert(meal, pos, {CFood(food, static_cast<uint16_t>(serving[kWeight]))});
}

CDayChange CDayChange::Remove(int meal, size_t pos) {
  return CDayChange(EKind::kRemove, meal, pos);
}

CDayChange CDayChange::SetGrams(int meal, size_t pos, uint16_t grams) {
  CDayChange c(EKind::kSetGrams, meal, pos);
  c.m_newGrams = grams;
  return c;
}

CDayChange CDayChange::ClearMeal(int meal) { return CDayChange(EKind::kClearMeal, meal, 0); }

CNutrients CDayChange::SumOf(const CNutrientAnalysis& totals, const std::vector<CFood>& entries) {
  CNutrients sum;
  for (const CFood& f : entries) sum.Add(totals.Compute(f.Food(), f.Grams()));
  return sum;
}

// The checks in each case come before the first change to the day or the totals, so a false return
// leaves both alone.
bool CDayChange::Apply(CDay& day, CNutrientAnalysis& totals) {
  if (!ValidMeal(m_meal)) return false;
  std::vector<CFood>& meal = day.Meal(m_meal).Entries();
  CNutrients& mealTotal = totals.m_mealTotal[m_meal];
  switch (m_kind) {
    case EKind::kInsert: {
      if (m_entries.empty()) return false;
      // The clamped position is kept for Revert: position 9 in a meal of 3 becomes 3, and the
      // erase there starts at 3.
      if (m_pos > meal.size()) m_pos = meal.size();
      if (!m_computed) m_values = SumOf(totals, m_entries);
      meal.insert(meal.begin() + Offset(m_pos), m_entries.begin(), m_entries.end());
      mealTotal.Add(m_values);
      totals.m_dayTotal.Add(m_values);
      if (m_entries.size() == 1) totals.m_itemValues = m_values;
      break;
    }
    case EKind::kRemove: {
      if (m_pos >= meal.size()) return false;
      if (!m_computed) {
        // The entry is copied before the erase, as Revert inserts this copy.
        m_entries.assign(1, meal[m_pos]);
        m_values = SumOf(totals, m_entries);
      }
      meal.erase(meal.begin() + Offset(m_pos));
      totals.m_itemValues = m_values;
      mealTotal.Subtract(m_values);
      totals.m_dayTotal.Subtract(m_values);
      break;
    }
    case EKind::kSetGrams: {
      if (m_pos >= meal.size()) return false;
      CFood& entry = meal[m_pos];
      if (!m_computed) {
        // The old grams and values must be taken before SetGrams overwrites the entry. Going from
        // 100 g to 150 g, the totals lose the values of 100 g and gain those of 150 g.
        m_oldGrams = entry.Grams();
        m_oldValues = totals.Compute(entry.Food(), m_oldGrams);
        m_newValues = totals.Compute(entry.Food(), m_newGrams);
      }
      mealTotal.Subtract(m_oldValues);
      totals.m_dayTotal.Subtract(m_oldValues);
      entry.SetGrams(m_newGrams);
      totals.m_itemValues = m_newValues;
      mealTotal.Add(m_newValues);
      totals.m_dayTotal.Add(m_newValues);
      break;
    }
    case EKind::kClearMeal: {
      if (meal.empty()) return false;
      if (!m_computed) {
        m_entries = meal;
        // The meal total is saved before Clear, both for the day total to lose and for Revert to
        // restore.
        m_values = mealTotal;
      }
      totals.m_dayTotal.Subtract(m_values);
      mealTotal.Clear();
      meal.clear();
      break;
    }
  }
  m_computed = true;
  return true;
}

void CDayChange::Revert(CDay& day, CNutrientAnalysis& totals) {
  // A change that was never applied has nothing to take back, and its meal index may be out of
  // range.
  if (!m_computed) return;
  std::vector<CFood>& meal = day.Meal(m_meal).Entries();
  CNutrients& mealTotal = totals.m_mealTotal[m_meal];
  switch (m_kind) {
    case EKind::kInsert:
      // Removes as many entries as were inserted; nothing is compared, so the meal must not have
      // changed in between.
      meal.erase(meal.begin() + Offset(m_pos), meal.begin() + Offset(m_pos + m_entries.size()));
      mealTotal.Subtract(m_values);
      totals.m_dayTotal.Subtract(m_values);
      break;
    case EKind::kRemove:
      meal.insert(meal.begin() + Offset(m_pos), m_entries.front());
      mealTotal.Add(m_values);
      totals.m_dayTotal.Add(m_values);
      totals.m_itemValues = m_values;
      break;
    case EKind::kSetGrams:
      mealTotal.Subtract(m_newValues);
      totals.m_dayTotal.Subtract(m_newValues);
      meal[m_pos].SetGrams(m_oldGrams);
      totals.m_itemValues = m_oldValues;
      mealTotal.Add(m_oldValues);
      totals.m_dayTotal.Add(m_oldValues);
      break;
    case EKind::kClearMeal:
      meal = m_entries;
      mealTotal = m_values;
      totals.m_dayTotal.Add(m_values);
      break;
  }
}

// A removed entry exists again only after a revert, and a single inserted one only while applied.
// Several inserted entries, or a cleared meal, give no single position.
std::optional<size_t> CDayChange::ConcernedEntry(bool applied) const {
  switch (m_kind) {
    case EKind::kInsert:
      if (applied && m_entries.size() == 1) return m_pos;
      return std::nullopt;
    case EKind::kRemove:
      if (!applied) return m_pos;
      return std::nullopt;
    case EKind::kSetGrams:
      return m_pos;
    case EKind::kClearMeal:
      return std::nullopt;
  }
  return std::nullopt;
}
