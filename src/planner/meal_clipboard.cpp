#include "planner/meal_clipboard.h"

std::vector<CFood>& MealClipboard() {
  static std::vector<CFood> clipboard;
  return clipboard;
}
