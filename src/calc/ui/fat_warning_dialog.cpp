#include "calc/ui/fat_warning_dialog.h"

void RunFatWarningDialog(QWidget* owner) {
  (void)owner;
}
