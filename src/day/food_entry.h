#pragma once
// CFood: one food entry of a meal, a food index and the grams eaten.
#include <cstdint>

// One food entry of a meal: a food index and the grams eaten.
class CFood {
 public:
  CFood() = default;
  CFood(uint16_t food, uint16_t grams) : m_food(food), m_grams(grams) {}

  uint16_t Food() const { return m_food; }
  uint16_t Grams() const { return m_grams; }
  void SetFood(uint16_t f) { m_food = f; }
  void SetGrams(uint16_t g) { m_grams = g; }

  bool operator==(const CFood&) const = default;

 private:
  uint16_t m_food = 0;
  uint16_t m_grams = 100;
};
