#include "calc/weight_plan_print.h"

#include "food/number_text.h"
#include "report/nutrient_columns.h"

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

  c.DrawText(col.x0, y, "Velmora - Weight Control Plan");
  y += lh;
  c.FillBlack(col.x0, y, right, y + lh / 4);
  y += lh;
  const SNutrientColumns cells{col.CellRight(0), col.cw};
  c.DrawText(col.x0, y, "File name");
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
  const int v =
      c.TextWidth("Your activity level [1 = sedentary to 10 = strenuous]: ") < col.c0 + 2 * col.cw
          ? col.c0 + 2 * col.cw
          : col.c0 + 5 * col.cw;
  auto row = [&](const std::string& label, const std::string& value, int advance) {
    c.DrawText(col.x0, y, label);
    c.DrawText(v, y, value);
    y += advance;
  };
  const CWeightPlan::SProjection& p = plan.projection;
  row("Your current weight: ", std::to_string(plan.weight) + " lbs.", lh);
  row("Your activity level [ 1 to 10 ]: ", std::to_string(plan.activity), 2 * lh);
  row("Calories needed to maintain weight: ", std::to_string(plan.maintenance) + " calories a day.",
      lh);
  row("Average caloric intake from plan: ", WholeToText(plan.averageEnergy) + " calories a day.",
      lh);
  row("Average fat content of plan: ", std::to_string(plan.fatPercent) + "%.", 2 * lh);
  c.DrawText(col.x0, y, "With this plan, on average, you will");
  y += (3 * lh) / 2;
  c.DrawText(col.c0, y, PlanDecimalText(p.perWeek) + " lbs. per week.");
  y += lh;
  c.DrawText(col.x0, y, p.gain ? "GAIN" : "LOSE");
  c.DrawText(col.c0, y, PlanDecimalText(p.perMonth) + " lbs. per month.");
  y += lh;
  c.DrawText(col.c0, y, PlanDecimalText(p.perQuarter) + " lbs. per quarter.");
  y += (3 * lh) / 2;
  c.DrawText(col.x0, y,
             "In other words, you should weigh " + ProjectedWeightText(p.projectedWeight) +
                 " lbs. in " + std::to_string(plan.days) + " days.");
}
