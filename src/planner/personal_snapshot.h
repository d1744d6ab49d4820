#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "food/nutrients.h"

// The personal food file parsed once: every line's name, and its values the first time
// any value is asked for (a listing needs only the names), kept until the database
// re-indexes the file (a new size or modification time) or is opened anew.
class CPersonalTable {
 public:
  explicit CPersonalTable(const std::vector<std::string>& lines);

  size_t Count() const { return m_nameEnd.size(); }
  std::string_view Name(size_t k) const;
  const std::array<int32_t, 10>& Values(size_t k) const;
  // A line the personal food editor removed: days still use it, lists leave it out.
  bool Removed(size_t k) const;

 private:
  std::string m_names;              // all names, one after the other
  std::vector<uint32_t> m_nameEnd;  // end of name k in m_names
  std::string m_lines;              // all line texts, one after the other
  std::vector<uint32_t> m_lineEnd;
  mutable std::vector<std::array<int32_t, 10>> m_values;
};

// The table of the personal food file as last read, shared by every snapshot until the
// database's generation changes. The session owns it.
struct SPersonalTableCache {
  std::shared_ptr<const CPersonalTable> table;
  uint64_t generation = 0;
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
  const CPersonalTable& Table() const;

 private:
  bool Holds(uint16_t food) const;

  std::shared_ptr<const CPersonalTable> m_table;
};
