#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "food/nutrients.h"

// The personal food file parsed once: every line's name and values, kept until the
// database re-indexes the file (a new size or modification time) or is opened anew.
struct SPersonalTable {
  std::string names;                          // all names, one after the other
  std::vector<uint32_t> nameEnd;              // end of name k in names
  std::vector<std::array<int32_t, 10>> values;

  size_t Count() const { return nameEnd.size(); }
  std::string_view Name(size_t k) const {
    const uint32_t start = k == 0 ? 0 : nameEnd[k - 1];
    return std::string_view(names).substr(start, nameEnd[k] - start);
  }
};

// The personal foods as they were when first needed, for the operations that visit
// many foods (listing, sorting, searching, finding): one parse of the file instead of a
// read per food. Built-in and deleted foods are computed as ComputeFoodNutrients does.
class CPersonalSnapshot {
 public:
  // Takes the current table the first time a personal food is needed.
  void Need(uint16_t food);
  // Takes the current table now.
  void NeedAll();

  CNutrients Compute(uint16_t food, uint16_t grams) const;
  // FoodName(food), from the snapshot for a personal food.
  std::string FoodName(uint16_t food) const;
  // The table taken; empty before Need or NeedAll.
  const SPersonalTable& Table() const;

 private:
  bool Holds(uint16_t food) const;

  std::shared_ptr<const SPersonalTable> m_table;
};
