/*
 * Integer arithmetic on the ten nutrient amounts, and the shares of energy that come from fat,
 * protein and carbohydrate. The shares build on each other: the fat share comes from the amounts,
 * the protein share divides what fat leaves, and carbohydrate takes the remainder. So a change to
 * the fat rule moves all three and the fat warning.
 */
#include "food/nutrients.h"

#include <algorithm>

CNutrients& CNutrients::Clear() {
  m_value.fill(0);
  return *this;
}

CNutrients& CNutrients::SetAll(int16_t v) {
  m_value.fill(static_cast<int32_t>(v));
  return *this;
}

CNutrients& CNutrients::Add(const CNutrients& other) {
  // The sum is formed in unsigned arithmetic, so an overflow wraps round instead of being
  // undefined behaviour.
  for (int i = 0; i < kNutrientCount; ++i) {
    (*this)[i] = static_cast<int32_t>(static_cast<uint32_t>((*this)[i]) +
                                      static_cast<uint32_t>(std::max(other[i], 0)));
  }
  return *this;
}

CNutrients& CNutrients::Subtract(const CNutrients& other) {
  for (int i = 0; i < kNutrientCount; ++i) {
    (*this)[i] = static_cast<int32_t>(static_cast<uint32_t>((*this)[i]) -
                                      static_cast<uint32_t>(std::max(other[i], 0)));
  }
  return *this;
}

CNutrients CNutrients::DivideBy(uint16_t n) const {
  CNutrients r;
  const int32_t d = n == 0 ? 1 : static_cast<int32_t>(n);
  for (int i = 0; i < kNutrientCount; ++i) r[i] = (*this)[i] / d;
  return r;
}

uint16_t CNutrients::PercentFromFat() const {
  const int32_t energy = (*this)[kEnergy];
  const int32_t protein = (*this)[kProtein];
  const int32_t carb = (*this)[kCarbohydrate];
  const int32_t fat = (*this)[kTotalFat];
  if (fat == 0) return 0;
  if (protein == 0 && carb == 0) return 100;
  // The order of these tests matters: fat alone gives 100 even with no energy recorded, and the
  // division below is reached with a nonzero energy.
  if (energy == 0) return 99;
  // Any share outside 0-99 is reported as 99: only the low 16 bits of a huge share
  // (fat far above the energy it could give) would read as a small percentage.
  const int64_t p = static_cast<int64_t>(fat) * 900 / energy;
  return p >= 0 && p < 100 ? static_cast<uint16_t>(p) : 99;
}

// With 10 fat, 200 energy, 20 protein and 30 carbohydrate, fat is 10 * 900 / 200 = 45, so protein
// gets 20 * 55 / 50 = 22.
uint16_t CNutrients::PercentFromProtein() const {
  const int32_t protein = (*this)[kProtein];
  const int32_t carb = (*this)[kCarbohydrate];
  const int32_t q = 100 - static_cast<int32_t>(PercentFromFat());
  if (protein == 0) return 0;
  if (carb == 0) return static_cast<uint16_t>(q);
  const int32_t sum = protein + carb;
  if (sum == 0) return 0;
  return static_cast<uint16_t>(static_cast<int32_t>(static_cast<int64_t>(protein) * q / sum));
}

uint16_t CNutrients::PercentFromCarbohydrate() const {
  if ((*this)[kCarbohydrate] == 0) return 0;
  // The remainder takes up the rounding, so the three shares add to 100: 100 - 22 - 45 = 33.
  return static_cast<uint16_t>(100 - PercentFromProtein() - PercentFromFat());
}

bool CNutrients::FatWarning(uint16_t level) const { return PercentFromFat() > level; }
