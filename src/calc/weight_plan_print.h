#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "calc/weight_plan.h"
#include "report/page_metrics.h"
#include "report/report_canvas.h"

// Column geometry of the plan printout.
struct SPlanColumns {
  int x0, y0, width, c0, cw;
  int CellRight(int i) const { return c0 + (i + 1) * cw; }
};
// The page's geometry before any text is measured.
SPlanColumns PlanColumns(const SPageMetrics& page);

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
  // Weights in kilograms (the plan counts in pounds).
  bool metric = false;
};

// Lays the plan out page by page: the heading on every page, the entries as they fit,
// and always the summary at the end, kept on one page where it fits on one. A page of
// height 0 is as tall as the plan needs.
class CWeightPlanReport {
 public:
  explicit CWeightPlanReport(SPlanPrintout plan) : m_plan(std::move(plan)) {}

  struct SProgress {
    size_t entry = 0;
    size_t summaryLine = 0;
    bool finished = false;
  };
  void Reset() { m_p = SProgress{}; }
  bool Finished() const { return m_p.finished; }
  const SProgress& Progress() const { return m_p; }
  void Restore(const SProgress& p) { m_p = p; }
  void PrintPage(CReportCanvas& canvas, const SPageMetrics& page);

 private:
  // One line of the summary: the space before it, a label and a value.
  struct SLine {
    int before;  // in line heights times two
    bool rule;
    bool atColumn;  // label at C0 instead of X0
    std::string label;
    std::string value;
    bool valueAtColumn;  // value at C0 instead of the value column
    bool wrapped;
  };
  std::vector<SLine> SummaryLines() const;
  int LineHeight(CReportCanvas& c, const SLine& l, bool first) const;
  void PrintLine(CReportCanvas& c, const SLine& l, bool first);

  SPlanPrintout m_plan;
  SProgress m_p;
  // Geometry of the page being printed.
  SPlanColumns m_col{};
  int m_lh = 0, m_right = 0, m_bottom = 0, m_y = 0, m_bodyTop = 0, m_value = 0;
  bool m_valueBelow = false;
};

// Lays the plan out on one page (as tall as the plan needs).
void PrintWeightPlan(CReportCanvas& canvas, const SPageMetrics& page, const SPlanPrintout& plan);
