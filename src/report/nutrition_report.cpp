/*
 * Paints a day's analysis one page per call: fitted columns, a header, then the meals with their
 * entries and totals, and last the day section. The progress in m_p says where the body resumes,
 * while the geometry is worked out anew on each page. Blocks are checked against the room left
 * before they are drawn; on a failed check the method returns with m_p still pointing at that
 * block, and the next page starts with it. This relies on measuring each text in the font it is
 * drawn in.
 */
#include "report/nutrition_report.h"

#include <algorithm>

#include "base/string_table.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "food/number_text.h"
#include "report/nutrient_columns.h"
#include "res/string_ids.h"

namespace {

constexpr int kSemiBold = CReportCanvas::kSemiBold;
constexpr int kBold = CReportCanvas::kBold;
constexpr int kBlack = CReportCanvas::kBlack;

// The parts of the day section, in print order.
enum EDayPart { kDayTotal, kDayRda, kDayFat, kDayBar, kDayCaution, kDayFootnote, kDayParts };

}  // namespace

// The numbers take the right half of the page in ten equal columns. A width of 4800 at 600 dpi
// gives margins of 300, right 4500, x0 2250 and cwid 225. Integer division can leave up to nine
// units unused at the right.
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

SReportColumns FittedReportColumns(const SPageMetrics& m, CReportCanvas& canvas) {
  SReportColumns c = ReportColumns(m);
  const int need = NeededNutrientColumnWidth(canvas, m.avgCharWidth);
  // The cap of 3/40 per column is what holds ten columns to three quarters of the line. For a line
  // from 300 to 4500 it is 315, so x0 moves back to 1350 at most.
  if (need > c.cwid) {
    c.cwid = std::min(need, (c.right - c.mx) * 3 / 40);
    c.x0 = c.right - 10 * c.cwid;
  }
  // The name column keeps at least a third of the room left of the numbers.
  c.nameLeft = std::min(c.nameLeft, c.mx + (c.x0 - c.mx) * 2 / 3);
  return c;
}

// The personal foods and the day are held by reference and read again on every page, so both must
// outlive the report and stay unchanged between layout and painting.
CNutritionReport::CNutritionReport(CPersonalFoods& personal, const CDay& day, std::string title,
                                   uint16_t fatWarningLevel,
                                   std::optional<CNutrients> percentOfRecommended)
    : m_personal(personal),
      m_day(day),
      m_title(std::move(title)),
      m_fatLevel(fatWarningLevel),
      m_rda(percentOfRecommended) {}

// Everything up to and including the first semicolon is cut, and later ones stay: "12;Rye; dark"
// becomes "Rye; dark". A name without one is shown whole.
std::string CNutritionReport::EntryText(CPersonalFoods& personal, uint16_t food, uint16_t grams) {
  std::string name = FoodName(personal, food);
  size_t semi = name.find(';');
  std::string shown = semi == std::string::npos ? name : name.substr(semi + 1);
  shown += food < kBuiltInFoodCount ? " x " : " [ x ";
  shown += OneDecimalToText(FoodServings(personal, food, grams));
  shown += "]";
  return shown;
}

// With inclusive set, a block ending exactly on the bottom edge is refused; otherwise it is
// accepted. At m_y 900 with bottom 1000, a height of 100 fits only when inclusive is false.
bool CNutritionReport::Fits(int needed, bool inclusive) const {
  if (m_y == m_bodyTop) return true;
  return inclusive ? m_y + needed < m_col.bottom : m_y + needed <= m_col.bottom;
}

// The order matters: the line metrics and fitted columns are needed by the header, and the header
// sets m_bodyTop, on which the body's space checks rest. A finished report draws nothing, not even
// a header.
void CNutritionReport::PrintPage(CReportCanvas& canvas, const SPageMetrics& metrics) {
  if (m_p.finished) return;
  m_page = metrics;
  m_lh = metrics.lineHeight;
  m_cw = metrics.avgCharWidth;
  m_gap = m_lh / 6;
  canvas.SelectBaseFont();
  m_col = FittedReportColumns(metrics, canvas);
  PrintHeader(canvas);
  PrintBody(canvas);
}

