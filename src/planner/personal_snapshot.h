#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "food/nutrients.h"
#include "food/personal_table.h"

class CPersonalFoods;

// The personal foods as they were when first needed, for the operations that visit
// many foods (listing, sorting, searching, finding): one parse of the file instead of a
// read per food. Built-in and deleted foods are computed as ComputeFoodNutrients does.
class CPersonalSnapshot {
 public:
  explicit CPersonalSnapshot(CPersonalFoods& foods) : m_foods(&foods) {}

  // The database the snapshot is taken of.
  CPersonalFoods& Foods() const { return *m_foods; }
  // Takes the current table the first time a personal food is needed.
  void Need(uint16_t food);
  // Takes the current table now.
  void NeedAll();

  CNutrients Compute(uint16_t food, uint16_t grams) const;
  // Compute(food, 100); a personal food's from the table's sort keys, made once per table.
  CNutrients Per100Grams(uint16_t food) const;
  // FoodName(food), from the snapshot for a personal food.
  std::string FoodName(uint16_t food) const;
  // The table taken; empty before Need or NeedAll.
  const CPersonalTable& Table() const;

 private:
  bool Holds(uint16_t food) const;

  CPersonalFoods* m_foods;
  std::shared_ptr<const CPersonalTable> m_table;
};
