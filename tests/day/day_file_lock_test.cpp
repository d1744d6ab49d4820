/*
 * Checks that an edit of a day file, which reads the day, lets a callback change it and writes it
 * back, runs under one lock for the whole folder. The tests hold that lock themselves to see the
 * waiting, the giving up and the cancelling, count the lock files left after many edits, and pass
 * files that must be refused. The last one lets 16 processes edit the same day at once and counts
 * the entries, since a read and a write without a common lock would lose some.
 */
#include "day/day_file_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using orvanel::test::ReadFile;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {

// Deals equal entries out over the meals in turn, so two days of the same size compare equal.
CDay DayOf(int entries) {
  CDay day;
  for (int i = 0; i < entries; ++i) day.Meal(i % kMealCount).Append(CFood(1, 10));
  return day;
}

}  // namespace

// flock locks belong to an open file, so a lock held in this process stands for another
// program's.
TEST(DayFileLock, AHeldFolderLockIsWaitedForAndNamedWhenItStaysHeld) {
  const fs::path day = TestDir() / "day.ov3";
  ASSERT_EQ(SaveDayFile(day, DayOf(1)), EDayFileError::kNone);
  const std::string before = ReadFile(day);
  // Returning true asks EditDayFile to write the changed day; false leaves the file as it is.
  auto addOne = [](CDay& d) {
    d.Meal(0).Append(CFood(1, 1));
    return true;
  };
  // Taken for another name in the same folder, and still it blocks day.ov3, because the lock
  // belongs to the folder. It is held until the end of the test and so covers the three edits
  // below.
  CFolderLock other(TestDir() / "other.ov3", 0);
  ASSERT_TRUE(other.Held());
  int told = 0;
  // The callback is called repeatedly while the edit waits, and its true means to go on. The limit
  // of 1200 ms is reported in whole seconds, as 1 s.
  const SDayEditResult late = EditDayFile(day, EMissingDay::kError, addOne, EDayStart::kRead,
                                          {1200, [&](int) { return ++told > 0; }});
  EXPECT_FALSE(late.Ok());
  EXPECT_GT(told, 1);
  EXPECT_EQ(late.Reason(day.string()), "held by another program (waited 1 s)");
  EXPECT_EQ(late.Message("day.ov3"),
            "Unable to write to day.ov3: held by another program (waited 1 s).");
  const SDayEditResult atOnce =
      EditDayFile(day, EMissingDay::kError, addOne, EDayStart::kRead, {0});
  // With a limit of 0 there is no waiting, so the reason mentions no time.
  EXPECT_EQ(atOnce.lockReason, "held by another program");
  const SDayEditResult given = EditDayFile(day, EMissingDay::kError, addOne, EDayStart::kRead,
                                           {-1, [](int) { return false; }});
  // A false from the callback ends the wait at once, and the result says cancelled.
  EXPECT_TRUE(given.cancelled);
  EXPECT_EQ(ReadFile(day), before) << "nothing is written without the lock";
}

// Earlier releases kept a lock beside each day; a day written now takes the folder's one
// lock and takes the old one away, so a month of days leaves one lock file.
TEST(DayFileLock, AMonthOfDaysLeavesOneLockFileInTheFolder) {
  const fs::path diary = TestDir() / "diary";
  fs::create_directory(diary);
  // An empty lock file of the older kind, which the first edit of that day should take away. The
  // one below has content and must survive.
  WriteFile(diary / ".2027-01-01.ov3.lock", "");
  WriteFile(diary / ".kept.lock", "not empty: no lock of ours");
  for (int d = 1; d <= 31; ++d) {
    const fs::path day =
        diary / ("2027-01-" + std::string(d < 10 ? "0" : "") + std::to_string(d) + ".ov3");
    // The first edit makes the day from nothing; the second and third meet the day and the lock
    // file already there.
    for (int add = 0; add < 3; ++add) {
      ASSERT_TRUE(EditDayFile(day, EMissingDay::kEmpty, [](CDay& x) {
                    x.Meal(1).Append(CFood(2, 20));
                    return true;
                  }).Ok());
    }
  }
  std::vector<std::string> locks;
  for (const auto& e : fs::directory_iterator(diary)) {
    if (e.path().extension() == ".lock") locks.push_back(e.path().filename().string());
  }
  // A folder is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(locks.begin(), locks.end());
  EXPECT_EQ(locks, (std::vector<std::string>{".kept.lock", CFolderLock::kFileName}));
}

