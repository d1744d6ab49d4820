/*
 * Pins down the day file format and the behaviour of loading and saving. Small helpers put files
 * together from words, class records and later entries, so a test can build a valid file and
 * damage it in one place. A file holds the meals in order, each as a count followed by its
 * entries; the first entry carries a class record and the ones after it may refer back to it by a
 * tag. Further tests cover replacing a file without losing the old one, refusing pipes and
 * devices, error messages, file modes, leftover temporaries and the stamps that tell versions
 * apart.
 */
#include "day/day_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "app/session.h"
#include "support/food_indexes.h"
#include "support/temp_dir.h"

using orvanel::test::kBeefStroganoff;
using orvanel::test::kHumanMilk;
using orvanel::test::kWholeMilk;
using orvanel::test::ReadFile;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// The expected file for two foods in the first meal, 33 bytes long: 12 for the six counts, 15 for
// the first entry with its class record and 6 for the second. Other tests use it as a known good
// file to cut, extend or protect.
const Bytes kExample = {0x02, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 0x43, 0x46, 0x6F,
                        0x6F, 0x64, 0x00, 0x00, 0xF6, 0x00, 0x01, 0x80, 0x64, 0x00, 0x00,
                        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// The low byte goes first whatever the machine's own byte order: 0x8001 becomes 0x01, 0x80.
void Word(Bytes* b, uint16_t w) {
  b->push_back(static_cast<uint8_t>(w & 0xFF));
  b->push_back(static_cast<uint8_t>(w >> 8));
}

// A class record with the given schema and name, then one entry's food and grams.
Bytes ClassRecord(const std::string& name, uint16_t schema = 0, uint16_t food = 1,
                  uint16_t grams = 2) {
  // For the five letters of CFood this makes 6 + 5 + 4 = 15 bytes. The name's length is written
  // ahead of it and no zero byte follows it.
  Bytes b;
  Word(&b, 0xFFFF);
  Word(&b, schema);
  Word(&b, static_cast<uint16_t>(name.size()));
  b.insert(b.end(), name.begin(), name.end());
  Word(&b, food);
  Word(&b, grams);
  return b;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Five zeros close a file after its first meal, since an empty meal is just its count.
Bytes Counts(std::initializer_list<uint16_t> counts) {
  Bytes b;
  for (uint16_t c : counts) Word(&b, c);
  return b;
}

// An entry that reuses an earlier class: 6 bytes, with a tag of 0x8000 plus the class's number
// where the class record would stand.
Bytes Later(uint16_t tag, uint16_t food = 3, uint16_t grams = 4) {
  Bytes b;
  Word(&b, tag);
  Word(&b, food);
  Word(&b, grams);
  return b;
}

std::string AsString(const Bytes& b) { return std::string(b.begin(), b.end()); }
Bytes AsBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Grams count up with the entries and the foods run through 691 numbers, so a lost or swapped
// entry makes the day compare unequal. Up to kMaxDayEntries the grams still fit in 16 bits.
CDay DayWith(int meal, size_t entries) {
  CDay d;
  for (size_t i = 0; i < entries; ++i)
    d.Meal(meal).Append(CFood(static_cast<uint16_t>(i % 691), static_cast<uint16_t>(i)));
  return d;
}

// The files of a folder, to see that no temporary file stays behind.
std::vector<std::string> Listing(const fs::path& dir) {
  std::vector<std::string> names;
  // Names with a leading dot are listed too, which is how a hidden temporary would show. The order
  // of a directory is unspecified, hence the sort.
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A small tmpfs below the test folder (needs root); unmounted at the end of the test.
class CTmpfs {
 public:
  CTmpfs(const fs::path& dir, const std::string& options) : m_dir(dir) {
    fs::create_directories(dir);
    // Without the right to mount, m_ok stays false and the folder remains an ordinary one that a
    // test can still use.
    m_ok = ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~CTmpfs() {
    // Unmounts just what the constructor mounted. MNT_DETACH takes the mount out of the tree even
    // if something still has a file open on it.
    if (m_ok) ::umount2(m_dir.c_str(), MNT_DETACH);
  }
  bool Ok() const { return m_ok; }
  // A remount changes the existing mount and keeps its files, so a test writes its file first and
  // calls this after.
  bool MakeReadOnly() {
    return ::mount(nullptr, m_dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  fs::path m_dir;
  bool m_ok = false;
};

}  // namespace

TEST(DayFile, ExampleDayIsWrittenAndReadByteForByte) {
  CDay day;
  day.Meal(0).Append(CFood(kHumanMilk, 246));
  day.Meal(0).Append(CFood(kBeefStroganoff, 256));
  Bytes out;
  ASSERT_EQ(WriteDayBytes(day, &out), EDayFileError::kNone);
  EXPECT_EQ(out, kExample);

  CDay back;
  // The reverse direction starts from the fixed bytes and not from out, so a mistake shared by
  // writer and reader can't hide.
  ASSERT_EQ(ReadDayBytes(kExample.data(), kExample.size(), &back), EDayFileError::kNone);
  EXPECT_EQ(back, day);

  const fs::path p = TestDir() / "example.ov3";
  ASSERT_EQ(SaveDayFile(p, day), EDayFileError::kNone);
  EXPECT_EQ(ReadFile(p), AsString(kExample));
  CDay loaded;
  ASSERT_EQ(LoadDayFile(p, &loaded), EDayFileError::kNone);
  EXPECT_EQ(loaded, day);
}

TEST(DayFile, EmptyDayIsTwelveZeroBytes) {
  const fs::path p = TestDir() / "empty.ov3";
  ASSERT_EQ(SaveDayFile(p, CDay()), EDayFileError::kNone);
  // Six counts of two bytes, all 0; without an entry there is no class record.
  EXPECT_EQ(ReadFile(p), std::string(12, '\0'));
  // Starts with three entries, so the load has to clear the day and not add to it.
  CDay back = DayWith(2, 3);
  ASSERT_EQ(LoadDayFile(p, &back), EDayFileError::kNone);
  EXPECT_EQ(back, CDay());
}

// The first entry of the file takes the class record in whatever meal it stands; the
// second, in a later meal, takes tag 0x8001.
TEST(DayFile, FirstEntryOfTheFileCarriesTheClassRecordInAnyMeal) {
  // With second starting at first, this covers the 21 pairs of six meals, six of them with both
  // entries in one meal.
  for (int first = 0; first < kMealCount; ++first) {
    for (int second = first; second < kMealCount; ++second) {
      CDay day;
      day.Meal(first).Append(CFood(9999, 0));
      // The largest numbers a word can hold, and a food and an amount that need no meaning to the
      // file: both must come back unchanged.
      day.Meal(second).Append(CFood(65535, 65535));
      Bytes want;
      for (int m = 0; m < kMealCount; ++m) {
        // 2 when both entries stand in the same meal, otherwise 1 or 0.
        const uint16_t n = static_cast<uint16_t>((m == first) + (m == second));
        Word(&want, n);
        // The class record must be added before the later entry, because in a shared meal the
        // second refers back to the first.
        if (m == first) want = Cat({want, ClassRecord("CFood", 0, 9999, 0)});
        if (m == second) want = Cat({want, Later(0x8001, 65535, 65535)});
      }
      Bytes out;
      ASSERT_EQ(WriteDayBytes(day, &out), EDayFileError::kNone);
      EXPECT_EQ(out, want) << "meals " << first << ", " << second;
      EXPECT_EQ(out.size(), 12u + 15 + 6);
      CDay back;
      ASSERT_EQ(ReadDayBytes(out.data(), out.size(), &back), EDayFileError::kNone);
      EXPECT_EQ(back, day) << "meals " << first << ", " << second;
    }
  }
}

TEST(DayFile, TrailingBytesAreIgnored) {
  Bytes b = Cat({kExample, AsBytes("garbage after the sixth meal \xFF\xFF")});
  CDay back;
  ASSERT_EQ(ReadDayBytes(b.data(), b.size(), &back), EDayFileError::kNone);
  EXPECT_EQ(back.Meal(0).Count(), 2u);
  EXPECT_EQ(back.Meal(0).At(1), CFood(kBeefStroganoff, 256));
}

// Every class record, repeated or not, takes a number of its own; a later tag must name
// one of them, never an entry's number.
TEST(DayFile, ClassTagsFollowTheSharedNumbering) {
  // Numbers: class 1, entry 2, class 3, entry 4, then the tag under test.
  auto file = [](uint16_t tag) {
    // Two entries with a class record of their own, then one with the tag, then five empty meals.
    return Cat({Counts({3}), ClassRecord("CFood"), ClassRecord("CFood"), Later(tag),
                Counts({0, 0, 0, 0, 0})});
  };
  struct {
    uint16_t tag;
    bool valid;
  } cases[] = {{0x8001, true},  {0x8003, true},  {0x8002, false},
               {0x8004, false}, {0x8005, false}, {0x8000, false}};
  // 0x8001 and 0x8003 name the two class records. 0x8002 and 0x8004 name entries, 0x8005 a number
  // not given out yet, and 0x8000 no number at all.
  for (const auto& c : cases) {
    Bytes b = file(c.tag);
    CDay day;
    EXPECT_EQ(ReadDayBytes(b.data(), b.size(), &day) == EDayFileError::kNone, c.valid)
        << std::hex << c.tag;
    // After a bad third entry the two good ones must be gone too: a day is read whole or left
    // empty.
    EXPECT_EQ(day.EntryCount(), c.valid ? 3u : 0u);
  }
}

TEST(DayFile, DamagedFilesAreFormatErrors) {
  // Five empty meals. Behind a first meal with one bad entry they complete the six, so the entry
  // is the one thing wrong with the file.
  const Bytes five = Counts({0, 0, 0, 0, 0});
  Bytes longName = ClassRecord(std::string(64, 'C'));
  Bytes nameCut = ClassRecord("CFood");
  // Keeps the three words at the front and three of the five letters of the name.
  nameCut.resize(6 + 3);
  Bytes amountCut = ClassRecord("CFood");
  // Takes away the second byte of the grams.
  amountCut.pop_back();
  struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"zero-length file", {}},
      {"file ends inside the first count", {0x00}},
      {"only five meals", five},
      {"eleven bytes", Cat({five, {0x00}})},
      {"class CMeal", Cat({Counts({1}), ClassRecord("CMeal"), five})},
      {"class CDay", Cat({Counts({1}), ClassRecord("CDay"), five})},
      {"class cfood", Cat({Counts({1}), ClassRecord("cfood"), five})},
      {"class CFoods", Cat({Counts({1}), ClassRecord("CFoods"), five})},
      {"name length 64", Cat({Counts({1}), longName, five})},
      {"schema 1", Cat({Counts({1}), ClassRecord("CFood", 1), five})},
      {"file ends inside the name", Cat({Counts({1}), nameCut})},
      {"file ends inside the amount", Cat({Counts({1}), amountCut})},
      {"tag 0x8002 for the second entry",
       Cat({Counts({2}), ClassRecord("CFood"), Later(0x8002), five})},
      {"tag 0x0002 for the second entry",
       Cat({Counts({2}), ClassRecord("CFood"), Later(0x0002), five})},
      {"tag 0x0000", Cat({Counts({1}), Later(0x0000), five})},
      {"tag 0x8001 before any class record", Cat({Counts({1}), Later(0x8001), five})},
      {"tag 0x7FFF", Cat({Counts({1}), Later(0x7FFF), five})},
      {"count 65535 with one record", Cat({Counts({65535}), ClassRecord("CFood"), five})},
      {"count 65535 in the last meal", Cat({five, Counts({65535})})},
      {"record cut after the tag", Cat({Counts({2}), ClassRecord("CFood"), {0x01, 0x80}})},
  };
  for (const auto& c : cases) {
    // Filled beforehand, so that the check for an empty day fails if the reader leaves its target
    // alone.
    CDay day = DayWith(4, 2);
    EXPECT_EQ(ReadDayBytes(c.bytes.data(), c.bytes.size(), &day), EDayFileError::kFormat) << c.what;
    EXPECT_EQ(day, CDay()) << c.what << ": the day must be left empty";
  }
  // The same through a file, with the message the user sees.
  const fs::path p = WriteFile("damaged.ov3", AsString(cases[4].bytes));
  CDay day;
  const EDayFileError e = LoadDayFile(p, &day);
  EXPECT_EQ(DayFileErrorMessage(e, false, p.string()), "Unexpected file format.");
  // No bytes at all is a damaged file, not an empty day, which has twelve.
  EXPECT_EQ(LoadDayFile(WriteFile("zero.ov3", ""), &day), EDayFileError::kFormat);
}

// The writer stops at 32,764 entries; a file that holds more is rejected by the reader
// as well, even when every byte of it is there.
TEST(DayFile, EntryLimitOfTheNumbering) {
  const CDay full = DayWith(3, kMaxDayEntries);
  Bytes out;
  ASSERT_EQ(WriteDayBytes(full, &out), EDayFileError::kNone);
  // One entry with the class record and 32,763 later ones: 12 + 15 + 6 x 32,763 = 196,605 bytes.
  EXPECT_EQ(out.size(), 12 + 15 + 6 * (kMaxDayEntries - 1));
  CDay back;
  ASSERT_EQ(ReadDayBytes(out.data(), out.size(), &back), EDayFileError::kNone);
  EXPECT_EQ(back, full);

  CDay over = full;
  over.Meal(5).Append(CFood(kWholeMilk, 1));
  // One entry too many fails before anything is handed out: out held the full day from above and
  // must now be empty.
  EXPECT_EQ(WriteDayBytes(over, &out), EDayFileError::kFormat);
  EXPECT_TRUE(out.empty());

  // Built by hand because the writer refuses such a day: one class record and 32,764 later entries
  // match the count of 32,765, so the limit is the one thing that can reject it.
  Bytes tooMany = Counts({static_cast<uint16_t>(kMaxDayEntries + 1)});
  tooMany = Cat({tooMany, ClassRecord("CFood")});
  const Bytes later = Later(0x8001);
  for (size_t i = 1; i <= kMaxDayEntries; ++i)
    tooMany.insert(tooMany.end(), later.begin(), later.end());
  tooMany = Cat({tooMany, Counts({0, 0, 0, 0, 0})});
  EXPECT_EQ(ReadDayBytes(tooMany.data(), tooMany.size(), &back), EDayFileError::kFormat);

  // A failed save leaves the file that was there.
  const fs::path p = WriteFile("keep.ov3", AsString(kExample));
  const EDayFileError e = SaveDayFile(p, over);
  EXPECT_EQ(DayFileErrorMessage(e, true, p.string()), "Unexpected file format.");
  EXPECT_EQ(ReadFile(p), AsString(kExample));
  // The .config entry belongs to the test folder itself; what matters is that no temporary stands
  // next to keep.ov3.
  EXPECT_EQ(Listing(TestDir()), (std::vector<std::string>{".config", "keep.ov3"}));
}

// Every entry may carry its own class record; such a day, read from a file, is longer
// than any the writer makes and still reads whole, up to the last number.
TEST(DayFile, RepeatedClassRecordsReadUpToTheLastNumber) {
  auto file = [](uint16_t entries) {
    Bytes b = Counts({entries});
    const Bytes record = ClassRecord("CFood");
    for (uint16_t i = 0; i < entries; ++i) {
      // The two branches differ in kind, so the conditional yields a temporary, which the
      // reference keeps alive for this pass of the loop.
      const Bytes& r = i % 2 == 0 ? record : Later(0x8001);
      b.insert(b.end(), r.begin(), r.end());
    }
    return Cat({b, Counts({0, 0, 0, 0, 0})});
  };
  // Alternating records, class first: 2 numbers per class record, 1 per later record.
  struct {
    uint16_t entries;
    // 21,843 entries are 10,922 with a class record and 10,921 without: 2 x 10,922 + 10,921 =
    // 32,765 numbers, as many as the writer's longest day uses with one class and 32,764 entries.
    // One more entry needs number 32,766 and is refused.
    bool valid;
  } cases[] = {{21843, true}, {21844, false}};
  for (const auto& c : cases) {
    const Bytes b = file(c.entries);
    // Goes through a file, because a loader that limited the size to the writer's longest day
    // would fail here and not in ReadDayBytes.
    const fs::path p = WriteFile("long.ov3", AsString(b));
    CDay day;
    EXPECT_EQ(LoadDayFile(p, &day) == EDayFileError::kNone, c.valid) << c.entries;
    EXPECT_EQ(day.EntryCount(), c.valid ? c.entries : 0u);
  }
  // The accepted file has 229,368 bytes against the writer's 196,605, so the case does test a
  // longer file.
  EXPECT_GT(file(21843).size(), 12 + 15 + 6 * (kMaxDayEntries - 1));
}

TEST(DayFile, SavingReplacesTheFileAndLeavesNothingElse) {
  const fs::path dir = TestDir() / "days";
  fs::create_directories(dir);
  const fs::path p = WriteFile(dir / "a.ov3", "old content that is longer than a day");
  ::chmod(p.c_str(), 0640);
  // A relative link, resolved from its own folder. The save below goes through it and must replace
  // a.ov3, not the link.
  fs::create_symlink("a.ov3", dir / "link.ov3");

  CDay day = DayWith(1, 5);
  ASSERT_EQ(SaveDayFile(dir / "link.ov3", day), EDayFileError::kNone);
  EXPECT_TRUE(fs::is_symlink(dir / "link.ov3")) << "the link must still point at the file";
  CDay back;
  ASSERT_EQ(LoadDayFile(p, &back), EDayFileError::kNone);
  EXPECT_EQ(back, day);
  // The 0640 set above survives, although the content was replaced.
  EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"a.ov3", "link.ov3"}));
}

