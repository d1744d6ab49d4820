/*
 * Checks that edits of one day file happen one at a time, within a process and between processes.
 * CDayFileLock locks a hidden file beside the day, follows symbolic links to find it, and lets go
 * at the end of its scope. EditDayFile loads the day, lets a callback change it and writes it back
 * if the callback returns true. Its result tells whether it wrote and whether an error came from
 * saving.
 */
#include "day/day_file_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using orvanel::test::ReadFile;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {

CDay DayOf(int entries) {
  CDay day;
  for (int i = 0; i < entries; ++i) day.Meal(i % kMealCount).Append(CFood(1, 10));
  return day;
}

}  // namespace

// flock locks belong to an open file, so a second lock in one process waits as another
// process would.
TEST(DayFileLock, OneHolderAtATimeAndLinksShareIt) {
  const fs::path day = TestDir() / "day.ov3";
  // The day itself is never created here, so the link must lead to the right lock even while its
  // target is missing.
  fs::create_symlink(day, TestDir() / "link.ov3");
  {
    CDayFileLock first(day);
    ASSERT_TRUE(first.Held());
    for (const fs::path& other : {day, TestDir() / "link.ov3"}) {
      // The first lock is still held, so this one gives up after its short wait, whether it comes
      // by the day's own name or by the link.
      CDayFileLock second(other, 50);
      EXPECT_FALSE(second.Held()) << other;
      EXPECT_EQ(second.Error(), EDayFileError::kAccessDenied);
    }
  }
  CDayFileLock again(TestDir() / "link.ov3", 0);
  EXPECT_TRUE(again.Held());
  const fs::path lock = CDayFileLock::LockPathOf(day);
  EXPECT_EQ(lock, TestDir() / ".day.ov3.lock");
  struct stat st {};
  ASSERT_EQ(::stat(lock.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "whatever the umask";
  EXPECT_FALSE(CDayFileLock(TestDir() / "nowhere" / "day.ov3").Held());
}

TEST(DayFileLock, EditReadsChangesAndWritesUnderTheLock) {
  const fs::path p = TestDir() / "day.ov3";
  auto addOne = [](CDay& d) {
    d.Meal(2).Append(CFood(7, 70));
    return true;
  };
  EXPECT_EQ(EditDayFile(p, EMissingDay::kError, addOne).error, EDayFileError::kNotFound);
  EXPECT_FALSE(fs::exists(p));
  const SDayEditResult made = EditDayFile(p, EMissingDay::kEmpty, addOne);
  EXPECT_TRUE(made.Ok() && made.written);
  EXPECT_TRUE(EditDayFile(p, EMissingDay::kError, addOne).Ok());
  CDay read;
  ASSERT_EQ(LoadDayFile(p, &read), EDayFileError::kNone);
  EXPECT_EQ(read.Meal(2).Count(), 2u);

  const std::string before = ReadFile(p);
  // Returning false means that nothing is to be saved: the edit succeeds without a write.
  const SDayEditResult refused = EditDayFile(p, EMissingDay::kError, [](CDay&) { return false; });
  EXPECT_TRUE(refused.Ok());
  EXPECT_FALSE(refused.written);
  EXPECT_EQ(ReadFile(p), before);

  WriteFile("bad.ov3", "damaged");
  // kEmpty stands in for a missing day only. A damaged one is still an error and keeps its bytes.
  const SDayEditResult bad = EditDayFile(TestDir() / "bad.ov3", EMissingDay::kEmpty, addOne);
  EXPECT_EQ(bad.error, EDayFileError::kFormat);
  EXPECT_FALSE(bad.saving);
  EXPECT_EQ(ReadFile(TestDir() / "bad.ov3"), "damaged");
  const SDayEditResult replaced = EditDayFile(
      TestDir() / "bad.ov3", EMissingDay::kError,
      [](CDay& d) {
        d = DayOf(3);
        return true;
      },
      EDayStart::kEmpty);
  EXPECT_TRUE(replaced.Ok()) << "replacing never reads the old file";
  ASSERT_EQ(LoadDayFile(TestDir() / "bad.ov3", &read), EDayFileError::kNone);
  EXPECT_EQ(read, DayOf(3));
}

// Writers in other processes (forked, each its own lock) all count.
TEST(DayFileLock, ConcurrentEditorsLoseNothing) {
  const fs::path p = TestDir() / "day.ov3";
  constexpr int kWriters = 16, kEach = 10;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // A child must leave through _exit, or it would go on with the rest of the test program as a
    // second copy.
    if (pid == 0) {
      for (int i = 0; i < kEach; ++i) {
        const SDayEditResult r = EditDayFile(p, EMissingDay::kEmpty, [w](CDay& d) {
          d.Meal(w % kMealCount).Append(CFood(static_cast<uint16_t>(w), 1));
          return true;
        });
        if (!r.Ok()) ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  CDay day;
  ASSERT_EQ(LoadDayFile(p, &day), EDayFileError::kNone);
  // 16 writers with 10 edits each make 160 entries. Two edits that started from the same old day
  // would leave fewer.
  EXPECT_EQ(day.EntryCount(), static_cast<size_t>(kWriters * kEach));
}
