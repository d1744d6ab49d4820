#include "planner/view_layout.h"

#include <gtest/gtest.h>

#include "planner/panel_geometry.h"

namespace {

// The worked example: R = 632 x 380, LH 16, CW 7, 32-pixel icons, a 768-pixel screen.
SViewMetrics Example(int screenHeight = 768) {
  SViewMetrics m;
  m.clientWidth = 632;
  m.clientHeight = 380;
  m.averageCharWidth = 7;
  m.charHeight = 16;
  m.externalLeading = 0;
  m.iconWidth = 32;
  m.iconHeight = 32;
  m.screenHeight = screenHeight;
  return m;
}

TEST(ViewLayout, WorkedExampleGivesItsRectangles) {
  const SViewLayout l = ComputeViewLayout(Example());
  EXPECT_EQ(l.hl, 8);
  EXPECT_EQ(l.h15, 24);
  EXPECT_EQ(l.bw, 63);
  EXPECT_EQ(l.w6, 96);
  const struct {
    const char* name;
    SRect got, want;
  } cases[] = {
      {"meal chooser", l.mealChooser, {8, 8, 237, 144}},
      {"group chooser", l.groupChooser, {324, 8, 553, 848}},
      // The lists end a line above the panel's, for the day at a glance.
      {"meal list", l.mealList, {8, 40, 237, 152}},
      // Below the search field, which is always shown at its top.
      {"food list", l.foodList, {324, 68, 553, 152}},
      {"Delete", l.deleteButton, {245, 40, 308, 72}},
      {"Amt. OK", l.amountOk, {245, 120, 308, 152}},
      {"amount field", l.amountField, {245, 88, 308, 112}},
      {"I Eat", l.eatButton, {561, 40, 624, 72}},
      {"search field", l.searchField, {324, 40, 553, 64}},
      {"Search", l.searchButton, {561, 8, 624, 32}},
      // Below Delete it would end at 112, past the amount field's top 88.
      {"fat indicator", l.fatPlace, {561, 88, 593, 120}},
      {"day at a glance", l.summary, {8, 156, 624, 172}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
  EXPECT_EQ(l.caloricAnalysisLeft, 593);
  EXPECT_EQ(l.caloricAnalysisTop, 88);
  EXPECT_EQ(l.normalOrderLeft, 561);
  EXPECT_EQ(l.reverseOrderLeft, 593);
  EXPECT_EQ(l.normalOrderTop, 8);
  EXPECT_EQ(l.sortAscendingTop, 120);
  EXPECT_EQ(l.sortDescendingLeft, 593);
}

TEST(ViewLayout, FatIndicatorPlaceAndItsFallbacks) {
  // A taller client: below Delete there is room above the amount field.
  SViewMetrics tall = Example();
  tall.clientHeight = 460;
  const SViewLayout l = ComputeViewLayout(tall);
  EXPECT_EQ(l.fatPlace, (SRect{245, 80, 277, 112}));
  EXPECT_LT(l.fatPlace.bottom, l.amountField.top);
  EXPECT_FALSE(l.smallScreen);

  // A 640 x 480 screen is neither small nor large.
  const SViewLayout vga = ComputeViewLayout(
      SViewMetrics{tall.clientWidth, tall.clientHeight, 7, 16, 0, 32, 32, 480, false});
  EXPECT_FALSE(vga.smallScreen);
  EXPECT_FALSE(vga.largeScreen);
  EXPECT_EQ(vga.fatPlace, l.fatPlace);

  // Small screen: beside the food list's bottom (152 - 64 + 4 = 92), which reaches the
  // amount field (moved up by HL / 2 to 84), so it falls back to 88; the sort buttons
  // move down by HL / 3.
  const SViewLayout small = ComputeViewLayout(Example(479));
  EXPECT_TRUE(small.smallScreen);
  EXPECT_EQ(small.amountField, (SRect{245, 84, 308, 108}));
  EXPECT_EQ(small.fatPlace, (SRect{561, 88, 593, 120}));
  EXPECT_EQ(small.sortAscendingTop, 122);
  EXPECT_TRUE(ComputeViewLayout(Example(601)).largeScreen);
  EXPECT_FALSE(ComputeViewLayout(Example(600)).largeScreen);
}

TEST(PanelGeometry, WorkedExampleGivesItsCoordinates) {
  const SViewLayout l = ComputeViewLayout(Example());
  EXPECT_EQ(PanelTop(l), 180);
  EXPECT_EQ(PanelBackground(l), (SRect{0, 176, 632, 380}));
  const int lefts[kPanelColumns] = {8, 112, 216, 320, 424, 528};
  // Six columns of 96 pixels and seven gaps of 8 fill the width exactly: 6 * 96 + 7 * 8 = 632. The
  // lefts therefore step by 104, and the last column ends at 624.
  for (int k = 0; k < kPanelColumns; ++k) {
    EXPECT_EQ(ColumnBox(l, k), (SRect{lefts[k], 180, lefts[k] + 96, 372})) << k;
    EXPECT_EQ(BodyBox(l, k).top, 200) << k;
    EXPECT_EQ(HeadingStrip(l, k).bottom, 196) << k;
  }
  for (int r = 0; r < kPanelRows; ++r) {
    EXPECT_EQ(RowTop(l, r), 204 + 16 * r);
    EXPECT_EQ(NameCell(l, r), (SRect{16, 204 + 16 * r, 102, 220 + 16 * r}));
    // The bar is 14 pixels high in a 16-pixel row, so the bars of neighbouring rows stay two
    // pixels apart.
    EXPECT_EQ(BarCell(l, r), (SRect{432, 204 + 16 * r, 512, 218 + 16 * r}));
    EXPECT_EQ(UnitCell(l, r).left, 536);
    EXPECT_EQ(UnitCell(l, r).right, 616);
  }
  // The first index picks one of the value columns, which start at the panel's second column:
  // index 0 lies in the box from 112 to 208, inset by 8 on each side. The second index is the row:
  // 204 + 3 * 16 = 252.
  EXPECT_EQ(ValueCell(l, 0, 3), (SRect{120, 252, 200, 268}));
  EXPECT_EQ(ValueCell(l, 1, 0), (SRect{224, 204, 304, 220}));
  EXPECT_EQ(ValueCell(l, 2, 9), (SRect{328, 348, 408, 364}));
  // The whole column spans the tops and bottoms of rows 0 to 9, so its bottom equals that of the
  // cell checked just before.
  EXPECT_EQ(ValueColumn(l, 2), (SRect{328, 204, 408, 364}));
}

TEST(PanelGeometry, CalorieBarsScaleAndPercentageBars) {
  const SRect cell{120, 236, 200, 252};
  EXPECT_EQ(CalorieBarRight(cell, 50), 146);
  EXPECT_EQ(CalorieBarRight(cell, 0), 120);
  EXPECT_EQ(CalorieBarRight(cell, 100), 172);  // two thirds of the cell
  // Ten lines stand five pixels apart from 124 to 169; the last three touch and end at 172, where
  // the bar for 100 ends.
  const std::vector<int> want = {124, 129, 134, 139, 144, 149, 154, 159, 164, 169, 170, 171, 172};
  EXPECT_EQ(CalorieScaleLines(cell), want);

  const SRect bar{432, 220, 512, 234};
  const struct {
    // The bar's full 80 pixels would stand for 300 percent: 150 gives 432 + 40 = 472. Input is
    // held between 0 and 200, so anything above 200 stops at 432 + 53 = 485 and a negative value
    // draws no length.
    int pct, right;
  } cases[] = {{0, 432}, {150, 472}, {200, 485}, {250, 485}, {100000, 485}, {-20, 432}};
  for (const auto& c : cases) EXPECT_EQ(RecommendedBarRight(bar, c.pct), c.right) << c.pct;
}

// Where the day should be on a bar cell of 300 %: the target at a third, the preferred range
// as a strip in the gap just below the cell.
TEST(PanelGeometry, TargetMarkAndPreferredRangeStrip) {
  const SRect bar{432, 220, 512, 234};
  EXPECT_EQ(RecommendedTargetX(bar), 458);
  const struct {
    int32_t low, high, recommended;
    SRect strip;
  } cases[] = {
      {90, 110, 100, {456, 234, 461, 236}},   // 90 to 110 %
      {1, 9999, 2000, {432, 234, 512, 236}},  // the defaults: the whole cell
      {50, 100, 0, {}},                       // nothing recommended
      {400, 500, 100, {}},                    // past the cell
      {110, 90, 100, {}},                     // a reversed range
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PreferredRangeStrip(bar, c.low, c.high, c.recommended), c.strip) << c.low;
  }
}

}  // namespace

namespace {

struct SPlaced {
  const char* name;
  SRect r;
};

// The comparisons are strict, so rectangles that share only an edge do not overlap. The layout
// relies on this: in the worked example the fat indicator ends at 593, just where the item
// analysis picture begins.
bool Overlap(const SRect& a, const SRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
// Equal edges count as inside, which the panel needs because it reaches the client's left, right
// and bottom edges.
bool Inside(const SRect& a, const SRect& outer) {
  return a.left >= outer.left && a.top >= outer.top && a.right <= outer.right &&
         a.bottom <= outer.bottom;
}

// What shows together in the food groups mode: the choosers closed, the search field, every picture
// as a CXI x CYI box (no picture is larger), the panel as one block.
std::vector<SPlaced> Shown(const SViewLayout& l) {
  const auto icon = [&](int left, int top) { return SRect{left, top, left + l.cxi, top + l.cyi}; };
  return {
      {"meal chooser",
       {l.mealChooser.left, l.mealChooser.top, l.mealChooser.right, l.mealChooser.top + l.h15}},
      {"group chooser",
       {l.groupChooser.left, l.groupChooser.top, l.groupChooser.right, l.groupChooser.top + l.h15}},
      {"search field", l.searchField},
      {"meal list", l.mealList},
      {"food list", l.foodList},
      {"Delete", l.deleteButton},
      {"Amt. OK", l.amountOk},
      {"amount field", l.amountField},
      {"I Eat", l.eatButton},
      {"fat indicator", l.fatPlace},
      {"item analysis", icon(l.caloricAnalysisLeft, l.caloricAnalysisTop)},
      {"normal order", icon(l.normalOrderLeft, l.normalOrderTop)},
      {"reverse order", icon(l.reverseOrderLeft, l.reverseOrderTop)},
      {"sort ascending", icon(l.sortAscendingLeft, l.sortAscendingTop)},
      {"sort descending", icon(l.sortDescendingLeft, l.sortDescendingTop)},
      {"day at a glance", l.summary},
      {"panel", PanelBackground(l)},
  };
}

TEST(ViewLayout, FromTheLeastSizeUpNoControlOverlapsAnotherOrLeavesTheView) {
  const struct {
    int cw, charHeight, screenHeight;
  } fonts[] = {{7, 16, 768},  {6, 16, 800},   {7, 17, 1080},
               {8, 19, 1080}, {10, 22, 1440}, {7, 16, 479}};
  for (const auto& f : fonts) {
    SViewMetrics m = Example(f.screenHeight);
    m.averageCharWidth = f.cw;
    m.charHeight = f.charHeight;
    const SViewSize least = MinimumViewSize(m);
    for (int w = least.width; w <= 2600; w += 97) {
      for (int h = least.height; h <= 1600; h += 61) {
        m.clientWidth = w;
        m.clientHeight = h;
        const SViewLayout l = ComputeViewLayout(m);
        const std::vector<SPlaced> shown = Shown(l);
        for (size_t i = 0; i < shown.size(); ++i) {
          ASSERT_TRUE(Inside(shown[i].r, l.r)) << shown[i].name << " at " << w << "x" << h;
          ASSERT_GT(shown[i].r.Width(), 0) << shown[i].name;
          for (size_t j = i + 1; j < shown.size(); ++j) {
            ASSERT_FALSE(Overlap(shown[i].r, shown[j].r))
                << shown[i].name << " and " << shown[j].name << " at " << w << "x" << h << " font "
                << f.cw << "x" << f.charHeight;
          }
        }
        // Six meal list rows at least, five of the food list, the choosers 16 characters wide,
        // every panel column 13 characters wide.
        ASSERT_GE(l.mealList.Height(), 6 * l.lh);
        ASSERT_GE(l.foodList.Height(), 5 * l.lh);
        ASSERT_GE(l.mealChooser.Width(), 16 * l.cw);
        ASSERT_GE(l.w6, 13 * l.cw);
      }
    }
  }
}

TEST(ViewLayout, LeastSizeFollowsTheFont) {
  SViewMetrics m = Example();
  const SViewSize at16 = MinimumViewSize(m);
  m.clientWidth = 5000;  // the metrics' own size plays no part
  EXPECT_EQ(MinimumViewSize(m), at16);
  m.charHeight = 22;
  m.averageCharWidth = 10;
  const SViewSize at22 = MinimumViewSize(m);
  // A larger font must raise both dimensions, since text height and character width both feed the
  // layout.
  EXPECT_GT(at22.width, at16.width);
  EXPECT_GT(at22.height, at16.height);
  // The worked example's 632 x 380 is above it.
  EXPECT_LE(at16.width, 632);
  EXPECT_LE(at16.height, 380);
}

}  // namespace