TEST(DayFile, OpeningErrorsGiveTheirMessages) {
  CDay day = DayWith(0, 1);
  const fs::path missing = TestDir() / "nowhere" / "day.ov3";
  EXPECT_EQ(LoadDayFile(missing, &day), EDayFileError::kNotFound);
  // A failed load empties the day it was given, for a missing file as for a damaged one.
  EXPECT_EQ(day, CDay());
  EXPECT_EQ(DayFileErrorMessage(EDayFileError::kNotFound, false, missing.string()),
            missing.string() +
                "\nCannot find this file.\nPlease verify that the correct path and file name "
                "are given.");
  // A folder exists but can't be loaded as a day, which gives the general message and not the one
  // for a missing file.
  EXPECT_EQ(DayFileErrorMessage(LoadDayFile(TestDir(), &day), false, "x"),
            "Failed to open document.");
}

// A day file is a regular file: a named pipe (with or without a writer that never
// writes) or a device is refused before any read, as a missing file (alarm ends a hang).
TEST(DayFile, PipesAndDevicesAreRefusedBeforeReading) {
  const fs::path fifo = TestDir() / "pipe.ov3";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  CDay day = DayWith(0, 1);
  ::alarm(10);
  // Opening a pipe for reading normally blocks until a writer comes, so a loader that opened it
  // plainly would hang here until the alarm ends the process.
  EXPECT_EQ(LoadDayFile(fifo, &day), EDayFileError::kNotFound);
  EXPECT_EQ(day, CDay());
  // A writer that holds the pipe open and never writes.
  const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  // With a writer present the open would succeed and the read would wait instead, which is a
  // second way to hang.
  EXPECT_EQ(LoadDayFile(fifo, &day), EDayFileError::kNotFound);
  // The totals of a file that can't be loaded are all zero, with no error to see.
  EXPECT_EQ(DayTotalsOfFile(RunningSession().PersonalFoods(), fifo), CNutrients());
  ::close(writer);
  // This device never reaches an end, so reading it to the end would not finish.
  EXPECT_EQ(LoadDayFile("/dev/zero", &day), EDayFileError::kNotFound);
  ::alarm(0);
}

