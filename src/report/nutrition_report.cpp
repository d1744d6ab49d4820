#include "report/nutrition_report.h"

#include "base/string_table.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "food/number_text.h"
#include "report/nutrient_columns.h"
#include "res/string_ids.h"

namespace {

constexpr int kSemiBold = 600;
constexpr int kBold = 700;
constexpr int kBlack = 900;

}  // namespace

SReportColumns ReportColumns(const SPageMetrics& m) {
  SReportColumns c{};
  c.mx = m.dpiX / 2;
  c.my = m.dpiY / 2;
  c.right = m.width - c.mx;
  c.bottom = m.height - c.my;
  c.x0 = c.right / 2;
  c.cwid = (c.right - c.x0) / 10;
  c.nameLeft = c.mx + 3 * m.avgCharWidth;
  return c;
}

CNutritionReport::CNutritionReport(const CDay& day, std::string title, uint16_t fatWarningLevel)
    : m_day(day), m_title(std::move(title)), m_fatLevel(fatWarningLevel) {}

void CNutritionReport::Reset() {
  m_meal = 0;
  m_entry = 0;
  m_titlePrinted = m_totalPrinted = m_footnote = m_finished = false;
}

std::string CNutritionReport::EntryText(uint16_t food, uint16_t grams) {
  std::string name = FoodName(food);
  size_t semi = name.find(';');
  std::string shown = semi == std::string::npos ? name : name.substr(semi + 1);
  shown += food < kBuiltInFoodCount ? " x " : " [ x ";
  shown += OneDecimalToText(FoodServings(food, grams));
  shown += "]";
  return shown;
}

bool CNutritionReport::Fits(int needed, bool inclusive) const {
  if (m_y == m_bodyTop) return true;
  return inclusive ? m_y + needed < m_col.bottom : m_y + needed <= m_col.bottom;
}

void CNutritionReport::PrintPage(CReportCanvas& canvas, const SPageMetrics& metrics) {
  if (m_finished) return;
  m_page = metrics;
  m_col = ReportColumns(metrics);
  m_lh = metrics.lineHeight;
  m_cw = metrics.avgCharWidth;
  m_gap = m_lh / 6;
  canvas.SelectBaseFont();
  PrintHeader(canvas);
  PrintBody(canvas);
}

void CNutritionReport::PrintHeader(CReportCanvas& c) {
  const int top = 2 * m_lh;
  const int left = m_col.mx;
  const int barLeft = m_col.mx - m_cw;
  const int barRight = m_col.right + m_cw;

  c.SelectFont(5, 4, kBlack, false);
  c.DrawText(left, top, StringOrEmpty(IDS_NUTRITIONAL_ANALYSIS));
  c.SelectBaseFont();
  c.DrawTextRight(m_col.right, top, FormatString(IDS_REPORT_FILE_NAME, {m_title}));

  m_y = top + (3 * m_lh) / 2;
  c.FillBlack(barLeft, m_y, barRight, m_y + m_lh / 4);
  m_y += m_lh / 3;

  c.SelectFont(1, 1, kBold, false);
  DrawNutrientNames(c, Columns(), m_y);
  c.SelectBaseFont();
  m_y += m_lh;
  c.DrawText(m_col.nameLeft, m_y, StringOrEmpty(IDS_REPORT_FOOD_NAME));
  DrawNutrientUnits(c, Columns(), m_y);
  m_y += (4 * m_lh) / 3;
  c.HorizontalLine(barLeft, barRight, m_y);
  m_y += m_lh;
  m_bodyTop = m_y;
}

