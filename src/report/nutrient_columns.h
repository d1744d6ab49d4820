#pragma once
#include "food/nutrients.h"
#include "report/report_canvas.h"

// Ten nutrient columns of equal width; texts are right-aligned at each column's edge.
struct SNutrientColumns {
  int firstRight;
  int width;
  int Right(int i) const { return firstRight + i * width; }
};

// The long names (the short ones where a long one is wider than the column), in the
// canvas's current font.
void DrawNutrientNames(CReportCanvas& c, const SNutrientColumns& cols, int y);
// "(" unit ")", or the short unit where that is wider than the column.
void DrawNutrientUnits(CReportCanvas& c, const SNutrientColumns& cols, int y);
// Whole numbers, "NA " for a negative one.
void DrawNutrientValues(CReportCanvas& c, const SNutrientColumns& cols, int y,
                        const CNutrients& values);
