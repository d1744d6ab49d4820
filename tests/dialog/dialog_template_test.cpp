/*
 * Feeds tab-separated dialog layouts to ParseDialogTemplate and checks the structure or the error
 * that comes out. The first line gives caption, font and size, and later rows become controls in
 * file order. A refused text yields no template and a message saying where it failed. The last
 * test puts the layout files of the source tree through the same parser.
 */
#include "dialog/dialog_template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

TEST(DialogTemplate, ParsesHeaderControlsEscapesAndFlags) {
  // CRLF and LF line ends are mixed on purpose, with a blank line among the rows. A leading #
  // drops the whole row, so four controls remain. The last row ends in a tab, which makes an empty
  // eighth column that must read as no flags.
  const std::string text =
      "# 101 Desirable weight (CDesirableWeightDlg)\r\n"
      "DIALOG\tNORMAL WEIGHT\tSystem\t8\t150\t127\r\n"
      "\r\n"
      "label\t-1\tYour Height ( without shoes ):\t14\t10\t97\t8\n"
      "#label\t99\tcommented out\t0\t0\t1\t1\n"
      "# the sex\n"
      "radio\t162\t&Male\t48\t38\t27\t10\tgroup\n"
      "label\t167\tline one\\nline two \\\\ \\t.\t14\t87\t117\t8\tright, multiline\n"
      "defbutton\t1\tOK\t50\t103\t50\t14\t\n";
  std::string error;
  const auto t = ParseDialogTemplate(text, &error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->caption, "NORMAL WEIGHT");
  EXPECT_EQ(t->fontFamily, "System");
  EXPECT_EQ(t->pointSize, 8);
  EXPECT_EQ(t->width, 150);
  EXPECT_EQ(t->height, 127);
  ASSERT_EQ(t->controls.size(), 4u);
  const SDialogControl& radio = t->controls[1];
  EXPECT_EQ(radio.kind, EDialogControlKind::kRadio);
  EXPECT_EQ(radio.id, 162);
  EXPECT_EQ(radio.text, "&Male");
  EXPECT_EQ(radio.x, 48);
  EXPECT_EQ(radio.y, 38);
  EXPECT_EQ(radio.w, 27);
  EXPECT_EQ(radio.h, 10);
  EXPECT_EQ(radio.flags, kFlagGroup);
  EXPECT_EQ(t->controls[2].text, "line one\nline two \\ \t.");
  EXPECT_EQ(t->controls[2].flags, kFlagRight | kFlagMultiline);
  EXPECT_EQ(t->controls[3].kind, EDialogControlKind::kDefButton);
  EXPECT_EQ(t->controls[3].flags, 0u);
  // Find hands back the address of the element inside controls, not a copy.
  EXPECT_EQ(t->Find(1), &t->controls[3]);
  EXPECT_EQ(t->Find(99), nullptr);
}

TEST(DialogTemplate, RejectsMalformedLinesSayingWhere) {
  const std::string header = "DIALOG\tT\tSystem\t8\t100\t50\n";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "no DIALOG line"},
      {"label\t1\tx\t0\t0\t1\t1\n", "line 1: the first line must be DIALOG"},
      {"DIALOG\tT\tSystem\t8\t100\n", "line 1: DIALOG needs"},
      {"DIALOG\tT\tSystem\tbig\t100\t50\n", "line 1: bad point size"},
      {"DIALOG\tT\tSystem\t8\t0\t50\n", "line 1: bad dialog size"},
      {header + "slider\t1\tx\t0\t0\t1\t1\n", "line 2: unknown kind \"slider\""},
      {header + "label\tone\tx\t0\t0\t1\t1\n", "line 2: bad id"},
      {header + "label\t1\tx\t0\t0\t1\n", "line 2: a control needs 7 or 8 columns"},
      {header + "label\t1\tx\t0\t0\t1x\t1\n", "line 2: bad place or size"},
      {header + "label\t1\tx\t0\t0\t-1\t1\n", "line 2: negative size"},
      {header + "label\t1\tx\t0\t0\t1\t1\tgroup,bold\n", "line 2: unknown flag \"bold\""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseDialogTemplate(c.text, &error)) << c.text;
    // rfind from position 0 can match only at the start, so c.error is a required prefix and the
    // message may go on after it.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
  }
}

// Each layout opens with the line that names its dialog, "# <number> <name>", and parses.
TEST(DialogTemplate, EveryLayoutBeginsWithTheLineNamingItsDialog) {
  const std::regex heading(R"(# (\d+) \S.*)");
  int layouts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(ORVANEL_SOURCE_DIR) / "res" / "dialogs")) {
    if (entry.path().extension() != ".tsv") continue;
    ++layouts;
    const std::string file = entry.path().filename().string();
    // Binary mode keeps any CR, so the parser gets the file's exact bytes on every platform.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Without a newline, find gives npos and substr takes the whole text.
    std::string first = text.str().substr(0, text.str().find('\n'));
    if (!first.empty() && first.back() == '\r') first.pop_back();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(first, m, heading)) << file << ": " << first;
    // The heading's number must also be the file name: "# 101 ..." belongs in 101.tsv.
    EXPECT_EQ(m[1].str() + ".tsv", file) << first;
    std::string error;
    EXPECT_TRUE(ParseDialogTemplate(text.str(), &error)) << file << ": " << error;
  }
  // An empty folder would pass the loop without checking anything.
  EXPECT_GE(layouts, 10);
}
