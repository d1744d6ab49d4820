#pragma once
#include <cstdint>

#include "food/nutrients.h"

// The analysis shown for the active view, kept for the whole run; the session owns it.
class CAnalysisValues {
 public:
  const CNutrients& Values() const { return m_values; }
  void SetValues(const CNutrients& values) { m_values = values; }
  // Energy of the active view's current entry, -1 when there is none.
  int32_t CurrentCaloricValue() const { return m_currentCaloricValue; }
  void SetCurrentCaloricValue(int32_t value) { m_currentCaloricValue = value; }

 private:
  CNutrients m_values;
  int32_t m_currentCaloricValue = -1;
};
