#pragma once
#include <vector>

#include "day/food_entry.h"

// The process-wide meal clipboard: copies of a meal's entries.
std::vector<CFood>& MealClipboard();
