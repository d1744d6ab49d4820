/*
 * Prints days to PDF files and reads the text back to check headings, page ranges and page
 * numbers. Other tests cancel a print or an export part way and look at what is left on disk, or
 * count the bytes written for one file. The last two cover the printer font: the message shown
 * without a printer, and the dialog's hidden effect boxes. Scoped helper objects stand in for the
 * user's answers to dialogs and hold only until their block ends. Tests that need the PDF's text
 * are skipped where pdftotext is missing.
 */
#include "report/ui/print_day.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "app/ui/ui_session.h"
#include "base/ui/message_box.h"
#include "base/ui/printout.h"
#include "report/ui/printer_font.h"
#include "support/pdf_text.h"
#include "support/temp_dir.h"

namespace {

using namespace orvanel::test;

// A Letter page at 300 dpi as Print to File makes it.
void ToPdf(QPrinter* printer, const std::filesystem::path& pdf) {
  // Paper and resolution are set here so that page breaks do not hang on the machine's default
  // printer.
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(pdf.string()));
  printer->setResolution(300);
  printer->setPageSize(QPageSize(QPageSize::Letter));
}

// Deals 300 entries in turn to meals 0, 2 and 4, a hundred each. Food numbers wrap at 691: entry
// 100 goes to meal 2 as food 700 % 691 = 9, with 120 g. No food comes up twice, since 7 and 691
// share no factor.
CDay LongDay() {
  CDay day;
  for (int i = 0; i < 300; ++i)
    day.Meal(i % 3 * 2).Append(
        CFood(static_cast<uint16_t>(i * 7 % 691), static_cast<uint16_t>(20 + i)));
  return day;
}

TEST(PrintDay, PdfHoldsEveryHeadingAndTotalInOrder) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  const CDay day = ThreeMealDay();
  const auto pdf = TestDir() / "three.pdf";
  QPrinter printer(QPrinter::HighResolution);
  ToPdf(&printer, pdf);
  ASSERT_TRUE(PrintDayTo(&printer, RunningUiSession().DayPrintParts(), day, "three.ov3"));
  EXPECT_EQ(PdfPages(pdf), 1);
  const std::string text = PdfText(pdf);
  // The helper returns the first text it cannot find in order, so an empty result means that all
  // were found.
  EXPECT_EQ(FirstMissingInOrder(text, AnalysisHeadingsAndTotals(day, "three.ov3")), "") << text;
  EXPECT_NE(text.find("* Food item has more than 30% of its calories from fat."),
            std::string::npos);
  EXPECT_NE(text.find("Milk, human[1 cup x 1.0]"), std::string::npos);
}

TEST(PrintDay, PageRangePrintsThosePagesAsTheyAreInTheWholePrintout) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  const CDay day = LongDay();
  const auto all = TestDir() / "all.pdf";
  const auto second = TestDir() / "second.pdf";
  {
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(&printer, all);
    ASSERT_TRUE(PrintDayTo(&printer, RunningUiSession().DayPrintParts(), day, "long.ov3"));
  }
  {
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(&printer, second);
    ASSERT_TRUE(PrintDayTo(&printer, RunningUiSession().DayPrintParts(), day, "long.ov3", 2, 2));
  }
  const int pages = PdfPages(all);
  // Makes page 2 an inner page, with others before and after it.
  ASSERT_GT(pages, 3);
  EXPECT_EQ(PdfPages(second), 1);
  // The footer is part of this text, so a page printed alone still gives its number and the count
  // of the whole printout.
  EXPECT_EQ(PdfText(second), PdfText(all, 2, 2));
  // Every page repeats the header and names its place; a meal title appears once as
  // such and on each later page of its meal with "(continued)".
  const std::string text = PdfText(all);
  EXPECT_EQ(FirstMissingInOrder(text, AnalysisHeadingsAndTotals(day, "long.ov3")), "");
  auto count = [](const std::string& in, const std::string& what) {
    int n = 0;
    for (size_t p = in.find(what); p != std::string::npos; p = in.find(what, p + 1)) ++n;
    return n;
  };
  for (const std::string title : {"BREAKFAST", "LUNCH", "DINNER"}) {
    // A continued title contains the plain one, so the plain search finds both. With three hits of
    // which two are continued, one true title is left.
    EXPECT_EQ(count(text, title) - count(text, title + " (continued)"), 1) << title;
  }
  EXPECT_GT(count(text, "(continued)"), 0);
  for (int page = 1; page <= pages; ++page) {
    const std::string one = PdfText(all, page, page);
    // Position 0: the file name is the first text on the page.
    EXPECT_EQ(one.find("long.ov3 "), 0u) << page;
    EXPECT_NE(one.find("Page " + std::to_string(page) + " of " + std::to_string(pages)),
              std::string::npos)
        << page;
    if (page > 1) {
      EXPECT_NE(one.find("(continued)"), std::string::npos) << page;
    }
  }
  size_t headers = 0;
  // The report draws this title with two spaces between its words, but the extracted text is
  // searched with one.
  for (size_t p = text.find("NUTRITIONAL ANALYSIS"); p != std::string::npos;
       p = text.find("NUTRITIONAL ANALYSIS", p + 1))
    ++headers;
  EXPECT_EQ(static_cast<int>(headers), pages);
}