TEST(DayFile, MissingFolderOnSave) {
  const fs::path p = TestDir() / "nowhere" / "day.ov3";
  // Saving makes a missing file but not a missing folder.
  const EDayFileError e = SaveDayFile(p, DayWith(0, 1));
  EXPECT_EQ(e, EDayFileError::kNotFound);
  EXPECT_EQ(DayFileErrorMessage(e, true, p.string()),
            p.string() +
                "\nCannot find this file.\nPlease verify that the correct path and file name "
                "are given.");
  // The target is a folder, which is an invalid name for saving and has its own error.
  EXPECT_EQ(SaveDayFile(TestDir(), CDay()), EDayFileError::kOpenForWrite);
  EXPECT_EQ(DayFileErrorMessage(EDayFileError::kOpenForWrite, true, ""), "Invalid filename.");
}

TEST(DayFile, ReadOnlyFileIsNotReplaced) {
  const fs::path dir = TestDir() / "ro";
  // Mounted before the file is written, as a mount made later would cover it. It is declared first
  // and so lives to the end of the test.
  CTmpfs mount(dir, "size=64k");
  const fs::path p = WriteFile(dir / "day.ov3", AsString(kExample));
  // Permission bits don't stop root, so root needs a read-only mount; for other users the mode
  // 0444 is enough.
  if (::geteuid() != 0) {
    ::chmod(p.c_str(), 0444);
  } else if (!mount.Ok() || !mount.MakeReadOnly()) {
    GTEST_SKIP() << "running as root without mount: a read-only file cannot be made";
  }
  const EDayFileError e = SaveDayFile(p, DayWith(2, 3));
  // Renaming a new file over an old one asks for write permission on the folder alone, so the
  // file's own read-only mode has to be respected separately.
  EXPECT_EQ(e, EDayFileError::kAccessDenied);
  EXPECT_EQ(DayFileErrorMessage(e, true, p.string()),
            "Unable to write to " + p.string() + ", it is read-only or opened by someone else.");
  EXPECT_EQ(ReadFile(p), AsString(kExample));
  EXPECT_EQ(Listing(dir), std::vector<std::string>{"day.ov3"});
}