void CNutritionReport::PrintHeader(CReportCanvas& c) {
  // A very large font starts no lower than half an inch, so its page keeps a body.
  const int top = std::min(2 * m_lh, m_page.dpiY / 2);
  const int left = m_col.mx;
  const int barLeft = m_col.mx - m_cw;
  const int barRight = m_col.right + m_cw;

  c.SelectFont(5, 4, kBlack, false);
  const std::string title = StringOrEmpty(IDS_NUTRITIONAL_ANALYSIS);
  // Measured while the enlarged font is still selected, since the base font would give a different
  // width and upset the one-line test below.
  const int titleWidth = c.TextWidth(title);
  c.DrawTextWithin(left, top, LineWidth(), title);
  c.SelectBaseFont();
  const std::string file = FormatString(IDS_REPORT_FILE_NAME, {m_title});
  // The file name goes below the title where both do not fit on one line.
  const bool oneLine = titleWidth + 2 * m_cw + c.TextWidth(file) <= LineWidth();
  // This is the height of the black bar when title and file name share a line, and of the file
  // name when they do not; the bar then moves down. With a line height of 40 and top 80, the bar
  // lies at 140 or 200.
  m_y = top + (3 * m_lh) / 2;
  c.DrawTextRightWithin(m_col.right, oneLine ? top : m_y, LineWidth(), file);
  if (!oneLine) m_y += (3 * m_lh) / 2;

  c.FillBlack(barLeft, m_y, barRight, m_y + m_lh / 4);
  m_y += m_lh / 3;

  c.SelectFont(1, 1, kBold, false);
  DrawNutrientNames(c, Columns(), m_y);
  c.SelectBaseFont();
  m_y += m_lh;
  c.DrawTextWithin(m_col.nameLeft, m_y, m_col.x0 - m_col.nameLeft - m_cw,
                   StringOrEmpty(IDS_REPORT_FOOD_NAME));
  DrawNutrientUnits(c, Columns(), m_y);
  m_y += (4 * m_lh) / 3;
  c.HorizontalLine(barLeft, barRight, m_y);
  m_y += m_lh;
  m_bodyTop = m_y;
}

// Advances m_y by two lines at most, the room PrintBody asks for before a new title. At a line
// height of 40 the steps are 26, 13 and 40, or 79 of 80.
void CNutritionReport::PrintMealTitle(CReportCanvas& c, bool continued) {
  m_y += (2 * m_lh) / 3;
  c.SelectFont(1, 1, kSemiBold, false);
  std::string title = MealTitle(m_p.meal);
  if (continued) title += " " + StringOrEmpty(IDS_CONTINUED);
  c.DrawTextWithin(m_col.mx, m_y, LineWidth(), title);
  c.SelectBaseFont();
  m_y += m_lh / 3;
  m_y += m_lh;
}

