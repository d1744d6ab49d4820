#pragma once
#include <cstdint>

#include "food/nutrients.h"

// Application-wide analysis values, plain globals of the one UI thread.
CNutrients& RecommendedIntake();
CNutrients& PreferredLow();
CNutrients& PreferredHigh();
CNutrients& AnalysisValues();
// Energy of the active view's current entry, -1 when there is none.
int32_t& CurrentCaloricValue();