TEST(DayFile, FullDiskKeepsThePreviousFile) {
  const fs::path dir = TestDir() / "small";
  CTmpfs mount(dir, "size=8k");
  if (mount.Ok()) {
    const fs::path p = WriteFile(dir / "day.ov3", AsString(kExample));
    // The day takes 196,605 bytes and the disk has 8 KB, so the save runs out of room part-way.
    const EDayFileError e = SaveDayFile(p, DayWith(0, kMaxDayEntries));
    EXPECT_EQ(e, EDayFileError::kDiskFull);
    EXPECT_EQ(DayFileErrorMessage(e, true, p.string()), "Destination disk drive is full.");
    EXPECT_EQ(ReadFile(p), AsString(kExample));
    // The unfinished temporary must be gone as well, or it would keep the small disk full.
    EXPECT_EQ(Listing(dir), std::vector<std::string>{"day.ov3"});
  }
  if (!fs::exists("/dev/full")) {
    // The skip is reported only if neither half could run; with the tmpfs half done, the test
    // simply ends.
    if (!mount.Ok()) GTEST_SKIP() << "neither a tmpfs nor /dev/full";
    return;
  }
  // Writes to this device fail with ENOSPC, which tests the same error without a mount.
  EXPECT_EQ(SaveDayFile("/dev/full", DayWith(0, 2)), EDayFileError::kDiskFull);
  EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is written, never replaced";
}

