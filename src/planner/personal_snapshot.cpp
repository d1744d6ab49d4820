#include "planner/personal_snapshot.h"

#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/personal_foods.h"

void CPersonalSnapshot::Need(uint16_t food) {
  if (m_read || food < kFirstPersonalFood || food >= kFirstPersonalFood + CPersonalFoods::Instance().Count()) return;
  m_read = true;
  m_lines = CPersonalFoods::Instance().Lines();
}

bool CPersonalSnapshot::Holds(uint16_t food) const {
  return food >= kFirstPersonalFood && static_cast<size_t>(food - kFirstPersonalFood) < m_lines.size();
}

CNutrients CPersonalSnapshot::Compute(uint16_t food, uint16_t grams) const {
  if (!Holds(food)) return ComputeFoodNutrients(food, grams);
  return ComputePersonalNutrients(ParsePersonalFoodValues(m_lines[food - kFirstPersonalFood]), grams);
}

std::string CPersonalSnapshot::FoodName(uint16_t food) const {
  if (!Holds(food)) return ::FoodName(food);
  return std::to_string(food) + ";" + ParsePersonalFoodName(m_lines[food - kFirstPersonalFood]);
}