// A long printout goes page by page; Cancel stops it, and then neither an export nor a
// print to a file leaves a file behind, and an earlier file keeps its bytes.
TEST(PrintDay, CancelledPrintOrExportLeavesNoFile) {
  const CDay day = LongDay();
  // No daily allowances are given, so the printout is made without them.
  CDayPrintout printout(RunningUiSession().DayPrintParts(), day, "long.ov3", std::nullopt);
  {
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(&printer, TestDir() / "stopped.pdf");
    std::vector<int> steps;
    // Called with the number of pages done so far, first with 0 before any page. It returns false
    // at 2, so two pages are printed and the third is not.
    const auto stopAtTwo = [&](int done, int count) {
      steps.push_back(done);
      EXPECT_GE(count, 3);
      return done < 2;
    };
    // The zeros set no page range: the whole printout is asked for.
    EXPECT_EQ(PrintPrintout(&printer, printout, 0, 0, stopAtTwo), EPrintResult::kCancelled);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
  }

  const auto earlier = WriteFile("earlier.pdf", "an earlier file");
  const auto fresh = TestDir() / "fresh.pdf";
  // A default-made directory iterator is the end, so this counts the entries. It is taken after
  // earlier.pdf is written, so that file is included.
  const auto filesBefore = std::distance(std::filesystem::directory_iterator(TestDir()), {});
  {
    // Cancels both jobs below after a page. The other two helpers supply the file names that the
    // dialogs would ask for.
    const CScopedPrintCancel cancel(1);
    const CScopedPdfExportAnswer answer(QString::fromStdString(earlier.string()));
    ExportPrintoutPdf(nullptr, printout);
    const CScopedPrintToPdf print(QString::fromStdString(fresh.string()));
    PrintWithDialog(nullptr, printout);
  }
  EXPECT_EQ(ReadFile(earlier), "an earlier file");
  EXPECT_FALSE(std::filesystem::exists(fresh));
  // An unchanged count also rules out a partial file left under some other name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TestDir()), {}), filesBefore);

  // Not cancelled, the same export writes every page.
  const CScopedPdfExportAnswer answer(QString::fromStdString(fresh.string()));
  // The cancelling helper went out of scope with the block above, so this export runs to its end.
  ExportPrintoutPdf(nullptr, printout);
  ASSERT_TRUE(std::filesystem::exists(fresh));
  // Only the page count needs pdftotext; the rest of the test runs without it.
  if (HasPdfToText()) EXPECT_GE(PdfPages(fresh), 3);
}

// What this process has handed to write() so far, to any file.
double WrittenByThisProcess() {
  // Linux keeps these counters as pairs of a name and a number; wchar is the total of bytes passed
  // to write calls. The result is -1 where the file or the name is missing, which the caller
  // checks.
  std::ifstream io("/proc/self/io");
  std::string key;
  double value = 0;
  while (io >> key >> value)
    if (key == "wchar:") return value;
  return -1;
}

// A PDF is written once, into its place: the bytes written are the file's, not a scratch
// copy's and then the file's again.
TEST(PrintDay, PdfIsWrittenOnce) {
  const CDay day = LongDay();
  CDayPrintout printout(RunningUiSession().DayPrintParts(), day, "long.ov3", std::nullopt);
  const auto pdf = TestDir() / "once.pdf";
  const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
  const double before = WrittenByThisProcess();
  ASSERT_GE(before, 0) << "no /proc/self/io";
  ASSERT_EQ(SavePrintoutPdf(printout, layout, QString::fromStdString(pdf.string())).err, 0);
  // The counter covers the whole process, so only the difference belongs to the export.
  const double written = WrittenByThisProcess() - before;
  const auto size = static_cast<double>(std::filesystem::file_size(pdf));
  // The file has to be large enough for stray small writes to stay within the margin below.
  EXPECT_GT(size, 10000);
  EXPECT_GE(written, size);
  // Leaves 5 % for other output. A file of 100,000 bytes may cost 105,000, while writing it twice
  // would cost 200,000.
  EXPECT_LE(written, size * 1.05);
}

TEST(PrintDay, ChoosingTheFontWithoutAPrinterSaysSo) {
  // With a default printer the font could be chosen and no message would come.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer exists";
  QStringList messages;
  {
    // Collects each message and answers OK, so no box waits for a user.
    const CScopedMessageAnswers answers([&](const QString& text, EMessageButtons, EMessageIcon) {
      messages << text;
      return EMessageAnswer::kOk;
    });
    ChoosePrinterFont(nullptr, RunningUiSession().PrinterFont());
  }
  EXPECT_EQ(messages, QStringList{"Cannot get printer device defaults."});
}

TEST(PrintDay, FontDialogOffersNoEffects) {
  std::unique_ptr<QFontDialog> dialog(
      NewPrinterFontDialog(nullptr, RunningUiSession().PrinterFont()));
  // Widgets count as visible only once their window is shown; without this the count of 0 would
  // prove nothing.
  dialog->show();
  int shownBoxes = 0;
  for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) shownBoxes += box->isVisible();
  EXPECT_EQ(shownBoxes, 0);
  // The boxes must still exist, or the check above would pass with nothing to hide.
  EXPECT_GT(dialog->findChildren<QCheckBox*>().size(), 0)
      << "Qt's effects are gone: check the hiding";
}

}  // namespace
