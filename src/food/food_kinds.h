#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "food/ranked_search.h"

// What the survey says a food is, by its food code: a dish, a food for infants, or (not
// listed) a plain food. Read from rows "food_code, kind" ("dish" or "infant").
class CFoodKinds {
 public:
  explicit CFoodKinds(std::string_view tableText);

  EFoodKind Kind(uint32_t code) const;
  size_t Count() const { return m_codes.size(); }

 private:
  std::vector<uint32_t> m_codes;  // ascending
  std::vector<EFoodKind> m_kinds;
};

// The table compiled into the program (res/food_kinds.tsv).
const CFoodKinds& EmbeddedFoodKinds();
