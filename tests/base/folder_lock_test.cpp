/*
 * Exercises CFolderLock, which tries to take its lock in the constructor and then answers through
 * Held(), Error() and LockPath(). The tests set files that share a folder, directly or through a
 * link, against files elsewhere, let a waiter meet a holder in another thread, and provoke the
 * errors a constructor can report. A lock lasts as long as its object, so the inner braces decide
 * who holds what at each check.
 */
#include "base/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {

// Directory iteration has no fixed order; sorting lets a test compare the whole list.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

// flock locks belong to an open file, so a second lock in one process waits as another
// program's would.
TEST(FolderLock, OneLockFileServesEveryFileOfTheFolder) {
  fs::create_directory(TestDir() / "diary");
  fs::create_directory(TestDir() / "elsewhere");
  const fs::path a = TestDir() / "diary" / "2027-01-01.ov3";
  WriteFile(a, "");
  // The link lies in another folder while its target is in diary, so locking through it must meet
  // diary's lock.
  fs::create_symlink(a, TestDir() / "elsewhere" / "link.ov3");
  {
    CFolderLock first(a, 0);
    ASSERT_TRUE(first.Held());
    for (const fs::path& other :
         {a, TestDir() / "diary" / "2027-01-02.ov3", TestDir() / "elsewhere" / "link.ov3"}) {
      CFolderLock second(other, 0);
      EXPECT_FALSE(second.Held()) << other;
      EXPECT_EQ(second.Error(), ELockError::kHeld) << other;
    }
    // The temporary lives to the end of this statement; its lock file stays behind and is listed
    // at the end of the test.
    EXPECT_TRUE(CFolderLock(TestDir() / "elsewhere" / "own.ov3", 0).Held())
        << "another folder has a lock of its own";
  }
  for (int day = 2; day <= 31; ++day) {
    const fs::path p = TestDir() / "diary" / ("2027-01-" + std::to_string(day) + ".ov3");
    // Each round's lock is released before the next one starts, so a wait of 0 is enough.
    CFolderLock lock(p, 0);
    EXPECT_TRUE(lock.Held()) << p;
    WriteFile(p, "");
  }
  const std::vector<std::string> names = Names(TestDir() / "diary");
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [](const std::string& n) { return n.ends_with(".lock"); }),
            1);
  const fs::path lock = TestDir() / "diary" / CFolderLock::kFileName;
  EXPECT_EQ(CFolderLock::LockPathOf(TestDir() / "elsewhere" / "link.ov3"), lock);
  struct stat st {};
  ASSERT_EQ(::stat(lock.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(Names(TestDir() / "elsewhere"),
            (std::vector<std::string>{CFolderLock::kFileName, "link.ov3"}));
}

TEST(FolderLock, WaitsForTheHolderTellingItsStepUntilItsDeadlineOrACancel) {
  const fs::path day = TestDir() / "day.ov3";
  {
    // Held by pointer so that the thread can release the lock at a moment of its choosing, by
    // reset().
    auto holder = std::make_unique<CFolderLock>(day, 0);
    std::thread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      holder.reset();
    });
    std::vector<int> told;
    // Returning true keeps the wait going; the 10 seconds are only an upper bound, as the holder
    // lets go after about 150 ms.
    CFolderLock waiter(day, 10000, [&](int waited) {
      told.push_back(waited);
      return true;
    });
    release.join();
    EXPECT_TRUE(waiter.Held());
    ASSERT_GE(told.size(), 2u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  }
  CFolderLock holder(day, 0);
  ASSERT_TRUE(holder.Held());

  const auto start = std::chrono::steady_clock::now();
  CFolderLock late(day, 120);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(120));
  EXPECT_EQ(late.Error(), ELockError::kHeld);

  int steps = 0;
  // Here the callback ends the wait: it returns false once waited reaches 50, and the error is
  // kCancelled instead of kHeld.
  CFolderLock given(day, -1, [&](int waited) {
    ++steps;
    return waited < 50;
  });
  EXPECT_FALSE(given.Held());
  EXPECT_EQ(given.Error(), ELockError::kCancelled);
  EXPECT_GE(steps, 2);
}

TEST(FolderLock, RefusedFilesGetNoLockAndALockThatCannotBeMadeSaysWhy) {
  const fs::path pipe = TestDir() / "pipe.ov3";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(TestDir() / "folder.ov3");
  // A lock file that was in /dev before the test says nothing about this run, so the check below
  // is made only without one.
  const bool devHadLock = fs::exists(fs::path("/dev") / CFolderLock::kFileName);
  for (const fs::path& refused : {pipe, TestDir() / "folder.ov3", fs::path("/dev/null")}) {
    CFolderLock lock(refused, 0);
    EXPECT_EQ(lock.Error(), ELockError::kRefused) << refused;
  }
  EXPECT_FALSE(fs::exists(TestDir() / CFolderLock::kFileName));
  if (!devHadLock) {
    EXPECT_FALSE(fs::exists(fs::path("/dev") / CFolderLock::kFileName));
  }

  EXPECT_EQ(CFolderLock(TestDir() / "nowhere" / "day.ov3", 0).Error(), ELockError::kNoFolder);

  // Each case puts something other than a regular file at the lock's path, with the errno that
  // SystemError() must give.
  struct SCase {
    const char* what;
    std::function<void(const fs::path&)> put;
    int err;
  };
  const std::vector<SCase> cases = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, EISDIR},
      {"a link", [](const fs::path& p) { fs::create_symlink("target", p); }, ELOOP},
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, EINVAL},
  };
  for (const SCase& c : cases) {
    const fs::path dir = TestDir() / c.what;
    fs::create_directory(dir);
    const fs::path lockPath = dir / CFolderLock::kFileName;
    c.put(lockPath);
    CFolderLock lock(dir / "day.ov3", 0);
    EXPECT_EQ(lock.Error(), ELockError::kCannotMake) << c.what;
    EXPECT_EQ(lock.SystemError(), c.err) << c.what;
    EXPECT_EQ(lock.LockPath(), lockPath) << c.what;
    // Creating through the link would have made target, which does not exist beforehand.
    EXPECT_FALSE(fs::exists(dir / "target")) << "a link is never followed";
  }
}
