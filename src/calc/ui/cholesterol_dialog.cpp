#include "calc/ui/cholesterol_dialog.h"

void RunCholesterolProfileDialog(QWidget* owner) {
  (void)owner;
}
