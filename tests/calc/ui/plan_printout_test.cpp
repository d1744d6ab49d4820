/*
 * Prints a plan of 71 days to PDF files and checks the layout of what comes out. For each test
 * paper and font size the running session's printer font is set first, then the printout is made
 * with it and written, and the PDF is read back both as word boxes and as text. That font is
 * shared state, so the test resets it at the end.
 */
#include "support/plan_printout.h"

#include <gtest/gtest.h>

#include <QFont>
#include <string>

#include "app/ui/ui_session.h"
#include "calc/ui/weight_plan_printer.h"
#include "report/ui/printer_font.h"
#include "support/pdf_boxes.h"
#include "support/printout_pdf.h"
#include "support/temp_dir.h"

namespace {

using namespace orvanel::test;

// A plan of 71 days, one name per day.
SPlanPrintout SeventyOneDays() {
  std::vector<SPlanPrintout::SEntry> days;
  for (int d = 1; d <= 71; ++d) {
    CNutrients n;
    n[kWeight] = 900 + d;
    n[kEnergy] = 1800 + 4 * d;
    n[kProtein] = 80;
    n[kCarbohydrate] = 250;
    n[kTotalFat] = 60 + d % 9;
    n[kSodium] = 2300 + d;
    // Adding 100 and dropping the first digit pads the number to two places: 7 becomes 107, then
    // "07".
    days.push_back({"day" + std::to_string(100 + d).substr(1) + ".ov3", n});
  }
  return PlanPrintoutOf(std::move(days));
}

// Every entry once, on as many pages as it takes, each page under the heading, and the
// summary after the last entry, ending the last page; no words touch or leave the page at
// any size or paper.
TEST(PlanPrintout, SeventyOneDaysRunOverPagesAndEndWithTheSummary) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  for (const SPaper& paper : kTestPapers) {
    for (int points : kTestFontSizes) {
      QFont f(QStringLiteral("DejaVu Serif"));
      f.setPointSize(points);
      RunningUiSession().PrinterFont().SetChosen(f);
      CPlanPrintout printout(RunningUiSession().PrinterFont(), SeventyOneDays());
      const auto pdf =
          TestDir() / ("plan" + std::string(paper.name) + std::to_string(points) + ".pdf");
      ASSERT_TRUE(WritePdf(printout, paper.id, pdf));
      EXPECT_EQ(PdfPageSize(pdf), paper.points);
      const auto pages = PdfWordBoxes(pdf);
      const auto faults = LayoutFaults(pages);
      EXPECT_TRUE(faults.empty()) << paper.name << " " << points << " pt: " << FaultText(faults);
      EXPECT_GT(pages.size(), 1u) << points;

      const std::string text = PdfText(pdf);
      for (int d = 1; d <= 71; ++d) {
        const std::string name = "day" + std::to_string(100 + d).substr(1) + ".ov3";
        // The first and the last match at the same place mean there is no second copy. Two misses
        // would be equal too, so the next line rules them out.
        EXPECT_EQ(text.find(name), text.rfind(name)) << name;
        EXPECT_NE(text.find(name), std::string::npos) << name;
      }
      const int n = static_cast<int>(pages.size());
      for (int page = 1; page <= n; ++page) {
        EXPECT_NE(PdfText(pdf, page, page).find("Weight Control Plan"), std::string::npos);
      }
      const std::string last = PdfText(pdf, n, n);
      EXPECT_NE(last.find("In other words, you should weigh"), std::string::npos) << points;
      EXPECT_GT(text.find("Your current weight"), text.find("day71.ov3")) << points;
    }
  }
  RunningUiSession().PrinterFont().Reset();
}

}  // namespace
