#pragma once
#include <cstdint>
#include <string>

#include "day/day.h"
#include "report/nutrient_columns.h"
#include "report/report_canvas.h"

// The page in device units: its size, resolution and the default font's metrics.
struct SPageMetrics {
  int width = 0;   // printable width, from x = 0
  int height = 0;  // printable height, from y = 0
  int dpiX = 0;
  int dpiY = 0;
  int lineHeight = 0;    // LH of the printer's default font
  int avgCharWidth = 0;  // CW0 of the printer's default font
};

// Column geometry of the printed analysis.
struct SReportColumns {
  int mx, my, right, bottom, x0, cwid, nameLeft;
  // Right edge of nutrient column i.
  int ColumnRight(int i) const { return x0 + (i + 1) * cwid; }
};
SReportColumns ReportColumns(const SPageMetrics& m);

// Lays out the nutritional analysis of a day page by page, continuing where the
// previous page stopped.
class CNutritionReport {
 public:
  CNutritionReport(const CDay& day, std::string title, uint16_t fatWarningLevel);

  // Back to meal 0, entry 0 with every progress flag cleared.
  void Reset();
  bool Finished() const { return m_finished; }
  // Prints one page: header, then as much body as fits.
  void PrintPage(CReportCanvas& canvas, const SPageMetrics& metrics);

  // The text shown for an entry: the name after its index, " x " (or " [ x " for a
  // personal food), the serving count with one decimal and "]".
  static std::string EntryText(uint16_t food, uint16_t grams);

 private:
  void PrintHeader(CReportCanvas& c);
  void PrintBody(CReportCanvas& c);
  // The space checks; a block taller than an empty page body is placed anyway, so
  // that every page makes progress.
  bool Fits(int needed, bool inclusive) const;
  SNutrientColumns Columns() const { return {m_col.ColumnRight(0), m_col.cwid}; }

  const CDay& m_day;
  std::string m_title;
  uint16_t m_fatLevel;

  SPageMetrics m_page{};
  SReportColumns m_col{};
  int m_lh = 0, m_cw = 0, m_gap = 0;
  int m_y = 0;
  int m_bodyTop = 0;

  int m_meal = 0;
  size_t m_entry = 0;
  bool m_titlePrinted = false;
  bool m_totalPrinted = false;
  bool m_footnote = false;
  bool m_finished = false;
};
