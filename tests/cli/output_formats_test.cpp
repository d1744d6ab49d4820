/*
 * Checks what the commands print and what import accepts, by running the command line on small
 * files written into the test folder. Most tests build a day file with import first, then compare
 * the output of show, totals, foods or export with exact text. Two helpers judge the form of the
 * output apart from its content: one walks the bytes as UTF-8, the other hands the text to
 * Python's JSON parser.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

using orvanel::test::RunCli;
using orvanel::test::WriteFile;

namespace {

// Reads the length of each character from its lead byte, then checks the bytes that follow.
// Latin-1 "\xE8me" fails: 0xE8 announces three bytes, but "m" is no continuation byte.
bool ValidUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80             ? 1
                     : (c & 0xE0) == 0xC0 ? 2
                     : (c & 0xF0) == 0xE0 ? 3
                     : (c & 0xF8) == 0xF0 ? 4
                                          : 0;
    // Length 0 is a stray continuation byte or a lead byte of 0xF8 and above. 0xC0 and 0xC1 could
    // only begin an overlong form of an ASCII character. The last test stops a cut-off sequence
    // before the loop below reads past the end.
    if (n == 0 || (n == 2 && c < 0xC2) || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// Python's own parser, the strictest one at hand, reads the whole output or each line.
bool ParsesAsJson(const std::string& text, bool lines) {
  // Overwrites out.json in the test folder, so a test must not keep its own data under that name.
  WriteFile("out.json", text);
  // The code is passed to the shell in double quotes, so the Python strings inside use single
  // ones.
  const std::string code =
      lines ? "import json,sys; [json.loads(l) for l in open('out.json', encoding='utf-8')]"
            : "import json,sys; json.load(open('out.json', encoding='utf-8'))";
  return std::system(("python3 -c \"" + code + "\"").c_str()) == 0;
}

// A personal food named in Latin-1 ("Crème" with an 0xE8 byte) in a day: every output
// format is UTF-8, and JSON parses.
TEST(CliOutput, EveryFormatIsUtf8WithALatin1PersonalFood) {
  // The literal is split after \xEE because a hex escape takes every hex digit that follows, and
  // the "c" of "che" is one.
  WriteFile("mine.txt",
            "\"Cr\xE8me fra\xEE"
            "che\",30,100,1,1,10,30,10,0,30,20\n");
  // 691 is the first personal food, the one line of mine.txt.
  WriteFile("rows.csv", "meal,food,grams\n0,691,30\n1,0,100\n");
  std::string out, err;
  ASSERT_EQ(RunCli("import rows.csv -o caf\xE9.ov3 --userfood mine.txt", &out, &err), 0) << err;
  const std::string kName =
      "Cr\xC3\xA8me fra\xC3\xAE"
      "che";
  for (const char* cmd :
       {"show caf\xE9.ov3 --userfood mine.txt", "foods --personal --userfood mine.txt",
        "foods --search cr --userfood mine.txt", "totals caf\xE9.ov3 --userfood mine.txt"}) {
    for (const char* format : {"text", "csv", "json", "jsonl"}) {
      const std::string args = std::string(cmd) + " --format " + format;
      ASSERT_EQ(RunCli(args, &out, &err), 0) << args << err;
      EXPECT_TRUE(ValidUtf8(out)) << args << "\n" << out;
      // Totals lists day files rather than foods, so there the Latin-1 byte to be converted is in
      // the file name.
      const std::string name = std::string(cmd).rfind("totals", 0) == 0 ? "caf\xC3\xA9.ov3" : kName;
      EXPECT_NE(out.find(name), std::string::npos) << args << "\n" << out;
      if (std::string(format).rfind("json", 0) == 0) {
        EXPECT_TRUE(ParsesAsJson(out, std::string(format) == "jsonl")) << args << "\n" << out;
      }
    }
  }
}

// JSON carries the servings as the exact quotient, not the one-decimal display.
TEST(CliOutput, JsonServingsAreExactAndJsonlHasOneEntryALine) {
  WriteFile("rows.csv", "meal,food,grams\n0,0,100\n0,0,246\n4,100,1\n");
  std::string out, err;
  ASSERT_EQ(RunCli("import rows.csv -o d.ov3", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("show d.ov3 --format json", &out, &err), 0) << err;
  // A serving of food 0 weighs 246 g, so 100 g is 100 / 246 = 0.4065040650406504.
  EXPECT_NE(out.find("\"grams\": 100, \"servings\": 0.4065040650406504,"), std::string::npos)
      << out;
  EXPECT_NE(out.find("\"grams\": 246, \"servings\": 1.0,"), std::string::npos) << out;
  ASSERT_EQ(RunCli("show d.ov3 --format jsonl", &out, &err), 0) << err;
  // rfind with position 0 matches only at the very start, so the output begins with the first
  // entry and no header.
  EXPECT_EQ(
      out.rfind("{\"meal\": 0, \"entry\": 0, \"food\": 0, \"name\": \"Milk, human\", \"serving\": "
                "\"1 cup\", \"grams\": 100, \"servings\": 0.4065040650406504, \"amounts\": {",
                0),
      0u)
      << out;
  // Entry numbers start again at 0 in each meal, so the third row is entry 0 of meal 4.
  EXPECT_NE(out.find("\n{\"meal\": 4, \"entry\": 0, \"food\": 100, "), std::string::npos) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3);
  ASSERT_EQ(RunCli("foods --group 0 --format jsonl", &out, &err), 0) << err;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 7) << "group 0 has seven foods";
  EXPECT_EQ(out.rfind("{\"food\": 0, \"name\": \"Milk, human\"", 0), 0u) << out;
}

// Quoted fields as spreadsheets write them; a broken quote is a wrong row.
TEST(CliImport, ReadsQuotedCsvFields) {
  // Covers quoted and bare fields, blanks around either kind, and CRLF line ends. Export writes
  // the same rows back bare and with LF.
  WriteFile("q.csv", "\"meal\",\"food\",\"grams\"\r\n\"0\",\"1\",\"244\"\r\n 2 ,\"100\" , 256\r\n");
  std::string out, err;
  ASSERT_EQ(RunCli("import q.csv -o d.ov3", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("export d.ov3", &out, &err), 0) << err;
  EXPECT_EQ(out, "meal,food,grams\n0,1,244\n2,100,256\n");
  WriteFile("bad.csv", "meal,food,grams\n\"0,1,244\n0,\"1\"x,244\n0,\"1,2\",3\n");
  EXPECT_EQ(RunCli("import bad.csv -o e.ov3", &out, &err), 1);
  EXPECT_EQ(err,
            "orvanel-cli: bad.csv:2: a row takes 3 fields, one for each column of the header\n"
            "orvanel-cli: bad.csv:3: a row takes 3 fields, one for each column of the header\n"
            "orvanel-cli: bad.csv:4: no food is named \"1,2\"\n");
}

// Every file that fails is named; the average says over how many days it is taken.
TEST(CliTotals, FailedFilesAreListedWithTheirMessage) {
  WriteFile("rows.csv", "meal,food,grams\n2,0,246\n");
  std::string out, err;
  ASSERT_EQ(RunCli("import rows.csv -o a.ov3", &out, &err), 0) << err;
  WriteFile("bad.ov3", "x");
  // The exit status is 1, yet the report is still written with the day that could be read.
  EXPECT_EQ(RunCli("totals a.ov3 bad.ov3 missing.ov3 --format json", &out, &err), 1);
  EXPECT_EQ(err.find("orvanel-cli: bad.ov3: Unexpected file format.\n"), 0u) << err;
  EXPECT_NE(err.find("orvanel-cli: missing.ov3: Cannot find this file."), std::string::npos) << err;
  EXPECT_NE(out.find("\"failed\": [{\"file\": \"bad.ov3\", \"message\": \"Unexpected file "
                     "format.\"}, {\"file\": \"missing.ov3\", \"message\": \"Cannot "
                     "find this file."),
            std::string::npos)
      << out;
  // Only a.ov3 was read, so the average is over one day and not three.
  EXPECT_NE(out.find("\"average_days\": 1, "), std::string::npos) << out;
  EXPECT_TRUE(ParsesAsJson(out, false)) << out;
  EXPECT_EQ(RunCli("totals a.ov3 bad.ov3 --format jsonl", &out, &err), 1);
  EXPECT_TRUE(ParsesAsJson(out, true)) << out;
  EXPECT_NE(out.find("\n{\"file\": \"bad.ov3\", \"message\": "), std::string::npos) << out;
  // A file named twice counts as two days: 492 g over 2 is 246 g.
  EXPECT_EQ(RunCli("totals a.ov3 a.ov3", &out, &err), 0);
  EXPECT_NE(out.find("\nAverage over 2 days: Weight 246 g"), std::string::npos) << out;
}

}  // namespace
