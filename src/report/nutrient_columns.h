#pragma once
#include "food/nutrients.h"
#include "report/report_canvas.h"

// Ten nutrient columns of equal width; texts are right-aligned at each column's edge.
struct SNutrientColumns {
  int firstRight;
  int width;
  int Right(int i) const { return firstRight + i * width; }
};

// The width a nutrient column needs in the canvas's fonts: the narrower of each bold
// heading's long and short texts, its unit, and a four-digit amount in the heaviest
// weight, plus gap. Leaves the canvas on its base font.
int NeededNutrientColumnWidth(CReportCanvas& c, int gap);

// The long names (the short ones where a long one is wider than the column), in the
// canvas's current font; a text still wider than the column is narrowed to it.
void DrawNutrientNames(CReportCanvas& c, const SNutrientColumns& cols, int y);
// "(" unit ")", or the short unit where that is wider than the column.
void DrawNutrientUnits(CReportCanvas& c, const SNutrientColumns& cols, int y);
// Whole numbers, "NA " for a negative one; a column with skip[i] set stays empty.
void DrawNutrientValues(CReportCanvas& c, const SNutrientColumns& cols, int y,
                        const CNutrients& values, const bool* skip = nullptr);
