/*
 * Checks the printed day's layout under different printer fonts and papers, and how the font
 * choice is kept. Each layout case sets a font in the running session, writes a PDF and measures
 * the word boxes in it. The session's font is shared by the tests, so the fixture resets it after
 * each one. Another test asks for page ranges that start or end beyond the last page.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDialog>
#include <QPrinter>
#include <memory>

#include "app/ui/ui_session.h"
#include "base/ui/printout.h"
#include "report/ui/print_day.h"
#include "report/ui/printer_font.h"
#include "support/pdf_boxes.h"
#include "support/printout_pdf.h"
#include "support/temp_dir.h"

namespace {

using namespace orvanel::test;

// Thirty entries in three meals: a page at 8 points, more at larger sizes.
CDay TwoPageDay() {
  CDay day;
  for (int i = 0; i < 30; ++i) {
    // Ten entries each for meals 0, 2 and 4, from 50 to 253 g. The highest food number is 29 x 23
    // = 667, so the remainder changes nothing here.
    day.Meal(i % 3 * 2).Append(
        CFood(static_cast<uint16_t>(i * 23 % 691), static_cast<uint16_t>(50 + i * 7)));
  }
  return day;
}

class PrintLayout : public ::testing::Test {
 protected:
  // The font lives in the session, not in the fixture, and would carry over into the next test.
  void TearDown() override { RunningUiSession().PrinterFont().Reset(); }
  static void UseFont(int points) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSize(points);
    RunningUiSession().PrinterFont().SetChosen(f);
  }
};

// The chosen font's own metrics set lines and columns: at every size and on both papers
// no two words touch and every word is on its page, whose size is the chosen paper's.
TEST_F(PrintLayout, AnalysisKeepsWordsApartAndOnThePageAtEverySize) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  const CDay day = TwoPageDay();
  CNutrients rda;
  // Gives each nutrient but number 0 its own allowance, 117, 134 and so on, so that the % RDA line
  // has figures to work with.
  for (int i = 1; i < kNutrientCount; ++i) rda[i] = 100 + 17 * i;
  for (const SPaper& paper : kTestPapers) {
    for (int points : kTestFontSizes) {
      // Set before the printout is made, so that making and writing it see the same font.
      UseFont(points);
      CDayPrintout printout(RunningUiSession().DayPrintParts(), day, "two.ov3", rda);
      // Paper and size are in the name, so each case keeps its own file.
      const auto pdf = TestDir() / (std::string(paper.name) + std::to_string(points) + ".pdf");
      ASSERT_TRUE(WritePdf(printout, paper.id, pdf));
      EXPECT_EQ(PdfPageSize(pdf), paper.points) << paper.name;
      const auto pages = PdfWordBoxes(pdf);
      ASSERT_FALSE(pages.empty());
      const auto faults = LayoutFaults(pages);
      EXPECT_TRUE(faults.empty()) << paper.name << " " << points << " pt\n" << FaultText(faults);
      const std::string text = PdfText(pdf);
      EXPECT_NE(text.find("% RDA"), std::string::npos) << points;
      // The total printed in the footer must match the pages really in the file.
      EXPECT_NE(text.find("Page 1 of " + std::to_string(pages.size())), std::string::npos);
    }
  }
}

TEST_F(PrintLayout, PageRangePastTheEndPrintsNothing) {
  const CDay day = TwoPageDay();
  CDayPrintout printout(RunningUiSession().DayPrintParts(), day, "two.ov3", std::nullopt);
  const auto pdf = TestDir() / "past.pdf";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  // Nothing lies in this range, and the printer must not even create its file. This has to run
  // first, as the next call does create it.
  EXPECT_EQ(PrintPrintout(&printer, printout, 9, 12), EPrintResult::kPastEnd);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  // A range that starts inside the printout is cut at its last page and still counts as printed.
  EXPECT_EQ(PrintPrintout(&printer, printout, 1, 12), EPrintResult::kPrinted);
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

// The dialog starts on the chosen family, size and weight, and the choice outlives the
// run through the profile.
TEST_F(PrintLayout, FontDialogOpensOnTheChosenFontWhichIsKept) {
  QFont chosen(QStringLiteral("DejaVu Serif"));
  chosen.setPointSize(14);
  chosen.setBold(true);
  RunningUiSession().PrinterFont().SetChosen(chosen);
  RunningUiSession().PrinterFont().Remember();
  std::unique_ptr<QFontDialog> dialog(
      NewPrinterFontDialog(nullptr, RunningUiSession().PrinterFont()));
  const QFont shown = dialog->currentFont();
  EXPECT_EQ(shown.family(), chosen.family());
  EXPECT_EQ(shown.pointSize(), 14);
  EXPECT_EQ(shown.weight(), QFont::Bold);

  // Reset drops the choice in the session but not the one kept by Remember, as after a restart.
  RunningUiSession().PrinterFont().Reset();
  EXPECT_FALSE(RunningUiSession().PrinterFont().Chosen());
  // DialogFont brings the kept font back and makes it the chosen one again, hence the check after
  // it.
  const QFont again = RunningUiSession().PrinterFont().DialogFont();
  EXPECT_TRUE(RunningUiSession().PrinterFont().Chosen());
  EXPECT_EQ(again.family(), chosen.family());
  EXPECT_EQ(again.pointSize(), 14);
  EXPECT_EQ(again.weight(), QFont::Bold);
}

}  // namespace
