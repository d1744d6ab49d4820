#include "planner/personal_snapshot.h"

#include "base/session_parts.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/personal_food_file.h"
#include "food/personal_foods.h"

CPersonalTable::CPersonalTable(const std::vector<std::string>& lines) {
  m_nameEnd.reserve(lines.size());
  m_lineEnd.reserve(lines.size());
  for (const std::string& line : lines) {
    m_names += ParsePersonalFoodName(line);
    m_nameEnd.push_back(static_cast<uint32_t>(m_names.size()));
    m_lines += line;
    m_lineEnd.push_back(static_cast<uint32_t>(m_lines.size()));
  }
}

std::string_view CPersonalTable::Name(size_t k) const {
  const uint32_t start = k == 0 ? 0 : m_nameEnd[k - 1];
  return std::string_view(m_names).substr(start, m_nameEnd[k] - start);
}

bool CPersonalTable::Removed(size_t k) const {
  const uint32_t start = k == 0 ? 0 : m_lineEnd[k - 1];
  return IsRemovedPersonalFoodLine(std::string_view(m_lines).substr(start, m_lineEnd[k] - start));
}

const std::array<int32_t, 10>& CPersonalTable::Values(size_t k) const {
  if (m_values.empty()) {
    m_values.reserve(Count());
    for (size_t i = 0; i < Count(); ++i) {
      const uint32_t start = i == 0 ? 0 : m_lineEnd[i - 1];
      m_values.push_back(
          ParsePersonalFoodValues(std::string_view(m_lines).substr(start, m_lineEnd[i] - start)));
    }
  }
  return m_values[k];
}

namespace {

// The table of the database's current generation, read when that changes.
std::shared_ptr<const CPersonalTable> CurrentTable() {
  SPersonalTableCache& cache = SessionPart<SPersonalTableCache>();
  CPersonalFoods& db = CPersonalFoods::Instance();
  const uint64_t now = db.Generation();
  if (cache.table == nullptr || now != cache.generation) {
    cache.table = std::make_shared<const CPersonalTable>(db.Lines());
    cache.generation = now;
  }
  return cache.table;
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

const CPersonalTable& CPersonalSnapshot::Table() const {
  static const CPersonalTable kEmpty({});
  return m_table != nullptr ? *m_table : kEmpty;
}

bool CPersonalSnapshot::Holds(uint16_t food) const {
  return m_table != nullptr && food >= kFirstPersonalFood &&
         static_cast<size_t>(food - kFirstPersonalFood) < m_table->Count();
}

CNutrients CPersonalSnapshot::Compute(uint16_t food, uint16_t grams) const {
  if (!Holds(food)) return ComputeFoodNutrients(food, grams);
  return ComputePersonalNutrients(m_table->Values(food - kFirstPersonalFood), grams);
}

std::string CPersonalSnapshot::FoodName(uint16_t food) const {
  if (!Holds(food)) return ::FoodName(food);
  return std::to_string(food) + ";" + std::string(m_table->Name(food - kFirstPersonalFood));
}
