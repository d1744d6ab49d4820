#pragma once
#include <cstdint>

#include "calc/intake_targets.h"
#include "food/nutrients.h"

// The analysis shown for the active view, kept for the whole run; the session owns it.
struct SAnalysisValues {
  CNutrients values;
  // Energy of the active view's current entry, -1 when there is none.
  int32_t currentCaloricValue = -1;
};

// The running session's analysis values, one by one.
CNutrients& AnalysisValues();
int32_t& CurrentCaloricValue();
