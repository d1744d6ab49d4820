#include "calc/ui/caloric_expenditure_dialog.h"

bool RunCaloricExpenditureDialog(QWidget* owner) {
  (void)owner;
  return false;
}
