#include "food/personal_foods.h"

// Placeholder until the indexed reader lands: no personal foods.
CPersonalFoods& CPersonalFoods::Instance() {
  static CPersonalFoods db;
  return db;
}

void CPersonalFoods::Open(const std::filesystem::path& path) {
  m_path = path;
  m_present = false;
  m_count = 0;
}

void CPersonalFoods::Close() {
  m_present = false;
  m_count = 0;
}

std::string CPersonalFoods::Name(uint16_t) { return {}; }
std::array<int32_t, 10> CPersonalFoods::Values(uint16_t) { return {100}; }
std::string CPersonalFoods::Line(uint16_t) { return {}; }
void CPersonalFoods::Reindex() {}
