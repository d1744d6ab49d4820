#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calc/weight_plan.h"
#include "report/report_canvas.h"

// The printer page of the plan: printable width in pixels, resolution and the line
// height (character height plus external leading) of the printer font.
struct SPlanPage {
  int width = 0;
  int dpiX = 0;
  int dpiY = 0;
  int lineHeight = 0;
};

// Column geometry of the plan printout.
struct SPlanColumns {
  int x0, y0, width, c0, cw;
  int CellRight(int i) const { return c0 + (i + 1) * cw; }
};
SPlanColumns PlanColumns(const SPlanPage& page);

// What the printout shows: the plan entries in list order with their day totals read
// again, and the dialog's values.
struct SPlanPrintout {
  struct SEntry {
    std::string name;
    CNutrients totals;
  };
  std::vector<SEntry> entries;
  uint16_t weight = 0, activity = 0, maintenance = 0, days = 0;
  int32_t averageEnergy = 0;
  uint16_t fatPercent = 0;
  CWeightPlan::SProjection projection{};
};

// Lays the plan out on one page.
void PrintWeightPlan(CReportCanvas& canvas, const SPlanPage& page, const SPlanPrintout& plan);
