#include "report/nutrient_columns.h"

#include "base/string_table.h"
#include "food/number_text.h"

namespace {
void DrawFitting(CReportCanvas& c, const SNutrientColumns& cols, int y, int longBase, int shortBase,
                 const char* open, const char* close) {
  for (int i = 0; i < kNutrientCount; ++i) {
    const std::string text = open + StringOrEmpty(longBase + i) + close;
    c.DrawTextRight(
        cols.Right(i), y,
        c.TextWidth(text) > cols.width ? open + StringOrEmpty(shortBase + i) + close : text);
  }
}
}  // namespace

void DrawNutrientNames(CReportCanvas& c, const SNutrientColumns& cols, int y) {
  DrawFitting(c, cols, y, kNutrientNameBase, kNutrientShortNameBase, "", "");
}

void DrawNutrientUnits(CReportCanvas& c, const SNutrientColumns& cols, int y) {
  DrawFitting(c, cols, y, kNutrientUnitBase, kNutrientShortUnitBase, "(", ")");
}

void DrawNutrientValues(CReportCanvas& c, const SNutrientColumns& cols, int y,
                        const CNutrients& values) {
  // A tenth of the column stays free between neighbouring numbers.
  const int room = cols.width - cols.width / 10;
  for (int i = 0; i < kNutrientCount; ++i)
    c.DrawTextRightWithin(cols.Right(i), y, room, WholeToText(values[i]));
}
