/*
 * Lays out the plan as a heading, one row of nutrient values per entry and a closing summary, over
 * as many calls of PrintPage as it takes. Each call works out the geometry again from the page and
 * the measured texts, then goes on from m_p, which holds the next entry and the next summary line.
 * A call that runs out of room returns early and leaves m_p at the first item not printed.
 * SummaryLines describes the summary as data, so that LineHeight can measure the same lines that
 * PrintLine draws.
 */
#include "calc/weight_plan_print.h"

#include <algorithm>
#include <climits>

#include "base/string_table.h"
#include "base/units.h"
#include "food/number_text.h"
#include "report/nutrient_columns.h"
#include "res/string_ids.h"

// Leaves a quarter of the width for names and three quarters for ten cells. With x0 = 240 and
// width = 1920, c0 is 720 and cw is 144, so the tenth cell ends at 2160, exactly the right margin.
SPlanColumns PlanColumns(const SPageMetrics& page) {
  SPlanColumns c{};
  c.x0 = page.dpiX * 4 / 5;
  c.y0 = page.dpiY * 3 / 5;
  c.width = page.width - 2 * c.x0;
  c.c0 = c.x0 + c.width / 4;
  c.cw = 3 * c.width / 40;
  return c;
}

// Builds the list anew on each call from the fixed m_plan, so an index in m_p.summaryLine means
// the same line on every page.
std::vector<CWeightPlanReport::SLine> CWeightPlanReport::SummaryLines() const {
  const CWeightPlan::SProjection& p = m_plan.projection;
  const bool kg = m_plan.metric;
  return {
      {4, true, false, "", "", false, false},
      {4, false, false, StringOrEmpty(IDS_PLAN_CURRENT_WEIGHT),
       kg ? FormatString(IDS_PLAN_KILOGRAMS,
                         {UnitNumberText(m_plan.weight * kKilogramsPerPound, EUnit::kKilogram, 1)})
          : FormatString(IDS_PLAN_POUNDS, {std::to_string(m_plan.weight)}),
       false, false},
      {2, false, false, StringOrEmpty(IDS_PLAN_ACTIVITY_LEVEL), std::to_string(m_plan.activity),
       false, false},
      {4, false, false, StringOrEmpty(IDS_PLAN_MAINTENANCE),
       FormatString(IDS_PLAN_CALORIES_A_DAY, {std::to_string(m_plan.maintenance)}), false, false},
      {2, false, false, StringOrEmpty(IDS_PLAN_AVERAGE_INTAKE),
       FormatString(IDS_PLAN_CALORIES_A_DAY, {WholeToText(m_plan.averageEnergy)}), false, false},
      {2, false, false, StringOrEmpty(IDS_PLAN_AVERAGE_FAT),
       std::to_string(m_plan.fatPercent) + "%.", false, false},
      {4, false, false, StringOrEmpty(IDS_PLAN_ON_AVERAGE), "", false, true},
      {3, false, true,
       FormatString(kg ? IDS_PLAN_KG_PER_WEEK : IDS_PLAN_PER_WEEK, {PlanWeightText(p.perWeek, kg)}),
       "", false, false},
      {2, false, false, StringOrEmpty(p.gain ? IDS_GAIN : IDS_LOSE),
       FormatString(kg ? IDS_PLAN_KG_PER_MONTH : IDS_PLAN_PER_MONTH,
                    {PlanWeightText(p.perMonth, kg)}),
       true, false},
      {2, false, true,
       FormatString(kg ? IDS_PLAN_KG_PER_QUARTER : IDS_PLAN_PER_QUARTER,
                    {PlanWeightText(p.perQuarter, kg)}),
       "", false, false},
      {3, false, false,
       // Below a plausible weight the line says the plan is not safe, never "0 lbs.".
       ProjectionIsSafe(p.projectedPounds)
           ? FormatString(kg ? IDS_PLAN_KG_PROJECTION : IDS_PLAN_PROJECTION,
                          {ProjectionText(p.projectedPounds, kg), std::to_string(m_plan.days)})
           : ProjectionText(p.projectedPounds),
       "", false, true},
  };
}

// Measures the space before the line plus its text, with a further line when the value goes below
// the label. It has to agree with PrintLine on the leading space: before = 3 is one and a half
// line heights, and the first line gets one.
int CWeightPlanReport::LineHeight(CReportCanvas& c, const SLine& l, bool first) const {
  const int before = first ? m_lh : l.before * m_lh / 2;
  if (l.rule) return before;
  const int width = m_right - m_col.x0;
  int h = l.wrapped ? c.WrappedHeight(l.label, width) : m_lh;
  if (!l.value.empty() && !l.valueAtColumn && m_valueBelow) h += m_lh;
  return before + h;
}

void CWeightPlanReport::PrintLine(CReportCanvas& c, const SLine& l, bool first) {
  // m_y moves to this line and stays on it; the next line's own leading space moves past it.
  m_y += first ? m_lh : l.before * m_lh / 2;
  if (l.rule) {
    c.HorizontalLine(m_col.x0, m_right, m_y);
    return;
  }
  const int x = l.atColumn ? m_col.c0 : m_col.x0;
  if (l.wrapped) {
    c.DrawLineOrWrapped(x, m_y, m_right - x, l.label);
  } else {
    c.DrawTextWithin(x, m_y, m_right - x, l.label);
  }
  if (l.value.empty()) return;
  if (l.valueAtColumn) {
    c.DrawTextWithin(m_col.c0, m_y, m_right - m_col.c0, l.value);
  } else if (m_valueBelow) {
    m_y += m_lh;
    c.DrawTextWithin(m_value, m_y, m_right - m_value, l.value);
  } else {
    c.DrawText(m_value, m_y, l.value);
  }
}

