/*
 * Checks the printed nutrient list in two steps: first the rows made from a report and its score,
 * then how those rows spread over pages. The report is filled in by hand, so each expected cell
 * can be worked out from a few numbers. Pages are drawn on a canvas that records each text with
 * its page. Progress, read before a page is printed, gives the position that Restore later needs
 * to print that page again.
 */
#include "report/nutrients_pages.h"

#include <gtest/gtest.h>

#include "quality/quality_text.h"
#include "support/recording_canvas.h"

namespace {

using orvanel::test::CRecordingCanvas;
using Id = CNutrientId;

// A report of one food's amounts, with a target and an upper limit for vitamin C.
SNutrientReport OneFood() {
  CNutrientAmounts a;
  a.Set(Id::Of("energy"), 2000);
  a.Set(Id::Of("vitamin_c"), 150);
  a.Set(Id::Of("d_total"), 2.6);
  SNutrientReport r;
  r.totals.Add(a);
  r.totals.Add(CNutrientAmounts());  // a food typed by hand
  r.entries = 2;
  // One line per nutrient, each stored at its id's Index.
  r.lines.resize(kNutrientIdCount);
  for (const CNutrientId id : AllNutrientIds()) {
    SNutrientLine& l = r.lines[id.Index()];
    l.id = id;
    l.amount = r.totals.Amount(id);
    // The second, empty food has no values, so a nutrient set above has one known and one unknown
    // food, and any other has two unknown.
    l.knownFoods = r.totals.KnownFoods(id);
    l.unknownFoods = r.totals.UnknownFoods(id);
  }
  SNutrientLine& c = r.lines[Id::Of("vitamin_c").Index()];
  // 150 mg against 75 makes the 200 % expected below, and stays under the upper limit.
  c.target = 75;
  c.upperLimit = 2000;
  c.upperLimitOf = Id::Of("vitamin_c");
  return r;
}

TEST(NutrientsPages, TheScoreThenEveryNutrientInItsGroup) {
  const SNutrientReport r = OneFood();
  const CNutrientsPages pages(r, ScoreHei(r.totals), "day.ov3");
  const auto& rows = pages.Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].cells[0],
            "Healthy Eating Index 2020: " + HeiScoreText(ScoreHei(r.totals)->total) + " of 100");
  size_t nutrients = 0;
  for (const auto& row : rows) {
    // The score and heading rows are passed over, so the count covers nutrients alone.
    if (row.kind != CNutrientsPages::SRow::EKind::kNutrient) continue;
    ++nutrients;
    if (row.cells[0] == "Vitamin C") {
      EXPECT_EQ(row.cells[1], "150 mg");
      EXPECT_EQ(row.cells[2], "200");
      EXPECT_EQ(row.cells[3], "RDA 75 mg; upper limit 2000 mg");
      EXPECT_EQ(row.cells[4], "1 of 2 foods without a value");
    }
  }
  // Nutrients without any value get a row too.
  EXPECT_EQ(nutrients, kNutrientIdCount);
  // An empty day says it has no score, and has no components.
  const CNutrientsPages empty(SNutrientReport{CNutrientTotals(), 0, r.lines}, std::nullopt, "x");
  EXPECT_EQ(empty.Rows()[0].cells[0], "No score: nothing with energy was eaten.");
  // The heading follows at once, so no component rows stand between.
  EXPECT_EQ(empty.Rows()[1].kind, CNutrientsPages::SRow::EKind::kHeading);
}

TEST(NutrientsPages, EveryRowOnceOverThePagesAndAnyPageAgainFromItsStart) {
  const SNutrientReport r = OneFood();
  CNutrientsPages pages(r, ScoreHei(r.totals), "day.ov3");
  const SPageMetrics m{800, 40 * 12, 96, 96, 12, 6};
  CRecordingCanvas canvas(12, 6);
  std::vector<size_t> starts;
  while (!pages.Finished()) {
    // Taken before printing, so it marks where this page starts.
    starts.push_back(pages.Progress());
    pages.PrintPage(canvas, m);
    canvas.NewPage();
    // Stops the test if a page makes no progress and the loop would never end.
    ASSERT_LT(canvas.Pages(), 100);
  }
  EXPECT_GT(starts.size(), 2u);
  EXPECT_EQ(canvas.Count("Vitamin C"), 1);
  EXPECT_EQ(canvas.Count("Nutrients of day.ov3"), 1);
  // Count compares whole texts, so the continued titles are not part of the count of 1 above.
  EXPECT_EQ(canvas.Count("Nutrients of day.ov3 (continued)"), static_cast<int>(starts.size()) - 1);
  // Page 2 painted again on its own draws what it drew the first time.
  std::vector<std::string> first;
  // The canvas numbers pages from 0, so page 1 here is the second and belongs to starts[1].
  for (const auto& t : canvas.texts)
    if (t.page == 1) first.push_back(t.text);
  CRecordingCanvas again(12, 6);
  // The printout has finished by now; Restore takes it back to the middle.
  pages.Restore(starts[1]);
  pages.PrintPage(again, m);
  std::vector<std::string> second;
  for (const auto& t : again.texts) second.push_back(t.text);
  EXPECT_EQ(second, first);
}

}  // namespace
