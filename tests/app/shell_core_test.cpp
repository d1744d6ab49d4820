#include <gtest/gtest.h>

#include "app/command_line.h"
#include "base/profile.h"
#include "base/recent_file_list.h"
#include "base/system_info.h"
#include "res/string_ids.h"

TEST(StartAction, FollowsTheFirstTwoCharacters) {
  const struct {
    const char* line;
    EStartAction want;
  } cases[] = {
      {"", EStartAction::kNewDay},
      {"-e", EStartAction::kNothing},
      {"/e", EStartAction::kNothing},
      {"-E", EStartAction::kNothing},
      {"/Embedding", EStartAction::kNothing},
      {"-x", EStartAction::kOpenFile},
      {"-", EStartAction::kOpenFile},
      {"e", EStartAction::kOpenFile},
      {" -e", EStartAction::kOpenFile},
      {"my day.ov3", EStartAction::kOpenFile},
  };
  for (const auto& c : cases) EXPECT_EQ(StartActionOf(c.line), c.want) << '"' << c.line << '"';
}

TEST(RecentFileList, KeepsFourMostRecentFirstWithoutRepeats) {
  CRecentFileList list;
  for (const char* p : {"/a.ov3", "/b.ov3", "/c.ov3", "/d.ov3", "/e.ov3", "/c.ov3"}) list.Add(p);
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/c.ov3", "/e.ov3", "/d.ov3", "/b.ov3"}));
  list.Remove(1);
  list.Remove(9);
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/c.ov3", "/d.ov3", "/b.ov3"}));
}

TEST(RecentFileList, ProfileKeysFile1ToFile4) {
  CProfile profile(CProfile::DefaultPath());
  CRecentFileList list;
  for (const char* p : {"/w/1.ov3", "/w/2.ov3", "/w/3.ov3"}) list.Add(p);
  list.WriteList(profile);
  EXPECT_EQ(profile.ReadText("recent file list", "FILE1", ""), "/w/3.ov3");
  EXPECT_EQ(profile.ReadText("Recent File List", "File3", ""), "/w/1.ov3");
  EXPECT_EQ(profile.ReadText("Recent File List", "File4", "none"), "none");

  // A list that shrank leaves no stale key to come back at the next start.
  list.Remove(0);
  list.WriteList(profile);
  CRecentFileList again;
  again.ReadList(profile);
  EXPECT_EQ(again.Entries(), (std::vector<std::string>{"/w/2.ov3", "/w/1.ov3"}));
}

TEST(SystemInfo, AboutBoxValueTexts) {
  EXPECT_EQ(KbFreeText(IDS_MEMORY_FREE, 1048576), "1024 KB Free");
  EXPECT_EQ(KbFreeText(IDS_DISK_FREE, 1023), "0 KB Free");
  // More than 4 GB free is shown whole, not wrapped at 32 bits.
  EXPECT_EQ(KbFreeText(IDS_DISK_FREE, 8ULL << 40), "8589934592 KB Free");
  EXPECT_EQ(DiskSpaceText("/no/such/folder/anywhere"), "Unavailable");
  EXPECT_NE(DiskSpaceText(".").find(" KB Free"), std::string::npos);
  EXPECT_EQ(CoprocessorText(), "Present");
  EXPECT_TRUE(AvailableMemoryBytes().has_value());
}
