#include "calc/ui/intake_preference_dialog.h"

bool RunIntakePreferenceDialog(QWidget* owner) {
  (void)owner;
  return false;
}
