#pragma once
#include <QString>

#include "calc/weight_plan_print.h"
#include "report/ui/paged_printout.h"

class CPrinterFont;

// The weight control plan as a printout, in the printer font, over as many pages as the
// plan needs.
class CPlanPrintout : public CPagedPrintout<CWeightPlanReport> {
 public:
  CPlanPrintout(CPrinterFont& font, SPlanPrintout plan) : CPagedPrintout(font, std::move(plan)) {}

  QString DocName() const override { return QStringLiteral("WCP"); }
};
