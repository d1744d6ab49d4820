#include "report/nutrition_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/session.h"
#include "day/day.h"
#include "support/food_indexes.h"
#include "support/recording_canvas.h"

using orvanel::test::CRecordingCanvas;
using orvanel::test::kBaconGrease;
using orvanel::test::kHumanMilk;
using orvanel::test::kPopcorn;
using orvanel::test::kVodka;

namespace {

SPageMetrics Letter300(int height = 3300) {
  SPageMetrics m;
  m.width = 2550;
  m.height = height;
  m.dpiX = m.dpiY = 300;
  m.lineHeight = 50;
  m.avgCharWidth = 25;
  return m;
}

// Prints every page of the report; stops a runaway layout after 1000 pages.
void PrintAll(CNutritionReport& r, CRecordingCanvas& c, const SPageMetrics& m) {
  r.Reset();
  for (int page = 0; !r.Finished() && page < 1000; ++page) {
    if (page > 0) c.NewPage();
    r.PrintPage(c, m);
  }
}

TEST(NutritionReport, ColumnsOfALetterPageAt300Dpi) {
  const SReportColumns c = ReportColumns(Letter300());
  EXPECT_EQ(c.mx, 150);
  EXPECT_EQ(c.right, 2400);
  EXPECT_EQ(c.x0, 1200);
  EXPECT_EQ(c.cwid, 120);
  EXPECT_EQ(c.ColumnRight(0), 1320);
  EXPECT_EQ(c.ColumnRight(9), 2400);
}

TEST(NutritionReport, EmptyDayIsOnePageWithTheDaySection) {
  CDay day;
  CNutritionReport report(RunningSession().PersonalFoods(), day, "VM1", 30);
  CRecordingCanvas c(50, 10);
  PrintAll(report, c, Letter300());
  ASSERT_TRUE(report.Finished());
  EXPECT_EQ(c.Pages(), 1);

  const auto* title = c.Find("NUTRITIONAL  ANALYSIS");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, 150);
  EXPECT_EQ(title->y, 100);  // top of the page rectangle: 2 x LH
  EXPECT_EQ(title->weight, 900);
  const auto* file = c.Find("File name: VM1");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->x, 2400);
  EXPECT_EQ(file->align, 'r');
  ASSERT_FALSE(c.bars.empty());
  EXPECT_EQ(c.bars[0], 175);  // top + 3 LH / 2

  const auto* day1 = c.Find("TOTAL FOR DAY");
  ASSERT_NE(day1, nullptr);
  EXPECT_EQ(day1->weight, 900);
  EXPECT_EQ(c.Count("0"), 10);
  EXPECT_NE(c.Find("Percentage of calories from fat:   0%"), nullptr);
  EXPECT_NE(c.Find("IMPORTANT:  Before adopting any diet, please obtain your doctor's approval."),
            nullptr);
  for (const auto& t : c.texts) EXPECT_EQ(t.text.find("* Food item"), std::string::npos);
}

TEST(NutritionReport, HeadingsFallBackToShortTextsInNarrowColumns) {
  CDay day;
  CNutritionReport report(RunningSession().PersonalFoods(), day, "x", 30);
  CRecordingCanvas c(50, 20);  // "Carbohydrate" is 240 wide, the column 120
  PrintAll(report, c, Letter300());
  EXPECT_NE(c.Find("Carb."), nullptr);
  EXPECT_EQ(c.Find("Carbohydrate"), nullptr);
  EXPECT_NE(c.Find("Energy"), nullptr);  // exactly as wide as the column: kept
  EXPECT_NE(c.Find("(mg)"), nullptr);
  EXPECT_EQ(c.Find("(milligram)"), nullptr);
  EXPECT_NE(c.Find("(gram)"), nullptr);  // exactly as wide as the column: kept
  const auto* carb = c.Find("Carb.");
  EXPECT_EQ(carb->weight, 700);
  // The columns widen to what the font needs and end at the right margin; every
  // heading fits its column.
  const SReportColumns cols = FittedReportColumns(Letter300(), c);
  EXPECT_GT(cols.cwid, 120);
  EXPECT_EQ(cols.ColumnRight(9), 2400);
  EXPECT_EQ(carb->x, cols.ColumnRight(3));
  for (const auto& t : c.texts) {
    if (t.align == 'r' && t.y == carb->y) {
      EXPECT_LE(static_cast<int>(t.text.size()) * 20, cols.cwid) << t.text;
    }
  }
}

