#include "calc/ui/caloric_need_dialog.h"

bool RunCaloricNeedDialog(QWidget* owner) {
  (void)owner;
  return false;
}

#include "calc/ui/calculators.h"

CNutrients GetRecommendedIntake(QWidget* owner) {
  (void)owner;
  return CNutrients();
}
