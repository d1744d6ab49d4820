#pragma once
#include <QString>

#include "calc/weight_plan_print.h"

class QPagedPaintDevice;

// Prints the plan on one page of the system's default printer, without a dialog; with
// no printer, or a job that cannot start, nothing happens and nothing is shown.
void PrintWeightPlanOnDefaultPrinter(const SPlanPrintout& plan);
// The next plan printout goes to this PDF file in place of the printer (used once).
void SetNextWeightPlanPrintFile(const QString& pdfPath);
// Lays the plan out on a printer or PDF device; false when it cannot be painted on.
bool PrintWeightPlanTo(QPagedPaintDevice* device, const SPlanPrintout& plan);