void CWeightPlanReport::PrintPage(CReportCanvas& c, const SPageMetrics& page) {
  // After the last line further calls draw nothing until Reset or Restore changes the progress.
  if (m_p.finished) return;
  m_col = PlanColumns(page);
  m_lh = page.lineHeight;
  c.SelectBaseFont();
  m_right = m_col.x0 + m_col.width;
  // Without a page height the bottom is out of reach, so no page break happens.
  m_bottom = page.height > 0 ? page.height - m_col.y0 : INT_MAX;
  // Cells as wide as the font needs, ending at the right margin, at most three quarters
  // of the line.
  const int need = NeededNutrientColumnWidth(c, m_lh / 4);
  if (need > m_col.cw) {
    m_col.cw = std::min(need, 3 * m_col.width / 40);
    m_col.c0 = m_right - 10 * m_col.cw;
  }
  const std::vector<SLine> lines = SummaryLines();
  int labels = 0, values = 0;
  for (const SLine& l : lines) {
    // Only lines with a label at the left and a value in the value column decide where that column
    // goes.
    if (l.rule || l.atColumn || l.wrapped || l.valueAtColumn) continue;
    labels = std::max(labels, c.TextWidth(l.label));
    values = std::max(values, c.TextWidth(l.value));
  }
  const int gap = m_lh / 2;
  m_value = c.TextWidth(StringOrEmpty(IDS_PLAN_ACTIVITY_SCALE)) < m_col.CellRight(1)
                ? m_col.CellRight(1)
                : m_col.CellRight(4);
  // Moves the column right of the widest label. With x0 = 240, labels 900 wide and a gap of 20, it
  // starts at 1160 or further right; values 1100 wide would then pass a right margin of 2160 and
  // go below.
  m_value = std::max(m_value, m_col.x0 + labels + gap);
  // Values that do not fit beside their labels go on the line below, indented.
  m_valueBelow = m_value + values > m_right;
  if (m_valueBelow) m_value = m_col.x0 + 2 * m_lh;
  // Cells and name room are taken before c0 is moved for the summary below. Taken later, the entry
  // table would shift with it and run past the right margin.
  const SNutrientColumns cells{m_col.CellRight(0), m_col.cw};
  const int nameRoom = m_col.c0 - m_col.x0 - gap;
  // "GAIN" or "LOSE" and the rates beside it never meet.
  m_col.c0 = std::max(m_col.c0, m_col.x0 +
                                    std::max(c.TextWidth(StringOrEmpty(IDS_GAIN)),
                                             c.TextWidth(StringOrEmpty(IDS_LOSE))) +
                                    gap);

  m_y = m_col.y0;
  c.DrawTextWithin(m_col.x0, m_y, m_col.width, StringOrEmpty(IDS_PLAN_TITLE));
  m_y += m_lh;
  c.FillBlack(m_col.x0, m_y, m_right, m_y + m_lh / 4);
  m_y += m_lh;
  c.DrawTextWithin(m_col.x0, m_y, nameRoom, StringOrEmpty(IDS_PLAN_FILE_NAME));
  DrawNutrientNames(c, cells, m_y);
  m_y += m_lh;
  DrawNutrientUnits(c, cells, m_y);
  m_y += m_lh;
  c.HorizontalLine(m_col.x0, m_right, m_y);
  m_y += m_lh;
  m_bodyTop = m_y;

  for (; m_p.entry < m_plan.entries.size(); ++m_p.entry) {
    // The first entry of a page is printed whatever the room, so every page makes progress. Later
    // ones need space for the step down and the row itself.
    if (m_y != m_bodyTop && m_y + 2 * m_lh > m_bottom) return;
    const SPlanPrintout::SEntry& e = m_plan.entries[m_p.entry];
    m_y += m_lh;
    c.DrawTextWithin(m_col.x0, m_y, nameRoom, e.name);
    DrawNutrientValues(c, cells, m_y, e.totals);
  }
  const bool entriesHere = m_y > m_bodyTop;
  // The summary stays together unless it is taller than a page.
  if (m_p.summaryLine == 0 && entriesHere) {
    CMeasuringCanvas measure(c);
    int whole = 0;
    for (const SLine& l : lines) whole += LineHeight(measure, l, false);
    if (m_y + whole > m_bottom) return;
  }
  // The first line of a page without entries sits one line below the heading.
  bool first = !entriesHere;
  for (; m_p.summaryLine < lines.size(); ++m_p.summaryLine) {
    const SLine& l = lines[m_p.summaryLine];
    // A line that does not fit waits for the next page, but the first one on a page without
    // entries is always drawn, so printing cannot stall.
    if (!first && m_y + LineHeight(c, l, false) > m_bottom) return;
    PrintLine(c, l, first);
    first = false;
  }
  m_p.finished = true;
}

// Calls PrintPage just once, so page.height should be 0 for a plan of any length; with a fixed
// height, whatever does not fit is not drawn.
void PrintWeightPlan(CReportCanvas& canvas, const SPageMetrics& page, const SPlanPrintout& plan) {
  CWeightPlanReport report(plan);
  report.PrintPage(canvas, page);
}