void CNutritionReport::PrintBody(CReportCanvas& c) {
  const int barLeft = m_col.mx - m_cw;
  const int barRight = m_col.right + m_cw;
  const int nameWidth = m_col.x0 - m_col.nameLeft;

  // The step clears the per-meal progress together with the index, also when an empty meal is
  // skipped. The footnote flag is left alone because it speaks for the whole day.
  for (; m_p.meal < kMealCount;
       ++m_p.meal, m_p.entry = 0, m_p.titlePrinted = m_p.totalPrinted = false) {
    const CMeal& meal = m_day.Meal(m_p.meal);
    if (meal.Empty()) continue;
    if (!m_p.titlePrinted) {
      if (!Fits(2 * m_lh, false)) return;
      PrintMealTitle(c, false);
      m_p.titlePrinted = true;
    } else if (m_y == m_bodyTop) {
      // The meal runs on from the page before; the page's body starts below its title.
      PrintMealTitle(c, true);
      // Moving the top makes the next entry count as first on the page, so Fits accepts it.
      // Otherwise a tall entry could be refused on page after page without progress.
      m_bodyTop = m_y;
    }
    for (; m_p.entry < meal.Count(); ++m_p.entry) {
      const CFood& f = meal.At(m_p.entry);
      const std::string text = EntryText(m_personal, f.Food(), f.Grams());
      int h = c.WrappedHeight(text, nameWidth);
      // A name taller than a whole page body goes on one line, narrowed.
      const bool oneLine = h > BodyRoom();
      if (oneLine) h = m_lh;
      if (!Fits(h, true)) return;
      if (oneLine) {
        c.DrawTextWithin(m_col.nameLeft, m_y, nameWidth, text);
      } else {
        c.DrawWrapped(m_col.nameLeft, m_y, nameWidth, text);
      }
      const CNutrients amounts = ComputeFoodNutrients(m_personal, f.Food(), f.Grams());
      DrawNutrientValues(c, Columns(), m_y, amounts);
      // The mark needs a percentage strictly above the level: at level 30, 30 is not marked and 31
      // is. The footnote flag lives in the saved progress, so a last page painted alone still
      // knows of marks on earlier pages.
      const bool warn = amounts.PercentFromFat() > m_fatLevel;
      if (warn) m_p.footnote = true;
      c.DrawText(m_col.nameLeft - m_cw, m_y, warn ? "*" : "-");
      m_y += h + m_gap;
    }
    if (!m_p.totalPrinted) {
      // Three lines cover the steps of the total block: at a line height of 40 it uses 20 + 40 +
      // 50, or 110 of 120.
      if (!Fits(3 * m_lh, false)) return;
      const CNutrients total = meal.Totals(m_personal);
      c.SelectFont(1, 1, kBold, false);
      m_y += m_lh / 2;
      c.DrawTextWithin(m_col.mx, m_y, m_col.x0 - m_col.mx - m_cw,
                       StringOrEmpty(IDS_REPORT_MEAL_TOTAL));
      DrawNutrientValues(c, Columns(), m_y, total);
      m_y += m_lh;
      c.SelectFont(1, 1, CReportCanvas::kBaseWeight, true);
      c.DrawTextCentred(
          m_col.nameLeft, m_col.x0, m_y,
          StringOrEmpty(IDS_CALORIES_FROM_FAT) + std::to_string(total.PercentFromFat()) + "%");
      c.SelectBaseFont();
      m_y += (5 * m_lh) / 4;
      c.HorizontalLine(barLeft, barRight, m_y);
      m_p.totalPrinted = true;
    }
    m_y += m_lh / 2;
    // Returning skips the loop's own step, so it is done by hand here; otherwise the next page
    // would take up this finished meal again. After the last meal, the next page goes straight to
    // the day section.
    if (m_y >= m_col.bottom) {
      ++m_p.meal;
      m_p.entry = 0;
      m_p.titlePrinted = m_p.totalPrinted = false;
      return;
    }
  }
  if (PrintDaySection(c)) m_p.finished = true;
}

// Each height must equal what PrintDayPart adds to m_y for the same part, in the same font. A part
// that is left out counts as 0.
int CNutritionReport::DayPartHeight(CReportCanvas& c, int part) {
  int h = 0;
  switch (part) {
    case kDayTotal:
      return 2 * m_lh;
    case kDayRda:
      return m_rda ? m_lh : 0;
    case kDayFat:
      c.SelectFont(1, 1, kBlack, false);
      h = TextBlockHeight(c, DayFatText());
      c.SelectBaseFont();
      return h;
    case kDayBar:
      return m_lh / 2 + m_lh / 8;
    case kDayCaution:
      c.SelectFont(1, 1, kSemiBold, false);
      h = (3 * m_lh) / 2 - m_lh / 8 + TextBlockHeight(c, StringOrEmpty(IDS_REPORT_DOCTOR_NOTICE));
      c.SelectBaseFont();
      return h;
    case kDayFootnote:
      if (!m_p.footnote) return 0;
      c.SelectFont(4, 5, CReportCanvas::kBaseWeight, true);
      h = m_lh / 2 + TextBlockHeight(c, FootnoteText());
      c.SelectBaseFont();
      return h;
    default:
      return 0;
  }
}

