#include "base/string_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "res/string_ids.h"

namespace fs = std::filesystem;

namespace {
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

TEST(StringTable, FormatStringFillsPlaceholdersInOnePass) {
  EXPECT_EQ(FormatString(IDS_ASK_TO_SAVE, {"day.ov3"}), "Save Changes to day.ov3?");
  // An argument's own "%1" or "%2" is not filled again.
  EXPECT_EQ(FormatString(IDS_ASK_TO_SAVE, {"a%1b%2"}), "Save Changes to a%1b%2?");
  // A placeholder without its argument stays.
  EXPECT_EQ(FormatString(IDS_ASK_TO_SAVE, {}), "Save Changes to %1?");
  EXPECT_EQ(FormatString(IDS_FILE_NOT_FOUND, {"/x/d.ov3"}),
            "/x/d.ov3\nCannot find this file.\nPlease verify that the correct path and file "
            "name are given.");
}

// Every named string id has a text: a misspelt number in the header or a line lost from
// a table shows up here, not as an empty message box.
TEST(StringTable, EveryNamedIdHasText) {
  const std::string header = ReadText(fs::path(ORVANEL_SOURCE_DIR) / "res" / "string_ids.h");
  const std::regex decl(R"(inline constexpr int (IDS_\w+) = (\d+);)");
  int count = 0;
  for (std::sregex_iterator it(header.begin(), header.end(), decl), end; it != end; ++it) {
    ++count;
    const int id = std::stoi((*it)[2]);
    EXPECT_FALSE(StringOrEmpty(id).empty()) << (*it)[1] << " = " << id;
  }
  EXPECT_GT(count, 50);
}

// The tables are split by area; an id written in two of them would lose one text.
TEST(StringTable, EachIdAppearsOnce) {
  std::map<int, std::string> seen;
  for (const auto& e : fs::directory_iterator(fs::path(ORVANEL_SOURCE_DIR) / "res" / "strings")) {
    std::istringstream in(ReadText(e.path()));
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNo;
      const size_t tab = line.find('\t');
      if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
      const int id = std::stoi(line.substr(0, tab));
      const std::string where = e.path().filename().string() + ":" + std::to_string(lineNo);
      EXPECT_FALSE(id >= kFoodNameStringBase && id < kFoodNameStringBase + kFoodNameStringCount)
          << where << ": " << id << " is a food name";
      auto [it, fresh] = seen.emplace(id, where);
      EXPECT_TRUE(fresh) << id << " at " << where << " and " << it->second;
    }
  }
}
