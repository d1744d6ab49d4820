#pragma once
// The survey foods the suggestions never propose (res/filler_foods.tsv, built by
// tools/build_filler_foods.py): alcohol, sugary foods and drinks, fats, oils and condiments.
#include <cstdint>
#include <string_view>
#include <vector>

class CFillerFoods {
 public:
  // Rows "food_code <TAB> reason" after a header; the reason is not needed here.
  explicit CFillerFoods(std::string_view tableText);
  bool Contains(uint32_t foodCode) const;
  size_t Count() const { return m_codes.size(); }

 private:
  std::vector<uint32_t> m_codes;  // ascending
};

// The table compiled into the program.
const CFillerFoods& EmbeddedFillerFoods();
