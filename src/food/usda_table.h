#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "food/food_portions.h"
#include "food/nutrients.h"

// One food of the full survey table (FNDDS 2017-2018) compiled into the program.
struct SUsdaFood {
  uint32_t code = 0;
  std::string name;
  std::vector<SFoodPortion> portions;
  // Nutrients 1-9 per 100 g, scaled as the built-in table stores them.
  std::array<uint32_t, kNutrientCount - 1> per100g{};
};

// Every food of the survey, in food-code order; food/food_search_tables.h makes its search
// table.
class CUsdaTable {
 public:
  static const CUsdaTable& Instance();

  // Reads rows "code, name, portions, nine values" from a table's text; others are skipped.
  explicit CUsdaTable(std::string_view text);

  size_t Count() const { return m_foods.size(); }
  const SUsdaFood& Food(size_t i) const { return m_foods[i]; }
  // The food of a code, or nullptr.
  const SUsdaFood* FindCode(uint32_t code) const;

 private:
  std::vector<SUsdaFood> m_foods;
};

// The amounts of grams of a survey food in display units, each rounded to the nearest whole
// unit; Weight is grams rounded.
CNutrients UsdaAmounts(const SUsdaFood& food, double grams);