void CNutritionReport::PrintDayPart(CReportCanvas& c, int part) {
  const int barLeft = m_col.mx - m_cw;
  const int barRight = m_col.right + m_cw;
  const CNutrients day = m_day.Totals(m_personal);
  switch (part) {
    case kDayTotal:
      m_y += m_lh;
      c.SelectFont(1, 1, kBlack, false);
      c.DrawTextWithin(m_col.mx, m_y, m_col.x0 - m_col.mx - m_cw,
                       StringOrEmpty(IDS_REPORT_DAY_TOTAL));
      DrawNutrientValues(c, Columns(), m_y, day);
      c.SelectBaseFont();
      m_y += m_lh;
      break;
    case kDayRda: {
      if (!m_rda) break;
      // Weight has no recommended amount.
      bool skip[kNutrientCount] = {true};
      c.SelectFont(1, 1, kBold, false);
      c.DrawTextWithin(m_col.mx, m_y, m_col.x0 - m_col.mx - m_cw, StringOrEmpty(IDS_PERCENT_RDA));
      DrawNutrientValues(c, Columns(), m_y, *m_rda, skip);
      c.SelectBaseFont();
      m_y += m_lh;
      break;
    }
    case kDayFat:
      c.SelectFont(1, 1, kBlack, false);
      DrawTextBlock(c, DayFatText());
      c.SelectBaseFont();
      break;
    case kDayBar:
      m_y += m_lh / 2;
      c.FillBlack(barLeft, m_y, barRight, m_y + m_lh / 8);
      m_y += m_lh / 8;
      break;
    case kDayCaution:
      m_y += (3 * m_lh) / 2 - m_lh / 8;
      c.SelectFont(1, 1, kSemiBold, false);
      DrawTextBlock(c, StringOrEmpty(IDS_REPORT_DOCTOR_NOTICE));
      c.SelectBaseFont();
      break;
    case kDayFootnote:
      if (!m_p.footnote) break;
      m_y += m_lh / 2;
      c.SelectFont(4, 5, CReportCanvas::kBaseWeight, true);
      DrawTextBlock(c, FootnoteText());
      c.SelectBaseFont();
      break;
    default:
      break;
  }
}

std::string CNutritionReport::DayFatText() const {
  return FormatString(IDS_REPORT_DAY_FAT_PERCENT,
                      {std::to_string(m_day.Totals(m_personal).PercentFromFat())});
}

std::string CNutritionReport::FootnoteText() const {
  return FormatString(IDS_REPORT_FAT_FOOTNOTE, {std::to_string(m_fatLevel)});
}

// The caller selects the font first, as the height depends on it. DrawTextBlock makes the same
// comparison with BodyRoom, so the measured and the drawn form agree.
int CNutritionReport::TextBlockHeight(CReportCanvas& c, const std::string& text) const {
  const int h = c.WrappedHeight(text, LineWidth());
  return h > BodyRoom() ? m_lh : h;
}

void CNutritionReport::DrawTextBlock(CReportCanvas& c, const std::string& text) {
  const int h = c.WrappedHeight(text, LineWidth());
  if (h > BodyRoom()) {
    c.DrawTextWithin(m_col.mx, m_y, LineWidth(), text);
    m_y += m_lh;
  } else {
    c.DrawLineOrWrapped(m_col.mx, m_y, LineWidth(), text);
    m_y += h;
  }
}

bool CNutritionReport::PrintDaySection(CReportCanvas& c) {
  int whole = 0;
  // Only the parts still to print are added up. Once some are on an earlier page, the wish to keep
  // the section whole no longer applies and the rest follows part by part.
  for (int part = m_p.dayPart; part < kDayParts; ++part) whole += DayPartHeight(c, part);
  // Together where it fits; on an empty page too tall for it, part by part.
  if (!Fits(whole, false) && m_p.dayPart == 0 && m_y != m_bodyTop) return false;
  for (; m_p.dayPart < kDayParts; ++m_p.dayPart) {
    if (!Fits(DayPartHeight(c, m_p.dayPart), false)) return false;
    PrintDayPart(c, m_p.dayPart);
  }
  return true;
}
