#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "food/food_portions.h"
#include "planner/amount_input.h"

// An amount as a user types it for one food: "2" (servings), "150 g", "5 oz", "1.5 cup",
// "1/2 cup", "2 slices". Besides grams, ounces and servings a food understands the measures
// of its household portions: "cup" of a portion "1 cup" of 244 g is 244 g a cup.
class CAmountText {
 public:
  CAmountText(uint16_t servingWeight, const std::vector<SFoodPortion>& portions);
  // The units of food f: its serving weight and, for a built-in food, its portions.
  static CAmountText OfFood(CPersonalFoods& personal, uint16_t f);

  // The amount, turned into grams by QuickAmountGrams; nothing for a text that is no
  // positive number with a unit this food understands.
  std::optional<SQuickAmount> Read(std::string_view text) const;
  // Read, in grams.
  std::optional<uint32_t> Grams(std::string_view text) const;
  // The units this food understands for a message: "g, oz, servings, cup, fl oz".
  std::string UnitNames() const;

 private:
  struct SMeasure {
    std::string name;  // lower case, without the portion's count: "cup", "cup, chopped"
    std::string head;  // the name before any "," or "(": "cup"
    double grams;      // of one
  };
  uint16_t m_servingWeight;
  std::vector<SMeasure> m_measures;
};

// "1.5", ".5" or "1/2"; nothing for any other text.
std::optional<double> ParseQuantity(std::string_view text);
