/*
 * Scales amounts and adds them up while keeping track of which were known.
 */
#include "food/nutrient_amounts.h"

CNutrientAmounts CNutrientAmounts::Scaled(double factor) const {
  CNutrientAmounts out = *this;
  for (double& v : out.m_value) v *= factor;
  return out;
}

void CNutrientTotals::Add(const CNutrientAmounts& food) { AddScaled(food, 1.0); }

void CNutrientTotals::AddScaled(const CNutrientAmounts& per, double factor, uint32_t foods) {
  // Counts foods without a value too, since UnknownFoods is the difference of both counts.
  m_foods += foods;
  for (const CNutrientId id : AllNutrientIds()) {
    if (!per.Known(id)) continue;
    // foods does not multiply the sum: two entries totalling 300 g need factor 3 and foods 2.
    m_sum[id.Index()] += per[id] * factor;
    m_known[id.Index()] += foods;
  }
}

void CNutrientTotals::Add(const CNutrientTotals& other) {
  m_foods += other.m_foods;
  for (size_t i = 0; i < kNutrientIdCount; ++i) {
    m_sum[i] += other.m_sum[i];
    m_known[i] += other.m_known[i];
  }
}

CNutrientTotals CNutrientTotals::Scaled(double factor) const {
  CNutrientTotals out = *this;
  for (double& v : out.m_sum) v *= factor;
  return out;
}
