#include "calc/ui/calculators.h"

// Filled in as the calculator dialogs arrive.
bool RunCalculatorDialog(int commandId, QWidget* owner) {
  (void)commandId;
  (void)owner;
  return false;
}

CNutrients GetRecommendedIntake(QWidget* owner) {
  (void)owner;
  return CNutrients();
}
