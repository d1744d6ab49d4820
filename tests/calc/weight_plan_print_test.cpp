#include "calc/weight_plan_print.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/plan_printout.h"
#include "support/recording_canvas.h"

namespace {

using orvanel::test::CRecordingCanvas;

CNutrients Day(int weight, int energy, int protein, int carbohydrate, int fat) {
  CNutrients n;
  n[kWeight] = weight;
  n[kEnergy] = energy;
  n[kProtein] = protein;
  n[kCarbohydrate] = carbohydrate;
  n[kTotalFat] = fat;
  return n;
}

// The two-day plan of 1800 and 2200 kcal at 180 lbs., activity 5, 60 days.
SPlanPrintout TwoDayPlan() {
  return orvanel::test::PlanPrintoutOf(
      {{"monday.ov3", Day(900, 1800, 80, 250, 60)}, {"tuesday.ov3", Day(1100, 2200, 90, 300, 80)}});
}

// Letter paper at 300 dpi: X0 240, first line 180, width 2070, C0 757, Cw 155.
constexpr SPageMetrics kLetter{.width = 2550, .dpiX = 300, .dpiY = 300, .lineHeight = 50};

TEST(WeightPlanPrint, ColumnsOfALetterPage) {
  const SPlanColumns c = PlanColumns(kLetter);
  EXPECT_EQ(c.x0, 240);
  EXPECT_EQ(c.y0, 180);
  EXPECT_EQ(c.width, 2070);
  EXPECT_EQ(c.c0, 757);
  EXPECT_EQ(c.cw, 155);
  EXPECT_EQ(c.CellRight(9), 2307);  // X0 + Wd up to the dropped fractions
}

TEST(WeightPlanPrint, OnePageWithHeaderEntriesAndSummary) {
  CRecordingCanvas c(50, 10);
  PrintWeightPlan(c, kLetter, TwoDayPlan());
  // The value column: the long activity text (55 characters, 550 wide) is narrower than
  // C0 + 2 Cw = 1067.
  const int v = 1067;
  using Row = std::tuple<std::string, int, int>;
  const std::vector<Row> expected = {
      {"Velmora - Weight Control Plan", 240, 180},
      {"File name", 240, 280},
      {"monday.ov3", 240, 480},
      {"tuesday.ov3", 240, 530},
      {"Your current weight: ", 240, 730},
      {"180 lbs.", v, 730},
      {"Your activity level [ 1 to 10 ]: ", 240, 780},
      {"5", v, 780},
      {"Calories needed to maintain weight: ", 240, 880},
      {"2520 calories a day.", v, 880},
      {"Average caloric intake from plan: ", 240, 930},
      {"2000 calories a day.", v, 930},
      {"Average fat content of plan: ", 240, 980},
      {"31%.", v, 980},  // 70 g of fat, 630 of the 2000 kcal
      {"With this plan, on average, you will", 240, 1080},
      {"1.1 lbs. per week.", 757, 1155},
      {"LOSE", 240, 1205},
      {"4.9 lbs. per month.", 757, 1205},
      {"14 lbs. per quarter.", 757, 1255},
      {"In other words, you should weigh 171 lbs. in 60 days.", 240, 1330},
  };
  std::vector<Row> left;
  for (const auto& t : c.texts) {
    if (t.align == 'l') left.emplace_back(t.text, t.x, t.y);
  }
  EXPECT_EQ(left, expected);

  // Headings, units and each entry's ten totals, right-aligned in the ten cells.
  auto rightAt = [&](int y) {
    std::vector<std::pair<std::string, int>> row;
    for (const auto& t : c.texts) {
      if (t.align == 'r' && t.y == y) row.emplace_back(t.text, t.x);
    }
    return row;
  };
  const auto names = rightAt(280);
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names[0], (std::pair<std::string, int>{"Weight", 912}));
  EXPECT_EQ(names[3], (std::pair<std::string, int>{"Carbohydrate", 757 + 4 * 155}));
  const auto units = rightAt(330);
  ASSERT_EQ(units.size(), 10u);
  EXPECT_EQ(units[5].first, "(milligram)");
  const auto tuesday = rightAt(530);
  ASSERT_EQ(tuesday.size(), 10u);
  EXPECT_EQ(tuesday[0].first, "1100");
  EXPECT_EQ(tuesday[1].first, "2200");
  EXPECT_EQ(tuesday[4].first, "80");
  EXPECT_EQ(tuesday[9], (std::pair<std::string, int>{"0", 2307}));

  EXPECT_EQ(c.bars, std::vector<int>{230});
  EXPECT_EQ(c.lines, (std::vector<int>{380, 630}));
  EXPECT_EQ(c.Pages(), 1);
}

TEST(WeightPlanPrint, WideFontMovesTheValueColumnAndGainShows) {
  SPlanPrintout p = TwoDayPlan();
  CWeightPlan gaining;
  gaining.AddDay(Day(0, 3000, 0, 0, 0));
  p.projection = gaining.Project(180, 5, 60);
  CRecordingCanvas c(50, 20);  // the activity text is now 1100 wide, not narrower than 1067
  PrintWeightPlan(c, kLetter, p);
  ASSERT_NE(c.Find("180 lbs."), nullptr);
  EXPECT_EQ(c.Find("180 lbs.")->x, 757 + 5 * 155);
  EXPECT_NE(c.Find("GAIN"), nullptr);
  EXPECT_NE(c.Find("In other words, you should weigh 189 lbs. in 60 days."), nullptr);
  // Narrow cells fall back to the short names and units.
  EXPECT_NE(c.Find("Carb."), nullptr);
  EXPECT_EQ(c.Find("Carbohydrate"), nullptr);
  EXPECT_NE(c.Find("(mg)"), nullptr);
}

// For a person in metric units every weight of the summary is in kilograms; the plan
// itself still counts in pounds, and shows a weight of ten or more as its whole part.
TEST(WeightPlanPrint, KilogramsForAMetricPerson) {
  SPlanPrintout p = TwoDayPlan();
  p.metric = true;
  CRecordingCanvas c(50, 10);
  PrintWeightPlan(c, kLetter, p);
  for (const char* text :
       {"81.6 kg", "0.5 kg per week.", "2.2 kg per month.", "6.6 kg per quarter.",
        "In other words, you should weigh 77 kg in 60 days."})
    EXPECT_NE(c.Find(text), nullptr) << text;
  EXPECT_EQ(c.Find("180 lbs."), nullptr);
}

}  // namespace
