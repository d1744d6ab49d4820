#include "calc/weight_plan_print.h"

#include "base/string_table.h"
#include "food/number_text.h"
#include "report/nutrient_columns.h"
#include "res/string_ids.h"

SPlanColumns PlanColumns(const SPlanPage& page) {
  SPlanColumns c{};
  c.x0 = page.dpiX * 4 / 5;
  c.y0 = page.dpiY * 3 / 5;
  c.width = page.width - 2 * c.x0;
  c.c0 = c.x0 + c.width / 4;
  c.cw = 3 * c.width / 40;
  return c;
}

void PrintWeightPlan(CReportCanvas& c, const SPlanPage& page, const SPlanPrintout& plan) {
  const SPlanColumns col = PlanColumns(page);
  const int lh = page.lineHeight;
  const int right = col.x0 + col.width;
  int y = col.y0;
  c.SelectBaseFont();

  c.DrawText(col.x0, y, StringOrEmpty(IDS_PLAN_TITLE));
  y += lh;
  c.FillBlack(col.x0, y, right, y + lh / 4);
  y += lh;
  const SNutrientColumns cells{col.CellRight(0), col.cw};
  c.DrawText(col.x0, y, StringOrEmpty(IDS_PLAN_FILE_NAME));
  DrawNutrientNames(c, cells, y);
  y += lh;
  DrawNutrientUnits(c, cells, y);
  y += lh;
  c.HorizontalLine(col.x0, right, y);
  y += lh;

  for (const SPlanPrintout::SEntry& e : plan.entries) {
    y += lh;
    c.DrawText(col.x0, y, e.name);
    DrawNutrientValues(c, cells, y, e.totals);
  }

  y += 2 * lh;
  c.HorizontalLine(col.x0, right, y);
  y += 2 * lh;
  const int v = c.TextWidth(StringOrEmpty(IDS_PLAN_ACTIVITY_SCALE)) < col.c0 + 2 * col.cw
                    ? col.c0 + 2 * col.cw
                    : col.c0 + 5 * col.cw;
  auto row = [&](int label, const std::string& value, int advance) {
    c.DrawText(col.x0, y, StringOrEmpty(label));
    c.DrawText(v, y, value);
    y += advance;
  };
  const CWeightPlan::SProjection& p = plan.projection;
  row(IDS_PLAN_CURRENT_WEIGHT, FormatString(IDS_PLAN_POUNDS, {std::to_string(plan.weight)}), lh);
  row(IDS_PLAN_ACTIVITY_LEVEL, std::to_string(plan.activity), 2 * lh);
  row(IDS_PLAN_MAINTENANCE,
      FormatString(IDS_PLAN_CALORIES_A_DAY, {std::to_string(plan.maintenance)}), lh);
  row(IDS_PLAN_AVERAGE_INTAKE,
      FormatString(IDS_PLAN_CALORIES_A_DAY, {WholeToText(plan.averageEnergy)}), lh);
  row(IDS_PLAN_AVERAGE_FAT, std::to_string(plan.fatPercent) + "%.", 2 * lh);
  c.DrawText(col.x0, y, StringOrEmpty(IDS_PLAN_ON_AVERAGE));
  y += (3 * lh) / 2;
  c.DrawText(col.c0, y, FormatString(IDS_PLAN_PER_WEEK, {PlanDecimalText(p.perWeek)}));
  y += lh;
  c.DrawText(col.x0, y, StringOrEmpty(p.gain ? IDS_GAIN : IDS_LOSE));
  c.DrawText(col.c0, y, FormatString(IDS_PLAN_PER_MONTH, {PlanDecimalText(p.perMonth)}));
  y += lh;
  c.DrawText(col.c0, y, FormatString(IDS_PLAN_PER_QUARTER, {PlanDecimalText(p.perQuarter)}));
  y += (3 * lh) / 2;
  c.DrawText(col.x0, y,
             FormatString(IDS_PLAN_PROJECTION,
                          {ProjectedWeightText(p.projectedWeight), std::to_string(plan.days)}));
}
