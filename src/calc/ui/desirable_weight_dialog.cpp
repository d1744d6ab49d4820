#include "calc/ui/desirable_weight_dialog.h"

void RunDesirableWeightDialog(QWidget* owner) {
  (void)owner;
}
