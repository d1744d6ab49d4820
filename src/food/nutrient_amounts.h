#pragma once
#include <array>
#include <bitset>
#include <cstdint>

#include "food/nutrient_id.h"

// An amount of every nutrient id, each known or not: a food typed by hand has its ten and
// nothing else, and a nutrient nobody measured is no zero.
class CNutrientAmounts {
 public:
  double operator[](CNutrientId id) const { return m_value[id.Index()]; }
  bool Known(CNutrientId id) const { return m_known.test(id.Index()); }
  void Set(CNutrientId id, double v) {
    m_value[id.Index()] = v;
    m_known.set(id.Index());
  }
  // The same foods in another quantity: every known amount times factor.
  CNutrientAmounts Scaled(double factor) const;

  bool operator==(const CNutrientAmounts&) const = default;

 private:
  std::array<double, kNutrientIdCount> m_value{};
  std::bitset<kNutrientIdCount> m_known;
};

// A total over foods: the sum of the amounts that are known, and for each nutrient how many
// of the foods had a value ("vitamin C 62 mg; 2 of 14 foods without a value").
class CNutrientTotals {
 public:
  void Add(const CNutrientAmounts& food);
  void Add(const CNutrientTotals& other);
  // Adds foods of these amounts per unit, times factor (100 g amounts and grams / 100):
  // `foods` entries of one food together.
  void AddScaled(const CNutrientAmounts& per, double factor, uint32_t foods = 1);

  // The amounts times factor (an average of days), the counts as they are.
  CNutrientTotals Scaled(double factor) const;

  double Amount(CNutrientId id) const { return m_sum[id.Index()]; }
  uint32_t Foods() const { return m_foods; }
  uint32_t KnownFoods(CNutrientId id) const { return m_known[id.Index()]; }
  uint32_t UnknownFoods(CNutrientId id) const { return m_foods - m_known[id.Index()]; }

 private:
  std::array<double, kNutrientIdCount> m_sum{};
  std::array<uint32_t, kNutrientIdCount> m_known{};
  uint32_t m_foods = 0;
};
