#pragma once
#include "food/nutrients.h"

// What a day is set against for the whole run: the recommended intake and the user's
// preferred ranges, rows 1 to 9. The session owns them.
struct SIntakeTargets {
  CNutrients recommended;
  CNutrients preferredLow;
  CNutrients preferredHigh;
};

// The running session's targets, one by one.
CNutrients& RecommendedIntake();
CNutrients& PreferredLow();
CNutrients& PreferredHigh();
