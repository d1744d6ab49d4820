#pragma once
#include <cstdint>
#include <vector>

#include "planner/view_layout.h"

// Geometry of the six-column analysis panel below the child controls.
// Columns: 0 names, 1 food item, 2 meal total, 3 day total, 4 % RDA bars, 5 units.
inline constexpr int kPanelColumns = 6;
inline constexpr int kPanelRows = 10;

int PanelTop(const SViewLayout& l);
SRect PanelBackground(const SViewLayout& l);
SRect ColumnBox(const SViewLayout& l, int k);
SRect HeadingStrip(const SViewLayout& l, int k);
SRect BodyBox(const SViewLayout& l, int k);
int RowTop(const SViewLayout& l, int r);
SRect NameCell(const SViewLayout& l, int r);
// c: 0 food item, 1 meal total, 2 day total.
SRect ValueCell(const SViewLayout& l, int c, int r);
SRect BarCell(const SViewLayout& l, int r);
SRect UnitCell(const SViewLayout& l, int r);
// The union of the ten value cells of column c.
SRect ValueColumn(const SViewLayout& l, int c);

// Right edge of a calorie split bar for percentage p in a cell.
int CalorieBarRight(const SRect& cell, int p);
// The x positions of the scale lines over the protein-carbohydrate-fat block: ten
// lines a tenth apart, then every x up to two thirds of the cell.
std::vector<int> CalorieScaleLines(const SRect& cell);
// Right edge of a percentage bar: capped at 200 %, the cell standing for 300 %.
int RecommendedBarRight(const SRect& cell, int pct);
// The x of the target mark over a percentage bar: 100 % of the recommended intake.
int RecommendedTargetX(const SRect& cell);
// The preferred range as a strip just below a bar cell, from low to high taken as
// percentages of the recommended value on the cell's 300 %; empty without a recommended
// value or where the range lies past the cell.
SRect PreferredRangeStrip(const SRect& cell, int32_t low, int32_t high, int32_t recommended);