TEST(DayFile, TotalsOfAFile) {
  CDay day;
  day.Meal(0).Append(CFood(kHumanMilk, 246));
  day.Meal(4).Append(CFood(kBeefStroganoff, 50));
  const fs::path p = TestDir() / "t.ov3";
  ASSERT_EQ(SaveDayFile(p, day), EDayFileError::kNone);
  EXPECT_EQ(DayTotalsOfFile(RunningSession().PersonalFoods(), p),
            day.Totals(RunningSession().PersonalFoods()));
  // 246 + 50 = 296 g, from two different meals.
  EXPECT_EQ(DayTotalsOfFile(RunningSession().PersonalFoods(), p)[kWeight], 296);
  EXPECT_EQ(DayTotalsOfFile(RunningSession().PersonalFoods(), TestDir() / "missing.ov3"),
            CNutrients());
  Bytes cut = kExample;
  // The first 20 of 33 bytes break off after the first entry, whose amounts must not appear as
  // part of a total.
  cut.resize(20);
  EXPECT_EQ(DayTotalsOfFile(RunningSession().PersonalFoods(), WriteFile("cut.ov3", AsString(cut))),
            CNutrients());
}

TEST(DayFile, ErrnoMapsOntoTheSituations) {
  struct {
    int err;
    // The same errno can mean different things: the last three rows are a general failure when
    // opening but an invalid file name when creating.
    EDayFileError opening, creating;
  } cases[] = {
      {ENOENT, EDayFileError::kNotFound, EDayFileError::kNotFound},
      {ENOTDIR, EDayFileError::kNotFound, EDayFileError::kNotFound},
      {EACCES, EDayFileError::kAccessDenied, EDayFileError::kAccessDenied},
      {EPERM, EDayFileError::kAccessDenied, EDayFileError::kAccessDenied},
      {EROFS, EDayFileError::kAccessDenied, EDayFileError::kAccessDenied},
      {ETXTBSY, EDayFileError::kAccessDenied, EDayFileError::kAccessDenied},
      {ENOSPC, EDayFileError::kDiskFull, EDayFileError::kDiskFull},
      {EDQUOT, EDayFileError::kDiskFull, EDayFileError::kDiskFull},
      {EIO, EDayFileError::kIo, EDayFileError::kIo},
      {EMFILE, EDayFileError::kIo, EDayFileError::kIo},
      {ENFILE, EDayFileError::kIo, EDayFileError::kIo},
      {EBADF, EDayFileError::kIo, EDayFileError::kIo},
      {ESPIPE, EDayFileError::kIo, EDayFileError::kIo},
      {EFBIG, EDayFileError::kIo, EDayFileError::kIo},
      {EINVAL, EDayFileError::kOther, EDayFileError::kOpenForWrite},
      {ENAMETOOLONG, EDayFileError::kOther, EDayFileError::kOpenForWrite},
      {EISDIR, EDayFileError::kOther, EDayFileError::kOpenForWrite},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayFileErrorFromErrno(c.err, false), c.opening) << c.err;
    EXPECT_EQ(DayFileErrorFromErrno(c.err, true), c.creating) << c.err;
  }
}

