#include "planner/personal_snapshot.h"

#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/personal_foods.h"

namespace {

// The table of the database's current generation, parsed when that changes.
std::shared_ptr<const SPersonalTable> CurrentTable() {
  static std::shared_ptr<const SPersonalTable> table;
  static uint64_t generation = 0;
  CPersonalFoods& db = CPersonalFoods::Instance();
  const uint64_t now = db.Generation();
  if (table != nullptr && now == generation) return table;
  auto t = std::make_shared<SPersonalTable>();
  const std::vector<std::string> lines = db.Lines();
  t->nameEnd.reserve(lines.size());
  t->values.reserve(lines.size());
  for (const std::string& line : lines) {
    t->names += ParsePersonalFoodName(line);
    t->nameEnd.push_back(static_cast<uint32_t>(t->names.size()));
    t->values.push_back(ParsePersonalFoodValues(line));
  }
  table = std::move(t);
  generation = now;
  return table;
}

}  // namespace

void CPersonalSnapshot::Need(uint16_t food) {
  if (m_table != nullptr || food < kFirstPersonalFood ||
      food >= kFirstPersonalFood + CPersonalFoods::Instance().Count()) {
    return;
  }
  NeedAll();
}

void CPersonalSnapshot::NeedAll() { m_table = CurrentTable(); }

const SPersonalTable& CPersonalSnapshot::Table() const {
  static const SPersonalTable kEmpty;
  return m_table != nullptr ? *m_table : kEmpty;
}

bool CPersonalSnapshot::Holds(uint16_t food) const {
  return m_table != nullptr && food >= kFirstPersonalFood &&
         static_cast<size_t>(food - kFirstPersonalFood) < m_table->Count();
}

CNutrients CPersonalSnapshot::Compute(uint16_t food, uint16_t grams) const {
  if (!Holds(food)) return ComputeFoodNutrients(food, grams);
  return ComputePersonalNutrients(m_table->values[food - kFirstPersonalFood], grams);
}

std::string CPersonalSnapshot::FoodName(uint16_t food) const {
  if (!Holds(food)) return ::FoodName(food);
  return std::to_string(food) + ";" + std::string(m_table->Name(food - kFirstPersonalFood));
}
