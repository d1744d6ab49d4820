#include "base/profile_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using orvanel::test::ReadFile;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {

TEST(ProfileFolder, IsAFolderOfItsOwnInTheConfigHome) {
  EXPECT_EQ(ProfileFolder(), TestDir() / ".config" / "orvanel");
  EXPECT_EQ(OldProfilePath(), TestDir() / ".config" / "orvanel.ini");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(ProfileFolder(), TestDir() / ".config" / "orvanel");
}

// The old file moves once with every byte, its lock goes, and a profile already in the folder
// is never replaced by an old one.
TEST(ProfileFolder, OldProfileMovesOnceAndNothingIsLost) {
  const fs::path old = OldProfilePath();
  const fs::path now = ProfileFolder() / "orvanel.ini";
  WriteFile(old, "[Caloric Need]\nAge=41\n");
  WriteFile(old.string() + ".lock", "");
  std::string error;
  ASSERT_TRUE(MoveOldProfile(old, now, &error)) << error;
  EXPECT_EQ(ReadFile(now), "[Caloric Need]\nAge=41\n");
  EXPECT_FALSE(fs::exists(old));
  EXPECT_FALSE(fs::exists(old.string() + ".lock"));

  WriteFile(old, "[Caloric Need]\nAge=70\n");
  ASSERT_TRUE(MoveOldProfile(old, now, &error)) << error;
  EXPECT_EQ(ReadFile(now), "[Caloric Need]\nAge=41\n");
  EXPECT_EQ(ReadFile(old), "[Caloric Need]\nAge=70\n");
}

// Nothing to move is no error; a folder that cannot be made is, and the old file stays.
TEST(ProfileFolder, FailureLeavesTheOldFileWhereItWas) {
  std::string error;
  EXPECT_TRUE(MoveOldProfile(OldProfilePath(), ProfileFolder() / "orvanel.ini", &error));
  EXPECT_FALSE(fs::exists(ProfileFolder()));

  const fs::path old = WriteFile(OldProfilePath(), "[BMI]\nHeight=66\n");
  WriteFile(TestDir() / "blocked", "a file where the folder should be");
  EXPECT_FALSE(MoveOldProfile(old, TestDir() / "blocked" / "orvanel.ini", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadFile(old), "[BMI]\nHeight=66\n");
}

}  // namespace
