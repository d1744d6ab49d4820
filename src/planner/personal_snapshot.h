#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "food/nutrients.h"

// The personal food file read in one pass, for the operations that visit many foods
// (listing a meal, sorting, finding): one read of the file instead of one per food.
// Built-in and deleted foods are computed as ComputeFoodNutrients does.
class CPersonalSnapshot {
 public:
  // Reads the file the first time a personal food is needed.
  void Need(uint16_t food);

  CNutrients Compute(uint16_t food, uint16_t grams) const;
  // FoodName(food), from the snapshot for a personal food.
  std::string FoodName(uint16_t food) const;

 private:
  bool Holds(uint16_t food) const;

  bool m_read = false;
  std::vector<std::string> m_lines;
};
