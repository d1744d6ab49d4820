#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "day/day.h"
#include "report/nutrient_columns.h"
#include "report/page_metrics.h"
#include "report/report_canvas.h"

// Column geometry of the printed analysis.
struct SReportColumns {
  int mx, my, right, bottom, x0, cwid, nameLeft;
  // Right edge of nutrient column i.
  int ColumnRight(int i) const { return x0 + (i + 1) * cwid; }
};
// The page's geometry before any text is measured.
SReportColumns ReportColumns(const SPageMetrics& m);
// The same with the nutrient columns widened where the canvas's font needs it: the
// columns then end at the right margin and take at most three quarters of the line.
SReportColumns FittedReportColumns(const SPageMetrics& m, CReportCanvas& c);

// Lays out the nutritional analysis of a day page by page, continuing where the
// previous page stopped. The progress at the start of a page can be kept and restored,
// so any page can be painted again on its own.
class CNutritionReport {
 public:
  // percentOfRecommended: the "% RDA" row of the day section (nutrients 1 to 9), as
  // the day view shows it; none leaves the row out. Personal foods come from personal.
  CNutritionReport(CPersonalFoods& personal, const CDay& day, std::string title,
                   uint16_t fatWarningLevel,
                   std::optional<CNutrients> percentOfRecommended = std::nullopt);

  struct SProgress {
    int meal = 0;
    size_t entry = 0;
    bool titlePrinted = false;
    bool totalPrinted = false;
    bool footnote = false;
    bool finished = false;
    int dayPart = 0;
  };

  // Back to meal 0, entry 0 with every progress flag cleared.
  void Reset() { m_p = SProgress{}; }
  bool Finished() const { return m_p.finished; }
  const SProgress& Progress() const { return m_p; }
  void Restore(const SProgress& p) { m_p = p; }
  // Prints one page: header, then as much body as fits.
  void PrintPage(CReportCanvas& canvas, const SPageMetrics& metrics);

  // The text shown for an entry: the name after its index, " x " (or " [ x " for a
  // personal food), the serving count with one decimal and "]".
  static std::string EntryText(CPersonalFoods& personal, uint16_t food, uint16_t grams);

 private:
  void PrintHeader(CReportCanvas& c);
  void PrintBody(CReportCanvas& c);
  void PrintMealTitle(CReportCanvas& c, bool continued);
  // The day section in parts; kept together on one page where it fits on one.
  bool PrintDaySection(CReportCanvas& c);
  int DayPartHeight(CReportCanvas& c, int part);
  void PrintDayPart(CReportCanvas& c, int part);
  // The space checks; a block taller than an empty page body is placed anyway, so
  // that every page makes progress.
  bool Fits(int needed, bool inclusive) const;
  SNutrientColumns Columns() const { return {m_col.ColumnRight(0), m_col.cwid}; }
  int LineWidth() const { return m_col.right - m_col.mx; }
  // Height of an empty page's body.
  int BodyRoom() const { return m_col.bottom - m_bodyTop; }
  std::string DayFatText() const;
  std::string FootnoteText() const;
  // A text over the whole line at m_y, word-wrapped; one that would be taller than an
  // empty page body goes on one line, narrowed. Advances m_y.
  int TextBlockHeight(CReportCanvas& c, const std::string& text) const;
  void DrawTextBlock(CReportCanvas& c, const std::string& text);

  CPersonalFoods& m_personal;
  const CDay& m_day;
  std::string m_title;
  uint16_t m_fatLevel;
  std::optional<CNutrients> m_rda;

  SPageMetrics m_page{};
  SReportColumns m_col{};
  int m_lh = 0, m_cw = 0, m_gap = 0;
  int m_y = 0;
  int m_bodyTop = 0;
  SProgress m_p;
};