// A pipe or a device is refused as the reader refuses it, and nothing is made beside it.
TEST(DayFileLock, ARefusedFileGetsTheReadersErrorAndNoLock) {
  const fs::path pipe = TestDir() / "pipe.ov3";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const SDayEditResult r = EditDayFile(pipe, EMissingDay::kEmpty, [](CDay&) { return true; });
  EXPECT_EQ(r.error, EDayFileError::kNotFound);
  EXPECT_FALSE(fs::exists(TestDir() / CFolderLock::kFileName));
  // The machine's own /dev may hold such a file already; the check below means something only if
  // it was not there before.
  const bool devHadLock = fs::exists(fs::path("/dev") / CFolderLock::kFileName);
  EXPECT_EQ(EditDayFile("/dev/null", EMissingDay::kEmpty, [](CDay&) { return true; }).error,
            EDayFileError::kNotFound);
  if (!devHadLock) {
    EXPECT_FALSE(fs::exists(fs::path("/dev") / CFolderLock::kFileName));
    EXPECT_FALSE(fs::exists("/dev/.null.lock"));
  }
  // kEmpty stands in for a missing day, not for a missing folder.
  EXPECT_EQ(EditDayFile(TestDir() / "nowhere" / "day.ov3", EMissingDay::kEmpty,
                        [](CDay&) { return true; })
                .error,
            EDayFileError::kNotFound);
}

TEST(DayFileLock, EditReadsChangesAndWritesUnderTheLock) {
  const fs::path p = TestDir() / "day.ov3";
  auto addOne = [](CDay& d) {
    d.Meal(2).Append(CFood(7, 70));
    return true;
  };
  // With kError a missing day is an error, and the edit must not leave a new file behind.
  EXPECT_EQ(EditDayFile(p, EMissingDay::kError, addOne).error, EDayFileError::kNotFound);
  EXPECT_FALSE(fs::exists(p));
  const SDayEditResult made = EditDayFile(p, EMissingDay::kEmpty, addOne);
  EXPECT_TRUE(made.Ok() && made.written);
  EXPECT_TRUE(EditDayFile(p, EMissingDay::kError, addOne).Ok());
  CDay read;
  ASSERT_EQ(LoadDayFile(p, &read), EDayFileError::kNone);
  // One entry from each of the two successful edits, which shows that the second read what the
  // first had written.
  EXPECT_EQ(read.Meal(2).Count(), 2u);

  const std::string before = ReadFile(p);
  // A callback that declines is no error: the edit is Ok, but written stays false.
  const SDayEditResult refused = EditDayFile(p, EMissingDay::kError, [](CDay&) { return false; });
  EXPECT_TRUE(refused.Ok());
  EXPECT_FALSE(refused.written);
  EXPECT_EQ(ReadFile(p), before);

  WriteFile("bad.ov3", "damaged");
  // kEmpty covers a missing file and not a damaged one, which would otherwise be overwritten.
  // saving is false because the failure came while reading.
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
    // The child leaves through _exit in every case, so it never returns into the test runner or
    // runs the parent's exit handlers.
    if (pid == 0) {
      for (int i = 0; i < kEach; ++i) {
        const SDayEditResult r = EditDayFile(p, EMissingDay::kEmpty, [w](CDay& d) {
          // Sixteen writers share fewer meals, so several of them append to the same one.
          d.Meal(w % kMealCount).Append(CFood(static_cast<uint16_t>(w), 1));
          return true;
        });
        if (!r.Ok()) ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(pid);
  }
  // The children must all have ended before the day is read, or the count could come too early.
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  CDay day;
  ASSERT_EQ(LoadDayFile(p, &day), EDayFileError::kNone);
  // 16 x 10 = 160 entries; a writer that saved over another's change would leave fewer.
  EXPECT_EQ(day.EntryCount(), static_cast<size_t>(kWriters * kEach));
}
