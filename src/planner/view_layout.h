#pragma once
#include <array>
#include <cstdint>

// A rectangle as left, top, right, bottom (right and bottom exclusive, as the
// window system of the program's origins drew them).
struct SRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const SRect&) const = default;
};

// What the layout is computed from: the view's client size, the view font's metrics,
// the icon size and the screen.
struct SViewMetrics {
  int clientWidth = 0;   // R.right (R.left is 0)
  int clientHeight = 0;  // R.bottom (R.top is 0)
  int averageCharWidth = 0;
  int charHeight = 0;  // ascent + descent
  int externalLeading = 0;
  int iconWidth = 32;
  int iconHeight = 32;
  int screenHeight = 768;
  bool monochrome = false;
};

// Every rectangle of the planner view, computed from its client size on each resize.
struct SViewLayout {
  SRect r;  // the view's client rectangle
  int cw = 0, lh = 0, hl = 0, h15 = 0, bw = 0, w6 = 0;
  int cxi = 0, cyi = 0;
  bool smallScreen = false;  // less than 480 pixels high
  bool largeScreen = false;  // more than 600 pixels high
  bool monochrome = false;

  SRect mealChooser;                                    // 2, bottom includes the dropped list
  SRect groupChooser;                                   // 3, bottom includes the dropped list
  SRect mealList;                                       // 4
  SRect foodList;                                       // 5
  SRect deleteButton;                                   // 57
  SRect amountOk;                                       // 58
  SRect amountField;                                    // 110
  SRect searchField;                                    // 60
  SRect searchButton;                                   // 59
  SRect eatButton;                                      // 56
  SRect fatPlace;                                       // 112, CXI x CYI
  int caloricAnalysisLeft = 0, caloricAnalysisTop = 0;  // 113
  int normalOrderLeft = 0, normalOrderTop = 0;          // 116 and 118
  int reverseOrderLeft = 0, reverseOrderTop = 0;        // 117 and 119
  int sortAscendingLeft = 0, sortAscendingTop = 0;      // 114
  int sortDescendingLeft = 0, sortDescendingTop = 0;    // 115
  // The day at a glance: one line across the view between the lists and the panel.
  SRect summary;
};

SViewLayout ComputeViewLayout(const SViewMetrics& m);

struct SViewSize {
  int width = 0;
  int height = 0;
  bool operator==(const SViewSize&) const = default;
};

// The smallest client size (the metrics' own size ignored) at which every control keeps
// its use: the choosers and lists at least 16 characters wide and tall enough for the
// buttons beside them, the panel's columns wide enough for their names. Below it the
// view scrolls.
SViewSize MinimumViewSize(const SViewMetrics& m);
