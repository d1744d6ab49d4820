#include "calc/ui/bmi_dialog.h"

void RunBodyMassIndexDialog(QWidget* owner) {
  (void)owner;
}
