#include "base/command_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "res/command_ids.h"

namespace {

TEST(CommandNames, ResolveToTheirConstants) {
  EXPECT_EQ(CommandIdOfName("ID_FILE_NEW"), ID_FILE_NEW);
  EXPECT_EQ(CommandIdOfName("ID_EDIT_REDO"), ID_EDIT_REDO);
  EXPECT_EQ(CommandIdOfName("IDR_VEKTYPE"), IDR_VEKTYPE);
  EXPECT_EQ(CommandIdOfName("ID_FIND_NUTRIENT_LAST"), ID_FIND_NUTRIENT_LAST);
  EXPECT_EQ(CommandIdOfName("ID_FILE_NEW "), std::nullopt);
  EXPECT_EQ(CommandIdOfName("57600"), std::nullopt);
  EXPECT_EQ(CommandIdOfName(""), std::nullopt);
}

// The table is made from the header's lines of one form: a constant written another way
// would be missing from it, and the menus could not name it.
TEST(CommandNames, HoldEveryConstantOfTheHeader) {
  std::ifstream header(ORVANEL_SOURCE_DIR "/res/command_ids.h");
  ASSERT_TRUE(header);
  const std::regex constant(R"(constexpr\s+int\s+(\w+)\s*=)");
  size_t count = 0;
  for (std::string line; std::getline(header, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, constant)) continue;
    ++count;
    EXPECT_TRUE(CommandIdOfName(m[1].str()).has_value()) << line;
  }
  EXPECT_EQ(CommandNames().size(), count);
  EXPECT_GT(count, 50u);
}

}  // namespace