void CNutritionReport::PrintBody(CReportCanvas& c) {
  const int barLeft = m_col.mx - m_cw;
  const int barRight = m_col.right + m_cw;
  const int nameWidth = m_col.x0 - m_col.nameLeft;

  for (; m_meal < kMealCount; ++m_meal, m_entry = 0, m_titlePrinted = m_totalPrinted = false) {
    const CMeal& meal = m_day.Meal(m_meal);
    if (meal.Empty()) continue;
    if (!m_titlePrinted) {
      if (!Fits(2 * m_lh, false)) return;
      m_y += (2 * m_lh) / 3;
      c.SelectFont(1, 1, kSemiBold, false);
      c.DrawText(m_col.mx, m_y, MealTitle(m_meal));
      c.SelectBaseFont();
      m_y += m_lh / 3;
      m_y += m_lh;
      m_titlePrinted = true;
    }
    for (; m_entry < meal.Count(); ++m_entry) {
      const CFood& f = meal.At(m_entry);
      const std::string text = EntryText(f.Food(), f.Grams());
      const int h = c.WrappedHeight(text, nameWidth);
      if (!Fits(h, true)) return;
      c.DrawWrapped(m_col.nameLeft, m_y, nameWidth, text);
      const CNutrients amounts = ComputeFoodNutrients(f.Food(), f.Grams());
      DrawNutrientValues(c, Columns(), m_y, amounts);
      const bool warn = amounts.PercentFromFat() > m_fatLevel;
      if (warn) m_footnote = true;
      c.DrawText(m_col.nameLeft - m_cw, m_y, warn ? "*" : "-");
      m_y += h + m_gap;
    }
    if (!m_totalPrinted) {
      if (!Fits(3 * m_lh, false)) return;
      const CNutrients total = meal.Totals();
      c.SelectFont(1, 1, kBold, false);
      m_y += m_lh / 2;
      c.DrawText(m_col.mx, m_y, StringOrEmpty(IDS_REPORT_MEAL_TOTAL));
      DrawNutrientValues(c, Columns(), m_y, total);
      m_y += m_lh;
      c.SelectFont(1, 1, CReportCanvas::kBaseWeight, true);
      c.DrawTextCentred(
          m_col.nameLeft, m_col.x0, m_y,
          StringOrEmpty(IDS_CALORIES_FROM_FAT) + std::to_string(total.PercentFromFat()) + "%");
      c.SelectBaseFont();
      m_y += (5 * m_lh) / 4;
      c.HorizontalLine(barLeft, barRight, m_y);
      m_totalPrinted = true;
    }
    m_y += m_lh / 2;
    if (m_y >= m_col.bottom) {
      ++m_meal;
      m_entry = 0;
      m_titlePrinted = m_totalPrinted = false;
      return;
    }
  }

  if (!Fits(m_footnote ? 8 * m_lh : 6 * m_lh, false)) return;
  const CNutrients day = m_day.Totals();
  m_y += m_lh;
  c.SelectFont(1, 1, kBlack, false);
  c.DrawText(m_col.mx, m_y, StringOrEmpty(IDS_REPORT_DAY_TOTAL));
  DrawNutrientValues(c, Columns(), m_y, day);
  m_y += m_lh;
  c.DrawText(m_col.mx, m_y,
             FormatString(IDS_REPORT_DAY_FAT_PERCENT, {std::to_string(day.PercentFromFat())}));
  c.SelectBaseFont();
  m_y += (3 * m_lh) / 2;
  c.FillBlack(barLeft, m_y, barRight, m_y + m_lh / 8);
  c.SelectFont(1, 1, kSemiBold, false);
  m_y += (3 * m_lh) / 2;
  c.DrawText(m_col.mx, m_y, StringOrEmpty(IDS_REPORT_DOCTOR_NOTICE));
  c.SelectBaseFont();
  if (m_footnote) {
    m_y += (3 * m_lh) / 2;
    c.SelectFont(4, 5, CReportCanvas::kBaseWeight, true);
    c.DrawText(m_col.mx, m_y, FormatString(IDS_REPORT_FAT_FOOTNOTE, {std::to_string(m_fatLevel)}));
    c.SelectBaseFont();
  }
  m_finished = true;
}
