/*
 * Sizes and draws the rows of the ten nutrient columns: names, units and amounts. A caller first
 * asks for the needed width, builds an SNutrientColumns from it, then draws each row at a y of its
 * own choosing. The drawing functions use whatever font is selected, so the caller sets it
 * beforehand.
 */
#include "report/nutrient_columns.h"

#include <algorithm>

#include "base/string_table.h"
#include "food/number_text.h"

namespace {
// A tenth of the column stays free between neighbouring texts.
int Room(const SNutrientColumns& cols) { return cols.width - cols.width / 10; }

// The long text is kept up to the full column width, though it is drawn in nine tenths of it: in a
// column of 100, a long name of 95 stays and is narrowed to 90, while one of 101 gives way to the
// short name.
std::string Fitting(CReportCanvas& c, int width, int i, int longBase, int shortBase,
                    const char* open, const char* close) {
  const std::string text = open + StringOrEmpty(longBase + i) + close;
  return c.TextWidth(text) > width ? open + StringOrEmpty(shortBase + i) + close : text;
}

void DrawFitting(CReportCanvas& c, const SNutrientColumns& cols, int y, int longBase, int shortBase,
                 const char* open, const char* close) {
  for (int i = 0; i < kNutrientCount; ++i) {
    c.DrawTextRightWithin(cols.Right(i), y, Room(cols),
                          Fitting(c, cols.width, i, longBase, shortBase, open, close));
  }
}
}  // namespace

// Each kind of text is measured in the weight the report gives it, and amounts in the heaviest,
// since a width taken in a lighter font could be too small. With need 80 and gap 10 the result is
// 100, of which Room leaves 90 again.
int NeededNutrientColumnWidth(CReportCanvas& c, int gap) {
  int need = 0;
  auto shorter = [&](int longBase, int shortBase, const char* open, const char* close, int i) {
    const int a = c.TextWidth(open + StringOrEmpty(longBase + i) + close);
    const int b = c.TextWidth(open + StringOrEmpty(shortBase + i) + close);
    return std::min(a, b);
  };
  c.SelectFont(1, 1, CReportCanvas::kBold, false);
  for (int i = 0; i < kNutrientCount; ++i)
    need = std::max(need, shorter(kNutrientNameBase, kNutrientShortNameBase, "", "", i));
  c.SelectBaseFont();
  for (int i = 0; i < kNutrientCount; ++i)
    need = std::max(need, shorter(kNutrientUnitBase, kNutrientShortUnitBase, "(", ")", i));
  c.SelectFont(1, 1, CReportCanvas::kBlack, false);
  need = std::max(need, c.TextWidth("8888"));
  c.SelectBaseFont();
  // The text takes nine tenths of the column.
  return (need + gap) * 10 / 9;
}

void DrawNutrientNames(CReportCanvas& c, const SNutrientColumns& cols, int y) {
  DrawFitting(c, cols, y, kNutrientNameBase, kNutrientShortNameBase, "", "");
}

void DrawNutrientUnits(CReportCanvas& c, const SNutrientColumns& cols, int y) {
  DrawFitting(c, cols, y, kNutrientUnitBase, kNutrientShortUnitBase, "(", ")");
}

void DrawNutrientValues(CReportCanvas& c, const SNutrientColumns& cols, int y,
                        const CNutrients& values, const bool* skip) {
  // Without a skip array all ten columns are drawn.
  for (int i = 0; i < kNutrientCount; ++i) {
    if (skip == nullptr || !skip[i])
      c.DrawTextRightWithin(cols.Right(i), y, Room(cols), WholeToText(values[i]));
  }
}
