#include "report/ui/print_day.h"

void PrintDay(QWidget* owner, const CVekDoc& doc) {
  (void)owner;
  (void)doc;
}

void ChoosePrinterFont(QWidget* owner) { (void)owner; }