TEST(DayFile, MessagesForOpeningAndSaving) {
  // kNotFound is left out here; its message carries the path on a line of its own and is checked
  // in the tests for missing files.
  struct {
    EDayFileError e;
    const char* opening;
    const char* saving;
  } cases[] = {
      {EDayFileError::kFormat, "Unexpected file format.", "Unexpected file format."},
      {EDayFileError::kAccessDenied, "Unable to read from d.ov3, it is opened by someone else.",
       "Unable to write to d.ov3, it is read-only or opened by someone else."},
      {EDayFileError::kDiskFull, "Destination disk drive is full.",
       "Destination disk drive is full."},
      {EDayFileError::kIo, "An unexpected error occured while reading d.ov3.",
       "An unexpected error occured while writing d.ov3."},
      {EDayFileError::kOpenForWrite, "Failed to open document.", "Invalid filename."},
      {EDayFileError::kOther, "Failed to open document.", "Failed to save document."},
      {EDayFileError::kNone, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayFileErrorMessage(c.e, false, "d.ov3"), c.opening);
    EXPECT_EQ(DayFileErrorMessage(c.e, true, "d.ov3"), c.saving);
  }
}

// A save killed part-way leaves its hidden temporary behind; the next good save of that
// day removes those whose process is gone, and nothing else.
TEST(DayFile, AGoodSaveRemovesTemporariesOfKilledSaves) {
  const fs::path dir = TestDir() / "days";
  fs::create_directory(dir);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  // The child must be waited for: until then its process number still exists, and its temporary
  // would count as that of a running save.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);  // a process that is gone
  const std::string dead = ".day.ov3." + std::to_string(child) + ".0.4711.tmp";
  // The parent process is still running, so a temporary with its number may belong to a save in
  // progress and has to stay.
  const std::string live = ".day.ov3." + std::to_string(::getppid()) + ".3.4711.tmp";
  // Four files of which one may go. The notes file has no process number in its name, and the last
  // one belongs to another day although its process is gone too.
  for (const std::string& name : {dead, live, std::string(".day.ov3.notes.tmp"),
                                  ".other.ov3." + std::to_string(child) + ".0.1.tmp"}) {
    WriteFile(dir / name, "partial");
  }
  ASSERT_EQ(SaveDayFile(dir / "day.ov3", DayWith(0, 1)), EDayFileError::kNone);
  // The dead process's file for day.ov3 is missing from this list. Digits sort before letters,
  // which puts the parent's file ahead of the notes.
  EXPECT_EQ(Listing(dir),
            (std::vector<std::string>{
                ".day.ov3." + std::to_string(::getppid()) + ".3.4711.tmp", ".day.ov3.notes.tmp",
                ".other.ov3." + std::to_string(child) + ".0.1.tmp", "day.ov3"}));
}

