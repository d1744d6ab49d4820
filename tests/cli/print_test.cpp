#include <gtest/gtest.h>

#include "day/day_file.h"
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
  EXPECT_EQ(FirstMissingInOrder(text, AnalysisHeadingsAndTotals(day, "three.ov3")), "") << text;
  EXPECT_NE(text.find("* Food item has more than 30% of its calories from fat."),
            std::string::npos);

  // A higher fat level drops the footnote; the marks follow it.
  ASSERT_EQ(RunCli("print three.ov3 -o high.pdf --fat-level 100", &out, &err), 0) << err;
  EXPECT_EQ(PdfText(TestDir() / "high.pdf").find("* Food item"), std::string::npos);
}

TEST(CliPrint, ErrorsAndUsage) {
  std::string out, err;
  EXPECT_EQ(RunCli("print missing.ov3 -o x.pdf", &out, &err), 1);
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(std::filesystem::exists(TestDir() / "x.pdf"));
  WriteFile("bad.ov3", "not a day file");
  EXPECT_EQ(RunCli("print bad.ov3 -o x.pdf", &out, &err), 1);
  EXPECT_NE(err.find("Unexpected file format."), std::string::npos) << err;
  EXPECT_EQ(RunCli("print three.ov3", &out, &err), 2);
  EXPECT_EQ(RunCli("print a.ov3 -o x.pdf --fat-level 101", &out, &err), 2);
}

// Qt's PDF writer keeps quiet about failed writes: the command must not.
TEST(CliPrint, UnwritableTargetsGetTheirMessages) {
  ASSERT_EQ(SaveDayFile(TestDir() / "three.ov3", ThreeMealDay()), EDayFileError::kNone);
  std::string out, err;
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_EQ(RunCli("print three.ov3 -o /dev/full", &out, &err), 1);
    EXPECT_EQ(err, "Destination disk drive is full.\n");
  }
  EXPECT_EQ(RunCli("print three.ov3 -o nowhere/x.pdf", &out, &err), 1);
  EXPECT_EQ(err,
            "nowhere/x.pdf\nCannot find this file.\nPlease verify that the correct path and file "
            "name are given.\n");
  WriteFile("old.pdf", "previous");
  std::filesystem::create_directory(TestDir() / "old.pdf.d");
  EXPECT_EQ(RunCli("print three.ov3 -o old.pdf.d", &out, &err), 1);
  EXPECT_EQ(err, "Invalid filename.\n");
  ASSERT_EQ(RunCli("print three.ov3 -o old.pdf", &out, &err), 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_EQ(ReadFile(TestDir() / "old.pdf").rfind("%PDF", 0), 0u);
}

}  // namespace
