#include "planner/view_layout.h"

#include <algorithm>

namespace {

// How far the two pictures beside each other in the right column reach past its
// buttons and half its margin.
int PictureOverhang(const SViewLayout& l) { return std::max(0, 2 * l.cxi - l.bw - l.hl / 2); }

// The line of the day at a glance between the lists and the panel (the gap between them
// grows around it).
int SummaryHeight(const SViewLayout& l) { return l.lh; }

}  // namespace

SViewLayout ComputeViewLayout(const SViewMetrics& m) {
  SViewLayout l;
  l.r = {0, 0, m.clientWidth, m.clientHeight};
  const SRect& r = l.r;
  l.cw = m.averageCharWidth;
  l.lh = m.charHeight + m.externalLeading;
  l.hl = l.lh / 2;
  l.h15 = (3 * l.lh) / 2;
  l.bw = 9 * l.cw;
  l.w6 = (r.right - r.left - 7 * l.hl) / 6;
  l.cxi = m.iconWidth;
  l.cyi = m.iconHeight;
  l.smallScreen = m.screenHeight < 480;
  l.largeScreen = m.screenHeight > 600;
  l.monochrome = m.monochrome;

  const int hl = l.hl, lh = l.lh, h15 = l.h15, bw = l.bw;
  const int chooserWidth = r.right / 2 - 3 * hl - bw;
  l.mealChooser = {r.left + hl, hl, r.left + hl + chooserWidth, r.top + 9 * lh};
  // Two pictures side by side are wider than a button in narrow fonts: the food side
  // gives up what they would push past the right margin.
  const int groupWidth = chooserWidth - PictureOverhang(l);
  l.groupChooser = {r.right / 2 + hl, hl, r.right / 2 + hl + groupWidth, r.top + 53 * lh};

  const int listTop = 2 * hl + h15;
  // The lists end a line higher than the panel alone would let them, for the day at a glance.
  const int listBottom =
      listTop + (r.bottom - r.top) - 4 * hl - hl / 2 - 12 * lh - h15 - SummaryHeight(l);
  l.summary = {r.left + hl, listBottom + hl / 2, r.right - hl,
               listBottom + hl / 2 + SummaryHeight(l)};
  l.mealList = {l.mealChooser.left, listTop, l.mealChooser.right, listBottom};
  // The search field always shows at the top of the food list, which starts below it.
  l.searchField = {l.groupChooser.left, listTop, l.groupChooser.right, listTop + h15};
  l.foodList = {l.groupChooser.left, l.searchField.bottom + hl / 2, l.groupChooser.right,
                listBottom};

  const int midLeft = l.mealList.right + hl;
  l.deleteButton = {midLeft, listTop, midLeft + bw, listTop + 2 * lh};
  l.amountOk = {midLeft, listBottom - 2 * lh, midLeft + bw, listBottom};
  const int amountBottom = l.amountOk.top - hl - (l.smallScreen ? hl / 2 : 0);
  l.amountField = {midLeft, amountBottom - h15, midLeft + bw, amountBottom};

  const int rightLeft = l.foodList.right + hl;
  l.searchButton = {rightLeft, hl, rightLeft + bw, hl + h15};
  l.eatButton = {rightLeft, listTop, rightLeft + bw, listTop + 2 * lh};

  int fatLeft = l.deleteButton.left;
  int fatTop = l.deleteButton.bottom + hl;
  if (l.smallScreen) {
    fatLeft = l.eatButton.left;
    fatTop = l.foodList.bottom - 2 * l.cyi + hl / 2;
  }
  if (fatTop + l.cyi >= l.amountField.top) {
    fatLeft = l.eatButton.left;
    fatTop = l.foodList.bottom - 2 * l.cyi - 4 + hl / 2;
  }
  l.sortAscendingTop = l.foodList.bottom - l.cyi + (l.smallScreen ? hl / 3 : 0);
  // Beside the food list the indicator stays above the sort buttons, whatever the font.
  if (fatLeft == l.eatButton.left) fatTop = std::min(fatTop, l.sortAscendingTop - l.cyi);
  l.fatPlace = {fatLeft, fatTop, fatLeft + l.cxi, fatTop + l.cyi};
  l.caloricAnalysisLeft = l.fatPlace.right;
  l.caloricAnalysisTop = l.fatPlace.top;

  l.normalOrderLeft = l.eatButton.left;
  l.normalOrderTop = hl;
  l.reverseOrderLeft = l.eatButton.left + l.cxi;
  l.reverseOrderTop = hl;
  l.sortAscendingLeft = l.eatButton.left;
  l.sortDescendingLeft = l.eatButton.left + l.cxi;
  l.sortDescendingTop = l.sortAscendingTop;
  return l;
}

SViewSize MinimumViewSize(const SViewMetrics& m) {
  SViewMetrics probe = m;
  probe.clientWidth = 0;
  probe.clientHeight = 0;
  const SViewLayout u = ComputeViewLayout(probe);
  const int cw = u.cw, lh = u.lh, hl = u.hl, h15 = u.h15, bw = u.bw;
  const int smallShift = u.smallScreen ? hl / 2 : 0;
  // Choosers and lists 16 characters wide; the panel's six columns 13 characters each.
  const int width =
      std::max(2 * (16 * cw + 3 * hl + bw) + PictureOverhang(u), 6 * 13 * cw + 7 * hl);
  // Beside the meal list: Delete, the amount field and Amt. OK, a gap between each; beside
  // the food list: I Eat, the fat indicator and the sort buttons; and five rows of food list
  // below its search field.
  const int listHeight = std::max({4 * lh + 3 * hl + h15 + smallShift,
                                   2 * lh + 2 * u.cyi + 4 + hl / 3 + hl, 5 * lh + h15 + hl / 2});
  const int height = listHeight + 4 * hl + hl / 2 + 12 * lh + h15 + SummaryHeight(u);
  return {width, height};
}
