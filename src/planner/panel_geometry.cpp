/*
 * Computes the rectangles of the analysis panel from the view layout, with no state of its own.
 * Everything vertical hangs from PanelTop, which is measured up from the bottom of the view, and
 * cells are cut from ColumnBox and RowTop, so a change to one of these moves all that builds on
 * it. The bar functions then turn percentages into x positions inside a given cell.
 */
#include "planner/panel_geometry.h"

#include <algorithm>

// With bottom 600, lh 16 and hl 8 the top is 400: heading 400 to 416, body from 420, ten rows from
// 424 to 584, and the column box ends at 592.
int PanelTop(const SViewLayout& l) { return l.r.bottom - 12 * l.lh - l.hl; }

SRect PanelBackground(const SViewLayout& l) {
  return {l.r.left, PanelTop(l) - l.hl / 2, l.r.right, l.r.bottom};
}

SRect ColumnBox(const SViewLayout& l, int k) {
  const int left = l.r.left + l.hl + k * (l.w6 + l.hl);
  return {left, PanelTop(l), left + l.w6, l.r.bottom - l.hl};
}

SRect HeadingStrip(const SViewLayout& l, int k) {
  SRect s = ColumnBox(l, k);
  s.bottom = s.top + l.lh;
  return s;
}

SRect BodyBox(const SViewLayout& l, int k) {
  SRect b = ColumnBox(l, k);
  b.top = PanelTop(l) + l.lh + l.hl / 2;
  return b;
}

int RowTop(const SViewLayout& l, int r) { return PanelTop(l) + l.hl + l.lh + r * l.lh; }

namespace {
SRect Cell(const SViewLayout& l, int k, int r, int rightInset) {
  const SRect box = ColumnBox(l, k);
  const int top = RowTop(l, r);
  return {box.left + l.hl, top, box.right - rightInset, top + l.lh};
}
}  // namespace

SRect NameCell(const SViewLayout& l, int r) { return Cell(l, 0, r, l.hl / 4); }
SRect ValueCell(const SViewLayout& l, int c, int r) { return Cell(l, c + 1, r, l.hl); }

SRect BarCell(const SViewLayout& l, int r) {
  SRect c = Cell(l, 4, r, l.hl);
  // Leaves two pixels free below the bar, which PreferredRangeStrip draws in.
  c.bottom = c.top + l.lh - 2;
  return c;
}

SRect UnitCell(const SViewLayout& l, int r) { return Cell(l, 5, r, l.hl); }

SRect ValueColumn(const SViewLayout& l, int c) {
  SRect u = ValueCell(l, c, 0);
  u.bottom = ValueCell(l, c, kPanelRows - 1).bottom;
  return u;
}

// 100 % reaches 0.66 of the cell, the same span as CalorieScaleLines. p isn't clamped here.
int CalorieBarRight(const SRect& cell, int p) {
  const float w = static_cast<float>(cell.Width()) * static_cast<float>(p) * 0.01f * 0.66f;
  return cell.left + static_cast<int>(w);
}

std::vector<int> CalorieScaleLines(const SRect& cell) {
  const int span = static_cast<int>(static_cast<float>(cell.Width()) * 0.66f);
  const int s = span / 10;
  std::vector<int> xs;
  for (int i = 1; i <= 10; ++i) xs.push_back(cell.left + i * s - 1);
  // Fills what the division by 10 left over. A cell 155 wide has span 102 and s 10: lines at 9, 19
  // up to 99 from the left, then 100, 101 and 102.
  for (int x = xs.back() + 1; x < cell.left + span + 1; ++x) xs.push_back(x);
  return xs;
}

int RecommendedBarRight(const SRect& cell, int pct) {
  // Multiplies before dividing to keep precision: in a cell 150 wide, 100 % ends at 50, and 250 %
  // is capped to end at 100.
  return cell.left + cell.Width() * std::clamp(pct, 0, 200) / 300;
}

int RecommendedTargetX(const SRect& cell) { return RecommendedBarRight(cell, 100); }

SRect PreferredRangeStrip(const SRect& cell, int32_t low, int32_t high, int32_t recommended) {
  if (recommended <= 0 || high < low) return {};
  // In 64 bits: a bound of 9999 mg against a small recommended value is a large percentage.
  auto x = [&](int32_t v) {
    const int64_t pct = std::clamp<int64_t>(int64_t{v} * 100 / recommended, 0, 300);
    return cell.left + static_cast<int>(cell.Width() * pct / 300);
  };
  // In the two pixels between the bar and the next row's, so it never covers a bar.
  const SRect strip = {x(low), cell.bottom, x(high), cell.bottom + 2};
  // Both bounds at 300 % or more are clamped to the cell's right edge, which leaves no width.
  if (strip.Width() <= 0) return {};
  return strip;
}
