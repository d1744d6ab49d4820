/*
 * Exports both dialogs' graphs to PDF and judges the pages by the words that pdftotext finds in
 * them, skipping when that tool is not installed. The nutrient test builds the printout itself and
 * so picks the paper, which lets it check page size and fill as well. The caloric test goes
 * through the dialog's own print command, with the file name answered in advance.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <algorithm>

#include "app/session.h"
#include "base/ui/printout.h"
#include "graph/ui/caloric_analysis_dialog.h"
#include "graph/ui/graph_control.h"
#include "graph/ui/nutrient_graph_dialog.h"
#include "res/control_ids.h"
#include "support/pdf_boxes.h"
#include "support/printout_pdf.h"
#include "support/temp_dir.h"

namespace {

using namespace orvanel::test;

// Derives energy at 4, 4 and 9 calories per gram, so the values agree with each other: 60, 250 and
// 70 g give 240 + 1000 + 630 = 1870.
CNutrients Values(int protein, int carbohydrate, int fat) {
  CNutrients v;
  v[kProtein] = protein;
  v[kCarbohydrate] = carbohydrate;
  v[kTotalFat] = fat;
  v[kEnergy] = 4 * protein + 4 * carbohydrate + 9 * fat;
  return v;
}

// Words of a graph printout: none touch or leave the page, the smallest is readable (at
// least 7 points tall) and together they reach over most of the page.
void ExpectReadableGraphPage(const std::filesystem::path& pdf, const SPaper& paper) {
  EXPECT_EQ(PdfPageSize(pdf), paper.points);
  const auto pages = PdfWordBoxes(pdf);
  // A failed assertion leaves only this helper, and the calling test goes on. It guards the reads
  // of pages[0] below.
  ASSERT_EQ(pages.size(), 1u);
  const auto faults = LayoutFaults(pages);
  EXPECT_TRUE(faults.empty()) << paper.name << "\n" << FaultText(faults);
  // The start values lose to the first word measured. On a page without words bottom - top stays
  // far below zero, so the last check fails.
  double top = 1e9, bottom = 0, smallest = 1e9;
  for (const SPdfWord& w : pages[0].words) {
    smallest = std::min(smallest, w.y1 - w.y0);
    if (w.y0 > 60) top = std::min(top, w.y0);  // below the page header
    bottom = std::max(bottom, w.y1);
  }
  EXPECT_GE(smallest, 7.0) << paper.name;
  EXPECT_GT(bottom - top, pages[0].height / 2) << paper.name;
}

TEST(GraphPrintout, NutrientGraphFillsThePageWithLegendAndDayName) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  CNutrients meals[kMealCount];
  // Every meal gets some energy, from 272 calories at breakfast to 527 for the last, so no slice
  // is empty.
  for (int m = 0; m < kMealCount; ++m) meals[m] = Values(10 + 5 * m, 40 + m, 8 + 3 * m);
  CNutrientGraphDlg dlg(RunningSession().Profile(), nullptr, meals, "monday.ov3");
  // The control belongs to the dialog, which therefore has to outlive the printouts made from it.
  GraphControl* graph = dlg.ControlAs<GraphControl>(IDC_GRAPH);
  for (const SPaper& paper : kTestPapers) {
    CGraphPrintout printout(graph->PrintName(), {graph});
    const auto pdf = TestDir() / ("nutrient-" + std::string(paper.name) + ".pdf");
    ASSERT_TRUE(WritePdf(printout, paper.id, pdf));
    ExpectReadableGraphPage(pdf, paper);
    const std::string text = PdfText(pdf);
    // The texts are searched one after the other, so the day name has to occur twice before the
    // graph's title. An empty result means that none is missing.
    EXPECT_EQ(FirstMissingInOrder(text, {"monday.ov3", "Page 1 of 1", "monday.ov3",
                                         "Energy Percentage from Each Meal"}),
              "")
        << text;
    for (int m = 0; m < kMealCount; ++m)
      EXPECT_NE(text.find(MealTitle(m)), std::string::npos) << MealTitle(m);
  }
}

TEST(GraphPrintout, CaloricAnalysisPrintsBarsAndPieWithTheirLegends) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  CCaloricAnalysisDlg dlg(nullptr, Values(60, 250, 70), "current day");
  dlg.SetPrintName("tuesday.ov3");
  for (const SPaper& paper : kTestPapers) {
    const auto pdf = TestDir() / ("caloric-" + std::string(paper.name) + ".pdf");
    // Supplies the export's file name while it is in scope, so it must exist before PrintGraphs is
    // called.
    const CScopedPdfExportAnswer answer(QString::fromStdString(pdf.string()));
    dlg.PrintGraphs(EPrintWay::kPdf);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // The run's paper, not the test's: only the layout is checked here.
    const std::string text = PdfText(pdf);
    // The first three names label the bars and the next three are the pie's legend, which spells
    // "Carbohydrate" in full.
    EXPECT_EQ(FirstMissingInOrder(text, {"tuesday.ov3", "Nutrients from current day", "Protein",
                                         "Carbo.", "Fat", "Protein", "Carbohydrate", "Fat"}),
              "")
        << text;
    const auto faults = LayoutFaults(PdfWordBoxes(pdf));
    EXPECT_TRUE(faults.empty()) << FaultText(faults);
  }
}

}  // namespace
