#pragma once

// Planner state shared by every day window for the whole run; the session owns it.
struct SViewState {
  bool leftQuickInput = true;   // profile "Options" / "Left Button QInput"
  int rightQuickInputMode = 0;  // 0 grams, 1 ounces, 2 servings
  bool leftClickArmed = true;
  bool sortAscending = false;
  bool listSorted = false;
  int sortNutrient = 0;  // 1..9 once a sort ran
};
