/*
 * Prints day files to PDF through the command line and inspects the result with the PDF helpers.
 * The tests cover the text of the analysis, the exit status and message of each failure, and the
 * page size and layout for several papers and font sizes. Tests that read a PDF's text or word
 * boxes are skipped where pdftotext is not installed; those about errors run without it.
 */
#include <gtest/gtest.h>

#include "day/day_file.h"
#include "support/pdf_boxes.h"
#include "support/pdf_text.h"
#include "support/temp_dir.h"

namespace {

using namespace orvanel::test;

TEST(CliPrint, WritesTheAnalysisAsAPdf) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  const CDay day = ThreeMealDay();
  ASSERT_EQ(SaveDayFile(TestDir() / "three.ov3", day), EDayFileError::kNone);
  std::string out, err;
  ASSERT_EQ(RunCli("print three.ov3 -o three.pdf", &out, &err), 0) << err;
  EXPECT_EQ(PdfPages(TestDir() / "three.pdf"), 1);
  const std::string text = PdfText(TestDir() / "three.pdf");
  // An empty result means that every heading and total was found in the order given.
  EXPECT_EQ(FirstMissingInOrder(text, AnalysisHeadingsAndTotals(day, "three.ov3")), "") << text;
  EXPECT_NE(text.find("* Food item has more than 30% of its calories from fat."),
            std::string::npos);

  // A higher fat level drops the footnote; the marks follow it.
  ASSERT_EQ(RunCli("print three.ov3 -o high.pdf --fat-level 100", &out, &err), 0) << err;
  // No food can have more than 100% of its calories from fat, so nothing is marked and the
  // footnote has nothing to explain.
  EXPECT_EQ(PdfText(TestDir() / "high.pdf").find("* Food item"), std::string::npos);
}

TEST(CliPrint, ErrorsAndUsage) {
  std::string out, err;
  EXPECT_EQ(RunCli("print missing.ov3 -o x.pdf", &out, &err), 1);
  EXPECT_FALSE(err.empty());
  // A day that cannot be read must not leave a PDF behind.
  EXPECT_FALSE(std::filesystem::exists(TestDir() / "x.pdf"));
  WriteFile("bad.ov3", "not a day file");
  EXPECT_EQ(RunCli("print bad.ov3 -o x.pdf", &out, &err), 1);
  EXPECT_NE(err.find("Unexpected file format."), std::string::npos) << err;
  // Without -o there is no target, which is a mistake of the command line: status 2, not 1.
  EXPECT_EQ(RunCli("print three.ov3", &out, &err), 2);
  // 100 is accepted above, so 101 is the first value past the limit.
  EXPECT_EQ(RunCli("print a.ov3 -o x.pdf --fat-level 101", &out, &err), 2);
}

// Qt's PDF writer keeps quiet about failed writes: the command must not.
TEST(CliPrint, UnwritableTargetsGetTheirMessages) {
  ASSERT_EQ(SaveDayFile(TestDir() / "three.ov3", ThreeMealDay()), EDayFileError::kNone);
  std::string out, err;
  // On Linux, /dev/full fails each write as if the disk were full. Systems without it skip this
  // part.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_EQ(RunCli("print three.ov3 -o /dev/full", &out, &err), 1);
    EXPECT_EQ(err, "orvanel-cli: /dev/full: Destination disk drive is full.\n");
  }
  EXPECT_EQ(RunCli("print three.ov3 -o nowhere/x.pdf", &out, &err), 1);
  EXPECT_EQ(
      err,
      "orvanel-cli: nowhere/x.pdf: Cannot find this file. Please verify that the correct path "
      "and file name are given.\n");
  // An existing file is a valid target and is replaced, while a folder of a similar name is
  // refused.
  WriteFile("old.pdf", "previous");
  std::filesystem::create_directory(TestDir() / "old.pdf.d");
  EXPECT_EQ(RunCli("print three.ov3 -o old.pdf.d", &out, &err), 1);
  EXPECT_EQ(err, "orvanel-cli: old.pdf.d: Invalid filename.\n");
  ASSERT_EQ(RunCli("print three.ov3 -o old.pdf", &out, &err), 0) << err;
  EXPECT_EQ(err, "");
  // The file now begins with the PDF signature, so "previous" was overwritten and not kept or
  // appended to.
  EXPECT_EQ(ReadFile(TestDir() / "old.pdf").rfind("%PDF", 0), 0u);
}

}  // namespace

namespace {

using namespace orvanel::test;

// Paper and orientation as asked, the font size from the command line, and no two words
// of a two-page day touching at any of the sizes.
TEST(CliPrint, PaperOrientationAndFontSize) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  CDay day;
  // Spreads 30 entries over meals 0, 2 and 4, ten each. The food index runs in steps of 23 up to
  // 667, so the foods are all different and stay below 691, where personal foods begin. The grams
  // run from 50 to 253.
  for (int i = 0; i < 30; ++i) {
    day.Meal(i % 3 * 2).Append(
        CFood(static_cast<uint16_t>(i * 23 % 691), static_cast<uint16_t>(50 + i * 7)));
  }
  ASSERT_EQ(SaveDayFile(TestDir() / "two.ov3", day), EDayFileError::kNone);
  std::string out, err;
  // Sizes are in points, 72 to the inch: letter is 8.5 x 11 in, so 612 x 792. Landscape swaps the
  // sides of legal, giving 1008 x 612.
  const struct {
    const char* args;
    const char* size;
  } cases[] = {{"--paper letter", "612 x 792"},
               {"--paper A4", "595 x 842"},
               {"--paper legal --landscape", "1008 x 612"},
               {"--paper letter --font-size 8", "612 x 792"},
               {"--paper letter --font-size 12", "612 x 792"},
               {"--paper letter --font-size 16", "612 x 792"}};
  // Each font-size row must give more pages than the one before, so those rows have to stay in
  // rising order of size.
  int previousPages = 0;
  for (const auto& c : cases) {
    ASSERT_EQ(RunCli(std::string("print two.ov3 -o out.pdf ") + c.args, &out, &err), 0) << err;
    EXPECT_EQ(PdfPageSize(TestDir() / "out.pdf"), c.size) << c.args;
    const auto pages = PdfWordBoxes(TestDir() / "out.pdf");
    const auto faults = LayoutFaults(pages);
    EXPECT_TRUE(faults.empty()) << c.args << "\n" << FaultText(faults);
    // Larger type needs more pages.
    if (std::string(c.args).find("--font-size") != std::string::npos) {
      EXPECT_GT(static_cast<int>(pages.size()), previousPages) << c.args;
      previousPages = static_cast<int>(pages.size());
    }
  }
  EXPECT_EQ(RunCli("print two.ov3 -o out.pdf --paper tabloid", &out, &err), 2);
  EXPECT_EQ(RunCli("print two.ov3 -o out.pdf --font-size 7", &out, &err), 2);
}

}  // namespace
