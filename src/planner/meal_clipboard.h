#pragma once
#include <vector>

#include "day/food_entry.h"

// The meal clipboard of the run: copies of a meal's entries. The session owns it.
struct SMealClipboard {
  std::vector<CFood> entries;
};

// The running session's clipboard entries.
std::vector<CFood>& MealClipboard();