// New days get the usual mode for new files; a replaced day keeps its own.
TEST(DayFile, ModesOfNewAndReplacedDays) {
  // The mask holds for the whole process, so the old one is put back at the end. With 022 a new
  // file's 0666 becomes 0644.
  const mode_t old = ::umask(022);
  const fs::path p = TestDir() / "mode.ov3";
  ASSERT_EQ(SaveDayFile(p, DayWith(0, 1)), EDayFileError::kNone);
  EXPECT_EQ(fs::status(p).permissions(), static_cast<fs::perms>(0644));
  ::chmod(p.c_str(), 0640);
  // The mask would give 0644 again, so 0640 can only come from the file being replaced.
  ASSERT_EQ(SaveDayFile(p, DayWith(0, 2)), EDayFileError::kNone);
  EXPECT_EQ(fs::status(p).permissions(), static_cast<fs::perms>(0640));
  ::umask(old);
}

// A stamp tells one version of a day file from another: the bytes read or written give
// the same stamp as the file gives after, a byte changed or added (past the six meals
// too) gives another, and a file that is not there gives none.
TEST(DayFile, StampsTellVersionsApart) {
  const fs::path p = TestDir() / "stamped.ov3";
  CDay day;
  day.Meal(0).Append(CFood(kHumanMilk, 246));
  SDayFileStamp saved;
  ASSERT_EQ(SaveDayFile(p, day, &saved), EDayFileError::kNone);
  EXPECT_TRUE(saved.exists);
  EXPECT_EQ(saved.size, fs::file_size(p));
  // The stamp handed back by the save equals one taken from the file afterwards, so a caller can
  // keep it and later see whether somebody else changed the day.
  EXPECT_EQ(StampDayFile(p), saved);
  SDayFileStamp loaded;
  CDay read;
  ASSERT_EQ(LoadDayFile(p, &read, &loaded), EDayFileError::kNone);
  EXPECT_EQ(loaded, saved);

  std::string bytes = ReadFile(p);
  const std::string same = bytes;
  // The file has 27 bytes: behind the food stand 2 bytes of grams and 10 of empty counts, so size
  // - 13 is the food's second byte. The size stays the same, so the stamp must depend on the
  // content.
  bytes[bytes.size() - 13] ^= 1;  // the food of the entry
  WriteFile(p, bytes);
  EXPECT_NE(StampDayFile(p), saved);
  // The reader ignores what follows the sixth meal, but the stamp must not.
  WriteFile(p, same + "x");
  EXPECT_NE(StampDayFile(p), saved);
  WriteFile(p, same);
  // The old bytes written anew give the old stamp, so the time of writing plays no part in it.
  EXPECT_EQ(StampDayFile(p), saved);
  fs::remove(p);
  EXPECT_FALSE(StampDayFile(p).exists);
}
