#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "food/nutrient_amounts.h"

// Every nutrient and food pattern equivalent of every survey food per 100 g, by food code
// (the table the builder writes, its columns found by their names). The built-in foods read
// theirs by their food codes.
class CNutrientTable {
 public:
  CNutrientTable() = default;
  // Rows "food code, values" under a header naming the columns; a row that does not parse
  // is left out, a column the program does not know is skipped.
  explicit CNutrientTable(std::string_view text);

  size_t Count() const { return m_codes.size(); }
  // Amounts of 100 g of the food of a code, the sums of columns included; nothing for a
  // code the table does not hold.
  const CNutrientAmounts* Per100Grams(uint32_t code) const;

 private:
  std::vector<uint32_t> m_codes;  // ascending
  std::vector<CNutrientAmounts> m_rows;
};

// The table compiled into the program, read once.
const CNutrientTable& EmbeddedNutrientTable();

// Fills in the ids that are sums of columns (vegetables with legumes, protein foods with
// legumes, added sugars in grams), known when all their parts are.
void AddNutrientSums(CNutrientAmounts* amounts);
