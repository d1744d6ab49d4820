/*
 * Answers for a food's nutrients and name from one shared table of the personal foods once it has
 * been taken, and through the food functions on the database otherwise. Holds makes that choice
 * anew for each call, so the answers also work before Need or NeedAll.
 */
#include "planner/personal_snapshot.h"

#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/personal_foods.h"

void CPersonalSnapshot::Need(uint16_t food) {
  if (m_table != nullptr || food < kFirstPersonalFood ||
      food >= kFirstPersonalFood + m_foods->Count()) {
    return;
  }
  // A table once taken is kept by Need whatever food comes next; NeedAll fetches again even when
  // one is held.
  NeedAll();
}

void CPersonalSnapshot::NeedAll() { m_table = m_foods->Table(); }

const CPersonalTable& CPersonalSnapshot::Table() const {
  static const CPersonalTable kEmpty;
  return m_table != nullptr ? *m_table : kEmpty;
}

bool CPersonalSnapshot::Holds(uint16_t food) const {
  // The lower bound is tested first, so the subtraction cannot go below zero before the cast.
  return m_table != nullptr && food >= kFirstPersonalFood &&
         static_cast<size_t>(food - kFirstPersonalFood) < m_table->Count();
}

CNutrients CPersonalSnapshot::Compute(uint16_t food, uint16_t grams) const {
  if (!Holds(food)) return ComputeFoodNutrients(*m_foods, food, grams);
  return ComputePersonalNutrients(m_table->Values(food - kFirstPersonalFood), grams);
}

CNutrients CPersonalSnapshot::Per100Grams(uint16_t food) const {
  if (!Holds(food)) return ComputeFoodNutrients(*m_foods, food, 100);
  return m_table->Per100Grams(food - kFirstPersonalFood);
}

std::string CPersonalSnapshot::FoodName(uint16_t food) const {
  if (!Holds(food)) return ::FoodName(*m_foods, food);
  return std::to_string(food) + ";" + std::string(m_table->Name(food - kFirstPersonalFood));
}