TEST(NutritionReport, EntriesMarksTotalsAndFootnote) {
  CDay day;
  day.Meal(0).Append(CFood(kHumanMilk, 246));  // milk: 52 % from fat
  day.Meal(0).Append(CFood(kVodka, 42));       // vodka: no fat
  day.Meal(4).Append(CFood(kBaconGrease, 0));  // one serving of bacon grease
  CNutritionReport report(RunningSession().PersonalFoods(), day, "day.ov3", 30);
  CRecordingCanvas c(50, 10);
  PrintAll(report, c, Letter300());
  ASSERT_EQ(c.Pages(), 1);

  const auto* milk = c.Find("Milk, human[1 cup x 1.0]");
  ASSERT_NE(milk, nullptr);
  EXPECT_EQ(milk->x, 150 + 3 * 25);  // three of the page's average characters in
  const auto* vodka = c.Find("Vodka[1 jigger x 1.0]");
  ASSERT_NE(vodka, nullptr);
  EXPECT_NE(c.Find("Bacon grease or meat drippings (incl ham, sausage, lamb, chicken)[1 cup x .0]"),
            nullptr);

  // Marks stand one character left of the name column on the entry's line.
  auto markAt = [&](int y) {
    for (const auto& t : c.texts) {
      if (t.y == y && t.x == 150 + 2 * 25 && (t.text == "*" || t.text == "-")) return t.text;
    }
    return std::string("none");
  };
  EXPECT_EQ(markAt(milk->y), "*");
  EXPECT_EQ(markAt(vodka->y), "-");

  EXPECT_EQ(c.Count("BREAKFAST"), 1);
  EXPECT_EQ(c.Count("DINNER"), 1);
  EXPECT_EQ(c.Count("LUNCH"), 0);  // empty meals print nothing
  EXPECT_EQ(c.Count("Total"), 2);
  EXPECT_EQ(c.Find("BREAKFAST")->weight, 600);
  const auto* fat = c.Find("Calories from fat:   100%");
  ASSERT_NE(fat, nullptr);
  EXPECT_TRUE(fat->italic);
  // Milk's energy, right-aligned in column 1.
  bool energy = false;
  for (const auto& t : c.texts) {
    energy |= t.y == milk->y && t.x == 1200 + 2 * 120 && t.text == "171";
  }
  EXPECT_TRUE(energy);
  EXPECT_NE(c.Find("* Food item has more than 30% of its calories from fat."), nullptr);
}

// Every page height from cramped to roomy: each block is printed exactly once, a meal
// that runs onto a later page repeats its title there with "(continued)" before anything
// else, and the report always ends.
TEST(NutritionReport, PageBreaksContinueWhereThePageStopped) {
  CDay day;
  for (int i = 0; i < 12; ++i) day.Meal(0).Append(CFood(static_cast<uint16_t>(i * 50), 100));
  for (int i = 0; i < 5; ++i) day.Meal(2).Append(CFood(kHumanMilk, 246));
  // Header: top 2 LH, bar at + 3 LH / 2, + LH / 3, + LH, + 4 LH / 3, + LH.
  const int bodyTop = 100 + 75 + 16 + 50 + 66 + 50;
  bool sawTotalAfterBreak = false;
  for (int height = 700; height <= 2200; height += 7) {
    CNutritionReport report(RunningSession().PersonalFoods(), day, "t", 30);
    CRecordingCanvas c(50, 10);
    const SPageMetrics m = Letter300(height);
    PrintAll(report, c, m);
    ASSERT_TRUE(report.Finished()) << height;
    EXPECT_EQ(c.Count("BREAKFAST"), 1) << height;
    EXPECT_EQ(c.Count("LUNCH"), 1) << height;
    EXPECT_EQ(c.Count("Total"), 2) << height;
    EXPECT_EQ(c.Count("TOTAL FOR DAY"), 1) << height;
    EXPECT_EQ(c.Count("Milk, human[1 cup x 1.0]"), 5) << height;
    const int bottom = height - 150;
    for (const auto& t : c.texts) {
      if (t.text == "Total" || t.text == "TOTAL FOR DAY") {
        EXPECT_LT(t.y, bottom) << height;
      }
    }
    // Each later page of lunch's milk starts with lunch's continued title.
    const auto* lunch = c.Find("LUNCH");
    for (const auto& t : c.texts) {
      if (t.text != "Milk, human[1 cup x 1.0]" || t.page == lunch->page) continue;
      const CRecordingCanvas::SText* first = nullptr;
      for (const auto& u : c.texts) {
        if (u.page == t.page && u.y >= bodyTop && (!first || u.y < first->y)) first = &u;
      }
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->text, "LUNCH (continued)") << height;
    }
    // A total block that starts a page follows the header and the continued title.
    const auto* total = c.Find("Total");
    const auto* title = c.Find("BREAKFAST");
    if (total->page > title->page) {
      bool firstOnPage = true;
      for (const auto& t : c.texts) {
        if (t.page == total->page && t.y >= bodyTop && t.y < total->y &&
            t.text != "BREAKFAST (continued)")
          firstOnPage = false;
      }
      if (firstOnPage) {
        sawTotalAfterBreak = true;
        EXPECT_EQ(total->y, bodyTop + 100 / 3 + 50 / 3 + 50 + 25) << height;
      }
    }
  }
  EXPECT_TRUE(sawTotalAfterBreak);
}

TEST(NutritionReport, BlocksTallerThanAPageStillEnd) {
  CDay day;
  for (int i = 0; i < 4; ++i) day.Meal(1).Append(CFood(kPopcorn, 8));
  CNutritionReport report(RunningSession().PersonalFoods(), day, "t", 30);
  CRecordingCanvas c(400, 10);  // a line height that leaves almost no body
  SPageMetrics m = Letter300(900);
  m.lineHeight = 400;
  PrintAll(report, c, m);
  ASSERT_TRUE(report.Finished());
  EXPECT_LT(c.Pages(), 20);
  EXPECT_EQ(c.Count("Popcorn, air-popped (no butter or no oil added)[1 cup, popped x 1.0]"), 4);
  EXPECT_EQ(c.Count("TOTAL FOR DAY"), 1);
}

}  // namespace
