/*
 * Tests the parts of the application shell that work without a window: reading the command line,
 * passing file paths to a running copy, the recent file list and the system texts of the about
 * box. Expected values are written out, except where they depend on the machine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/hand_over.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/recent_file_list.h"
#include "base/system_info.h"
#include "res/string_ids.h"

// Only the exact switches are switches; every other argument is a day file.
TEST(StartAction, ExactSwitchesAndEveryFile) {
  using Args = std::vector<std::string>;
  // Each row gives the arguments, the action and the files to open. No arguments start a new day,
  // while a lone switch or an empty argument starts nothing. A file outweighs a switch beside it,
  // and near misses such as "-x" or " -e" count as files.
  const struct {
    Args args;
    EStartAction want;
    Args files;
  } cases[] = {
      {{}, EStartAction::kNewDay, {}},
      {{"-e"}, EStartAction::kNothing, {}},
      {{"/e"}, EStartAction::kNothing, {}},
      {{"-E"}, EStartAction::kNothing, {}},
      {{"/E", "-e"}, EStartAction::kNothing, {}},
      {{""}, EStartAction::kNothing, {}},
      {{"/etc/day.ov3"}, EStartAction::kOpenFiles, {"/etc/day.ov3"}},
      {{"/exports/a.ov3", "-e"}, EStartAction::kOpenFiles, {"/exports/a.ov3"}},
      {{"-embedding"}, EStartAction::kOpenFiles, {"-embedding"}},
      {{"-x"}, EStartAction::kOpenFiles, {"-x"}},
      {{"e"}, EStartAction::kOpenFiles, {"e"}},
      {{" -e"}, EStartAction::kOpenFiles, {" -e"}},
      {{"my day.ov3"}, EStartAction::kOpenFiles, {"my day.ov3"}},
      {{"a.ov3", "b.ov3"}, EStartAction::kOpenFiles, {"a.ov3", "b.ov3"}},
      {{"caf\xE9.ov3"}, EStartAction::kOpenFiles, {"caf\xE9.ov3"}},
      // The personal food option and its value are no day.
      {{"--userfood", "/sync/food.txt"}, EStartAction::kNewDay, {}},
      {{"--userfood=/sync/food.txt", "a.ov3"}, EStartAction::kOpenFiles, {"a.ov3"}},
      {{"a.ov3", "--userfood", "b.txt", "-e"}, EStartAction::kOpenFiles, {"a.ov3"}},
  };
  for (const auto& c : cases) {
    // Printed with a failure, as all rows share the same two checks.
    const std::string shown = ::testing::PrintToString(c.args);
    EXPECT_EQ(StartActionOf(c.args), c.want) << shown;
    EXPECT_EQ(StartFilesOf(c.args), c.files) << shown;
  }
}

TEST(StartAction, PersonalFoodFileFromTheCommandLineElseTheProfile) {
  using Args = std::vector<std::string>;
  // The command line comes before the profile, and the profile before the default name. Of two
  // options the last one counts, in either spelling, so "/b.txt" wins.
  EXPECT_EQ(PersonalFoodFileOf({}, ""), "userfood.txt");
  EXPECT_EQ(PersonalFoodFileOf({}, "/sync/food.txt"), "/sync/food.txt");
  EXPECT_EQ(PersonalFoodFileOf(Args{"--userfood", "/a.txt"}, "/sync/food.txt"), "/a.txt");
  EXPECT_EQ(PersonalFoodFileOf(Args{"--userfood=/a.txt", "--userfood", "/b.txt"}, ""), "/b.txt");
  // A last option without its value names nothing.
  EXPECT_EQ(UserFoodOf(Args{"a.ov3", "--userfood"}), "");
}

// The running copy reads requests as the socket delivers them: in one piece, split
// anywhere (inside an escape too), several in one read.
TEST(HandOver, DecodesEveryByteSplitting) {
  // The paths hold what the encoding could trip over: a space, a backslash, a line break and a
  // byte above 127.
  const std::vector<std::string> paths = {"/days/fri day.ov3", "/a\\b\nc.ov3",
                                          std::string("/caf\xE9.ov3"), "/x.ov3"};
  const std::string bytes = EncodeHandOver(paths);
  // A newline ends each path, so one inside a path is written as a backslash and n, and a
  // backslash is doubled to keep the two apart.
  EXPECT_EQ(EncodeHandOver({"a\\b\nc"}), "a\\\\b\\nc\n");
  // Piece sizes run from single bytes to the whole text, each with a new decoder so nothing
  // carries over.
  for (size_t piece = 1; piece <= bytes.size(); ++piece) {
    CHandOverDecoder decoder;
    std::vector<std::string> got;
    for (size_t at = 0; at < bytes.size(); at += piece) {
      // The last piece may be shorter than the others; paths gather in got over all the calls.
      ASSERT_TRUE(decoder.Feed(bytes.data() + at, std::min(piece, bytes.size() - at), &got));
    }
    EXPECT_EQ(got, paths) << "pieces of " << piece;
  }
  CHandOverDecoder partial;
  std::vector<std::string> got;
  EXPECT_TRUE(partial.Feed("/no/end", 7, &got));
  EXPECT_TRUE(got.empty()) << "a line without its end is no request yet";
  // The first newline completes the path kept from the call before; the other two end empty lines.
  EXPECT_TRUE(partial.Feed("\n\n\n", 3, &got));
  EXPECT_EQ(got, std::vector<std::string>{"/no/end"}) << "empty lines ask nothing";
}

TEST(HandOver, AnOversizeLineBreaksTheConnection) {
  CHandOverDecoder decoder;
  std::vector<std::string> got;
  // A line of exactly kMaxLine bytes is still accepted; the two bytes that follow take it over.
  const std::string big(CHandOverDecoder::kMaxLine, 'x');
  EXPECT_TRUE(decoder.Feed(big.data(), big.size(), &got));
  // The complete request after the long line is not delivered either, and later calls keep
  // failing.
  EXPECT_FALSE(decoder.Feed("yy\n/a.ov3\n", 10, &got));
  EXPECT_FALSE(decoder.Feed("/b.ov3\n", 7, &got)) << "for good";
  EXPECT_TRUE(got.empty());
}

TEST(RecentFileList, KeepsFourMostRecentFirstWithoutRepeats) {
  CRecentFileList list;
  // The fifth path pushes out "/a.ov3", leaving e, d, c, b; adding "/c.ov3" again moves it to the
  // front instead of repeating it.
  for (const char* p : {"/a.ov3", "/b.ov3", "/c.ov3", "/d.ov3", "/e.ov3", "/c.ov3"}) list.Add(p);
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/c.ov3", "/e.ov3", "/d.ov3", "/b.ov3"}));
  list.Remove(1);
  // A position past the end changes nothing.
  list.Remove(9);
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/c.ov3", "/d.ov3", "/b.ov3"}));
}

TEST(RecentFileList, ProfileKeysFile1ToFile4) {
  CProfile profile(CProfile::DefaultPath());
  CRecentFileList list;
  for (const char* p : {"/w/1.ov3", "/w/2.ov3", "/w/3.ov3"}) list.Add(p);
  list.WriteList(profile);
  // Key 0 holds the newest path, so the first one added is at key 2; key 3 was not written and
  // gives the default.
  EXPECT_EQ(ReadProfileText(RecentFileKey(0), profile), "/w/3.ov3");
  EXPECT_EQ(ReadProfileText(RecentFileKey(2), profile), "/w/1.ov3");
  EXPECT_EQ(ReadProfileText(RecentFileKey(3), "none", profile), "none");

  // A list that shrank leaves no stale key to come back at the next start.
  list.Remove(0);
  list.WriteList(profile);
  CRecentFileList again;
  again.ReadList(profile);
  EXPECT_EQ(again.Entries(), (std::vector<std::string>{"/w/2.ov3", "/w/1.ov3"}));
}

TEST(SystemInfo, AboutBoxValueTexts) {
  // Bytes are divided by 1024 and rounded down, so 1023 bytes show as 0. The 8ULL << 40 case is 2
  // to the 43rd bytes, or 2 to the 33rd KB, which needs more than 32 bits.
  EXPECT_EQ(KbFreeText(IDS_MEMORY_FREE, 1048576), "1024 KB Free");
  EXPECT_EQ(KbFreeText(IDS_DISK_FREE, 1023), "0 KB Free");
  // More than 4 GB free is shown whole, not wrapped at 32 bits.
  EXPECT_EQ(KbFreeText(IDS_DISK_FREE, 8ULL << 40), "8589934592 KB Free");
  EXPECT_EQ(DiskSpaceText("/no/such/folder/anywhere"), "Unavailable");
  // The free space differs between machines, so only the ending is checked.
  EXPECT_NE(DiskSpaceText(".").find(" KB Free"), std::string::npos);
  EXPECT_EQ(CoprocessorText(), "Present");
  EXPECT_TRUE(AvailableMemoryBytes().has_value());
}
