/*
 * Checks the settings profile, an INI file of sections and key=value lines, both through CProfile
 * and through the typed keys laid over it. A test usually prepares the file's bytes or writes
 * through CProfile, then compares the values read back, the raw bytes on disk, or both, since a
 * reader and a writer that share one mistake would still agree with each other. The files lie
 * under TestDir(), and the expected path is spelled out here instead of being asked from CProfile.
 * The last tests turn to access rights, a missing HOME, oversized files and writes that fail.
 */
#include "base/profile.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "app/session.h"
#include "base/profile_keys.h"
#include "base/string_table.h"
#include "res/string_ids.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using orvanel::test::ReadFile;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {
// Tests that write through RunningSession() and then look at this path rely on the session's
// profile being the same file.
fs::path ProfilePath() { return TestDir() / ".config" / "orvanel" / "orvanel.ini"; }
// The profile file with these bytes, in its folder.
fs::path WriteProfileFile(const std::string& bytes) {
  // No error if the folder is there already, so a test can call this again and again to replace
  // the contents.
  fs::create_directories(ProfilePath().parent_path());
  return WriteFile(ProfilePath(), bytes);
}
}  // namespace

TEST(Profile, PathFollowsXdgConfigHome) {
  EXPECT_EQ(CProfile::DefaultPath(), ProfilePath());
  // Goes through the session, so this also shows that the running program writes to the default
  // path and not merely that the path is computed.
  WriteProfileInt(kPlanDays, 90, RunningSession().Profile());
  EXPECT_NE(ReadFile(ProfilePath()).find("Days=90"), std::string::npos);
}

TEST(Profile, IntegersReadAsTheirLeadingDigits) {
  // The digits after an optional minus are read and the low 16 bits kept as a signed number: 70000
  // - 65536 = 4464, and 99999999999 ends in the bits 0xE7FF, which is 59391 - 65536 = -6145. A
  // plus sign is no digit, so "+5" gives 0.
  struct {
    const char* stored;
    int16_t read;
  } cases[] = {
      {"40", 40},    {"-5", -5},      {"12abc", 12},      {"abc", 0},
      {"", 0},       {"-", 0},        {"+5", 0},          {"  7  ", 7},
      {"65535", -1}, {"70000", 4464}, {"-32768", -32768}, {"32768", -32768},
      {"007", 7},    {"-0", 0},       {"1 2", 1},         {"99999999999", -6145},
  };
  for (const auto& c : cases) {
    WriteProfileFile(std::string("[Options]\nValue=") + c.stored + "\n");
    // 77 stands in no row, so a read that fell back to the default would fail: a key that is
    // present but has no number reads as 0, not as the default.
    EXPECT_EQ(CProfile(ProfilePath()).ReadInt("Options", "Value", 77), c.read)
        << "stored \"" << c.stored << "\"";
  }
}

TEST(Profile, IntegersAreWrittenAsSigned16Bits) {
  CProfile p(ProfilePath());
  // 65535 is 0xFFFF, which as a signed 16-bit number is -1, and so it is stored. A caller that
  // wants the unsigned half of a color back has to cast to uint16_t, as below.
  ASSERT_TRUE(p.WriteInt("Color", "View LW", 65535));
  EXPECT_NE(ReadFile(ProfilePath()).find("View LW=-1\n"), std::string::npos);
  EXPECT_EQ(p.ReadInt("Color", "View LW", 0), -1);
  EXPECT_EQ(static_cast<uint16_t>(p.ReadInt("Color", "View LW", 0)), 0xFFFF);
  ASSERT_TRUE(p.WriteInt("Color", "View LW", -1));
  EXPECT_EQ(p.ReadInt("Color", "View LW", 0), -1);
  ASSERT_TRUE(p.WriteInt("Color", "View HW", 40000));
  EXPECT_EQ(p.ReadInt("Color", "View HW", 0), 40000 - 65536);
  // A missing key and a missing section both give the caller's default.
  EXPECT_EQ(p.ReadInt("Color", "Missing", 1234), 1234);
  EXPECT_EQ(p.ReadInt("Nowhere", "View LW", 55), 55);
}

TEST(Profile, TextsAreStoredAsTheyAre) {
  CProfile p(ProfilePath());
  // Values with characters that mean something in an INI file: blanks at the ends, an equals sign,
  // a semicolon, brackets. Each round overwrites File1, so the text read back must be that round's
  // own.
  for (const std::string& t : {std::string(" padded  "), std::string("a=b;c"), std::string(""),
                               std::string("/home/u/My Days/day 1.ov3"), std::string("[x]")}) {
    ASSERT_TRUE(p.WriteText("Recent File List", "File1", t));
    EXPECT_EQ(p.ReadText("Recent File List", "File1", "none"), t);
  }
  EXPECT_EQ(p.ReadText("Recent File List", "File2", "none"), "none");
}

TEST(Profile, NamesMatchWithoutRegardToCase) {
  CProfile p(ProfilePath());
  ASSERT_TRUE(p.WriteInt("Options", "Fat Warning Percent", 25));
  EXPECT_EQ(p.ReadInt("OPTIONS", "fat warning PERCENT", 0), 25);
  ASSERT_TRUE(p.WriteInt("options", "FAT WARNING PERCENT", 35));
  EXPECT_EQ(p.ReadInt("Options", "Fat Warning Percent", 0), 35);
  const std::string file = ReadFile(ProfilePath());
  // The search starts at 1 to step over the bracket that opens the file; another one would be a
  // second section header, added because the case differed.
  EXPECT_EQ(file.find("[", 1), std::string::npos) << "one section only:\n" << file;
  EXPECT_EQ(file.find("=", file.find("=") + 1), std::string::npos) << "one key only:\n" << file;
}

// Every read asks the file: a second profile object, or an editor, sees a write at once.
TEST(Profile, NothingIsCached) {
  // Both objects exist before the first write, so b cannot have picked up the value while being
  // made.
  CProfile a(ProfilePath()), b(ProfilePath());
  EXPECT_EQ(b.ReadInt("BMI", "Height", 66), 66);
  ASSERT_TRUE(a.WriteInt("BMI", "Height", 70));
  EXPECT_EQ(b.ReadInt("BMI", "Height", 66), 70);
  // Lower case names and blanks around the equals sign, as someone might type them by hand, must
  // still be found.
  WriteProfileFile("[bmi]\nheight = 61\n");
  EXPECT_EQ(a.ReadInt("BMI", "Height", 66), 61);
}

TEST(Profile, WritesKeepEverythingElse) {
  WriteProfileFile(
      "; comment\n[Options]\nFat Warning Percent=30\nstray line\n\n[CalExp]\nDuration=45\n");
  CProfile p(ProfilePath());
  // The three writes take different paths: a new key in an existing section, a new value for an
  // existing key, and a section that is not there yet.
  ASSERT_TRUE(p.WriteInt("Options", "Right Button", 2));
  ASSERT_TRUE(p.WriteInt("CalExp", "Duration", 60));
  ASSERT_TRUE(p.WriteText("NIP", "F1", "12"));
  EXPECT_EQ(p.ReadInt("Options", "Fat Warning Percent", 0), 30);
  EXPECT_EQ(p.ReadInt("Options", "Right Button", 0), 2);
  EXPECT_EQ(p.ReadInt("CalExp", "Duration", 0), 60);
  EXPECT_EQ(p.ReadText("NIP", "F1", ""), "12");
  const std::string file = ReadFile(ProfilePath());
  EXPECT_NE(file.find("; comment\n"), std::string::npos);
  EXPECT_NE(file.find("stray line\n"), std::string::npos);
  // The new key has to go in before the next section header; added at the end of the file it would
  // belong to another section.
  EXPECT_LT(file.find("Right Button=2"), file.find("[CalExp]")) << file;
  // Only the profile and its lock file: no temporary file stays behind.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(ProfilePath().parent_path()))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"orvanel.ini", "orvanel.ini.lock"}));
}

// A line break, a key with "=" or a section with "]" would turn into other lines of
// the file; such a write is refused and changes nothing.
TEST(Profile, WritesThatWouldBreakTheFileAreRefused) {
  CProfile p(ProfilePath());
  ASSERT_TRUE(p.WriteText("Recent File List", "File1", "a.ov3"));
  const std::string before = ReadFile(ProfilePath());
  // Stored as it is, this value would end File1's line and add an [Options] section with Right
  // Button=9, a setting nobody chose.
  EXPECT_FALSE(p.WriteText("Recent File List", "File1", "evil\n[Options]\nRight Button=9"));
  EXPECT_FALSE(p.WriteText("Recent File List", "File=2", "x"));
  EXPECT_FALSE(p.WriteText("Recent]", "File2", "x"));
  EXPECT_FALSE(p.WriteText("Recent File List", "", "x"));
  EXPECT_FALSE(p.WriteText("Recent File List", "File\r2", "x"));
  // Comparing all bytes also catches a refused write that rewrote the file or left an empty
  // section behind.
  EXPECT_EQ(ReadFile(ProfilePath()), before);
}

TEST(Profile, DamagedProfilesReadWithoutCrashing) {
  // Its length from the array itself: the NULs inside would end a C string early.
  static constexpr char kNulLines[] = "[Options]\n\0\0=\0\nFat Warning Percent=23\n";
  // The fixed seed gives the same garbage on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string garbage(64 * 1024, '\0');
  for (char& c : garbage) c = static_cast<char>(rng());
  const std::string megaLine(1 << 20, 'x');
  struct {
    const char* what;
    std::string content;
    // The value expected from the read below, whose default is 30. Rows with 30 are those where no
    // key counts as being in [Options]; the row with 0 has the key, but its value starts with a
    // letter.
    int16_t fatWarning;
  } cases[] = {
      {"binary garbage", garbage, 30},
      {"a line of 1 MB", "[Options]\n" + megaLine + "\nFat Warning Percent=44\n", 44},
      {"a 1 MB key line", "[Options]\nFat Warning Percent=" + megaLine + "5\n", 0},
      {"a 1 MB section name", "[" + megaLine + "]\nFat Warning Percent=1\n", 30},
      {"no sections", "Fat Warning Percent=12\nRight Button=1\n", 30},
      {"no line end", "[Options]\nFat Warning Percent=21", 21},
      {"CR LF lines", "[Options]\r\nFat Warning Percent=22\r\n", 22},
      {"NUL bytes", std::string(kNulLines, sizeof kNulLines - 1), 23},
      {"unclosed section", "[Options\nFat Warning Percent=24\n", 30},
  };
  for (const auto& c : cases) {
    WriteProfileFile(c.content);
    CProfile p(ProfilePath());
    EXPECT_EQ(p.ReadInt("Options", "Fat Warning Percent", 30), c.fatWarning) << c.what;
    // A write must also work on a damaged file. In the row without a line end the new key needs a
    // line of its own: joined to "Fat Warning Percent=21" it would not be found again.
    ASSERT_TRUE(p.WriteInt("Options", "Left Button QInput", 0)) << c.what;
    EXPECT_EQ(p.ReadInt("Options", "Left Button QInput", 1), 0) << c.what;
    // The write must not change how the damaged part reads. In the unclosed section row, a proper
    // [Options] header put above the old key line would turn 30 into 24.
    EXPECT_EQ(p.ReadInt("Options", "Fat Warning Percent", 30), c.fatWarning) << c.what;
  }
}

// A pipe or a device in the profile's place reads as an empty profile: no read blocks on
// a pipe without a writer or runs on without end from /dev/zero (alarm ends a hang).
TEST(Profile, PipesAndDevicesReadAsEmpty) {
  const fs::path fifo = TestDir() / "fifo.ini";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path zero = TestDir() / "zero.ini";
  // The name is that of an ordinary file while the target is a device, so what counts is where the
  // link leads.
  fs::create_symlink("/dev/zero", zero);
  for (const fs::path& path : {fifo, zero}) {
    ::alarm(10);
    EXPECT_EQ(CProfile(path).ReadInt("Options", "Fat Warning Percent", 30), 30) << path;
    EXPECT_EQ(CProfile(path).ReadText("Options", "Font", "none"), "none") << path;
    ::alarm(0);
  }
}

// Two running copies writing different keys at the same time never lose each other's.
TEST(Profile, ConcurrentWritersLoseNoKeys) {
  // Four processes make 60 writes each to one file. A writer that read the file before another's
  // write and replaced it afterwards would drop that other key.
  constexpr int kWriters = 4;
  constexpr int kKeys = 60;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child must not return into the test framework, where it would run the remaining tests a
    // second time; _exit also skips the exit handlers and buffered output copied from the parent.
    if (pid == 0) {
      CProfile p(ProfilePath());
      bool ok = true;
      // The write stands before "&& ok", so the remaining keys are still written after one has
      // failed.
      for (int k = 0; k < kKeys; ++k)
        ok = p.WriteInt("Writer " + std::to_string(w), "Key" + std::to_string(k), k) && ok;
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  CProfile p(ProfilePath());
  // The default -1 is no value of k, so a lost key counts as missing just as a wrong value does.
  int missing = 0;
  for (int w = 0; w < kWriters; ++w)
    for (int k = 0; k < kKeys; ++k)
      missing += p.ReadInt("Writer " + std::to_string(w), "Key" + std::to_string(k), -1) != k;
  EXPECT_EQ(missing, 0);
}

TEST(ProfileKeys, FreshProfileDefaults) {
  // This key and kCalExpCurrentWeight name the same stored entry but differ in their defaults, -1
  // and 200. As long as nothing is stored, each gives its own.
  EXPECT_EQ(ReadProfileInt(kEquivalenceWeight, RunningSession().Profile()), -1);
  EXPECT_EQ(ReadProfileInt(kCalExpCurrentWeight, RunningSession().Profile()), 200);
  // Yellow: red 255 and green 255 in the low half, blue 0 in the high half.
  const uint32_t color =
      static_cast<uint16_t>(ReadProfileInt(kViewColorLow, RunningSession().Profile())) |
      static_cast<uint32_t>(
          static_cast<uint16_t>(ReadProfileInt(kViewColorHigh, RunningSession().Profile())))
          << 16;
  // The casts to uint16_t above matter: a half stored as -1 and widened with its sign would also
  // set the upper 16 bits.
  EXPECT_EQ(color, 0x0000FFFFu);
  EXPECT_EQ(ReadProfileText(NipLowKey(3), RunningSession().Profile()), "");
  EXPECT_EQ(ReadProfileText(NipHighKey(9), kNipViewHighDefault, RunningSession().Profile()),
            "9999");
  EXPECT_FALSE(fs::exists(ProfilePath())) << "reading never creates the profile";

  ASSERT_TRUE(WriteProfileInt(kCalExpCurrentWeight, 150, RunningSession().Profile()));
  // Written through the one key and read through the other: once a value is stored, the defaults
  // no longer matter.
  EXPECT_EQ(ReadProfileInt(kEquivalenceWeight, RunningSession().Profile()), 150);
  // The index counts from 0 and the stored names from 1, so index 3 is File4.
  ASSERT_TRUE(WriteProfileText(RecentFileKey(3), "d.ov3", RunningSession().Profile()));
  EXPECT_EQ(CProfile(ProfilePath()).ReadText("Recent File List", "File4", ""), "d.ov3");
}

// The names are program data and string resources at once; both must agree.
TEST(ProfileKeys, NamesAreTheStringResources) {
  // Pairs a string resource with the section or key name that a typed key carries, so a rename on
  // one side alone fails. A name used in several sections, such as Height, is compared through one
  // of its keys.
  struct {
    int id;
    const char* name;
  } cases[] = {
      {IDS_PROFILE_OPTIONS, kFatWarningPercent.section},
      {IDS_PROFILE_FAT_WARNING_PERCENT, kFatWarningPercent.key},
      {IDS_PROFILE_LEFT_BUTTON_QINPUT, kLeftButtonQInput.key},
      {IDS_PROFILE_RIGHT_BUTTON, kRightButton.key},
      {IDS_PROFILE_COLOR, kViewColorLow.section},
      {IDS_PROFILE_NIP, NipLowKey(1).section},
      {IDS_PROFILE_CALORIC_NEED, kCaloricNeedAge.section},
      {IDS_PROFILE_AGE, kCaloricNeedAge.key},
      {IDS_PROFILE_WEIGHT, kCaloricNeedWeight.key},
      {IDS_PROFILE_IDEAL_WEIGHT, kCaloricNeedIdealWeight.key},
      {IDS_PROFILE_ACTIVITY, kCaloricNeedActivity.key},
      {IDS_PROFILE_RECOMMENDED_WEIGHT, kRecommendedWeightHeight.section},
      {IDS_PROFILE_HEIGHT, kRecommendedWeightHeight.key},
      {IDS_PROFILE_SEX, kRecommendedWeightSex.key},
      {IDS_PROFILE_WEIGHT_CONTROL_PLAN, kPlanDays.section},
      {IDS_PROFILE_CURRENT_WEIGHT, kPlanCurrentWeight.key},
      {IDS_PROFILE_ACTIVITY_LEVEL, kPlanActivityLevel.key},
      {IDS_PROFILE_DAYS, kPlanDays.key},
      {IDS_PROFILE_CALEXP, kCalExpDuration.section},
      {IDS_PROFILE_DURATION, kCalExpDuration.key},
      {IDS_PROFILE_FAVORITE_ACTIVITY, kCalExpFavoriteActivity.key},
      {IDS_BMI_SECTION, kBmiHeight.section},
      {IDS_PROFILE_AGE_GROUP, kCholesterolAgeGroup.key},
      {IDS_PROFILE_TC, kCholesterolTc.key},
      {IDS_PROFILE_LDL, kCholesterolLdl.key},
      {IDS_PROFILE_HDL, kCholesterolHdl.key},
      {IDS_PROFILE_TRI, kCholesterolTri.key},
      {IDS_PROFILE_VELGRAPH, kVelGraphNutrient.section},
      {IDS_PROFILE_NUTRIENT, kVelGraphNutrient.key},
  };
  for (const auto& c : cases) EXPECT_EQ(StringOrEmpty(c.id), c.name) << c.id;
}

// The names a user's profile already holds: a key renamed in the program would leave the
// stored value behind unread. Each typed key writes exactly its own line under its own
// section, and every key of the header is in this table.
TEST(ProfileKeys, NamesOnDiskStayAsStored) {
  using AnyKey = std::variant<SProfileInt, SProfileText>;
  // One key with the place where it must land in the file; the names are written out as literals,
  // so that a change in the header cannot change the expectation along with it.
  struct SRow {
    std::string name;  // as in base/profile_keys.h
    AnyKey key;
    std::string section, onDisk;
  };
// Uses k twice, as the key object and as its spelling in text; the scan of the header below looks
// rows up by that spelling.
#define ROW(k, section, key) SRow{#k, k, section, key}
  std::vector<SRow> rows = {
      ROW(kDiaryFolder, "Diary", "Folder"),
      ROW(kRecentFoods, "Food Lists", "Recent"),
      ROW(kFavoriteFoods, "Food Lists", "Favourites"),
      ROW(kRecentFoodGrams, "Food Lists", "Recent Grams"),
      ROW(kFatWarningPercent, "Options", "Fat Warning Percent"),
      ROW(kLeftButtonQInput, "Options", "Left Button QInput"),
      ROW(kRightButton, "Options", "Right Button"),
      ROW(kReferenceValues, "Options", "Reference Values"),
      ROW(kViewColorLow, "Color", "View LW"),
      ROW(kViewColorHigh, "Color", "View HW"),
      ROW(kCaloricNeedAge, "Caloric Need", "Age"),
      ROW(kCaloricNeedWeight, "Caloric Need", "Weight"),
      ROW(kCaloricNeedIdealWeight, "Caloric Need", "Ideal Weight"),
      ROW(kCaloricNeedActivity, "Caloric Need", "Activity"),
      ROW(kIntakeAge, "Caloric Need", "Age"),
      ROW(kIntakeActivity, "Caloric Need", "Activity"),
      ROW(kCaloricNeedSex, "Caloric Need", "Sex"),
      ROW(kCaloricNeedHeight, "Caloric Need", "Height"),
      ROW(kRecommendedWeightHeight, "Recommended Weight", "Height"),
      ROW(kRecommendedWeightAge, "Recommended Weight", "Age"),
      ROW(kRecommendedWeightSex, "Recommended Weight", "Sex"),
      ROW(kPlanCurrentWeight, "Weight Control Plan", "Current Weight"),
      ROW(kPlanActivityLevel, "Weight Control Plan", "Activity Level"),
      ROW(kPlanDays, "Weight Control Plan", "Days"),
      ROW(kCalExpCurrentWeight, "CalExp", "Current Weight"),
      ROW(kEquivalenceWeight, "CalExp", "Current Weight"),
      ROW(kCalExpDuration, "CalExp", "Duration"),
      ROW(kCalExpActivity, "CalExp", "Activity"),
      ROW(kCalExpFavoriteActivity, "CalExp", "Favorite Activity"),
      ROW(kBmiHeight, "BMI", "Height"),
      ROW(kBmiSex, "BMI", "Sex"),
      ROW(kBmiWeight, "BMI", "Weight"),
      ROW(kCholesterolSex, "Cholesterol Profile", "Sex"),
      ROW(kCholesterolAgeGroup, "Cholesterol Profile", "Age Group"),
      ROW(kCholesterolTc, "Cholesterol Profile", "TC"),
      ROW(kCholesterolLdl, "Cholesterol Profile", "LDL"),
      ROW(kCholesterolHdl, "Cholesterol Profile", "HDL"),
      ROW(kCholesterolTri, "Cholesterol Profile", "TRI"),
      ROW(kVelGraphNutrient, "VelGraph", "Nutrient"),
      ROW(kPreviewPages, "Settings", "PreviewPages"),
      ROW(kPrintPaper, "Settings", "Print Paper"),
      ROW(kPrintLandscape, "Settings", "Print Landscape"),
      ROW(kPrinterFont, "Settings", "Printer Font"),
      ROW(kPersonalFoodFile, "Settings", "Personal Food File"),
      ROW(kMainWindowLeft, "Main Window", "Left"),
      ROW(kMainWindowTop, "Main Window", "Top"),
      ROW(kMainWindowWidth, "Main Window", "Width"),
      ROW(kMainWindowHeight, "Main Window", "Height"),
      ROW(kMainWindowMaximized, "Main Window", "Maximized"),
      ROW(kPersonSex, "Person", "Sex"),
      ROW(kPersonAge, "Person", "Age"),
      ROW(kPersonBirthDate, "Person", "Birth Date"),
      ROW(kPersonHeight, "Person", "Height"),
      ROW(kPersonWeight, "Person", "Weight"),
      ROW(kPersonGoalWeight, "Person", "Goal Weight"),
      ROW(kPersonWeeklyRate, "Person", "Weekly Rate"),
      ROW(kPersonGoalDate, "Person", "Goal Date"),
      ROW(kPersonActivity, "Person", "Activity"),
      ROW(kPersonUnits, "Person", "Units"),
      ROW(kPersonEnergyUnit, "Person", "Energy Unit"),
      ROW(kPersonConfirmed, "Person", "Confirmed"),
      ROW(kNipBasis, "NIP", "Basis"),
  };
#undef ROW
  // These keys come from functions instead of constants: n from 1 to 9 gives F1 to F9 for the low
  // limits and T1 to T9 for the high ones.
  for (int n = 1; n <= 9; ++n) {
    rows.push_back({"NipLowKey", NipLowKey(n), "NIP", "F" + std::to_string(n)});
    rows.push_back({"NipHighKey", NipHighKey(n), "NIP", "T" + std::to_string(n)});
  }
  for (int i = 0; i < kRecentFileCount; ++i)
    rows.push_back(
        {"RecentFileKey", RecentFileKey(i), "Recent File List", "File" + std::to_string(i + 1)});

  for (const SRow& r : rows) {
    // Starts each row without a file, so the comparison below sees this key's section and line and
    // nothing left by the row before.
    fs::remove(ProfilePath());
    CProfile p(ProfilePath());
    // Number and text keys need different write functions, but 7 and "7" look the same on disk, so
    // one expected text serves both.
    if (const auto* k = std::get_if<SProfileInt>(&r.key)) {
      ASSERT_TRUE(WriteProfileInt(*k, 7, p));
    } else {
      ASSERT_TRUE(WriteProfileText(std::get<SProfileText>(r.key), "7", p));
    }
    // For kPlanDays the whole file must be "[Weight Control Plan]", then "Days=7", each with its
    // line end.
    EXPECT_EQ(ReadFile(ProfilePath()), "[" + r.section + "]\n" + r.onDisk + "=7\n") << r.name;
  }

  const std::string header = ReadFile(fs::path(ORVANEL_SOURCE_DIR) / "src/base/profile_keys.h");
  ASSERT_FALSE(header.empty());
  // The second group is the constant's name. Declarations are found only in this form, on one line
  // with single spaces.
  const std::regex declared(R"(inline constexpr SProfile(Int|Text) (\w+))");
  int keys = 0;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), declared);
       it != std::sregex_iterator(); ++it, ++keys) {
    const std::string name = (*it)[2];
    EXPECT_TRUE(
        std::any_of(rows.begin(), rows.end(), [&](const SRow& r) { return r.name == name; }))
        << name << " is not pinned here";
  }
  // Guards the loop above, which would pass without checking anything if the pattern stopped
  // matching the header.
  EXPECT_GT(keys, 40);
}

// The profile holds health data: it and its lock are the user's alone, whatever the umask.
TEST(Profile, FileAndLockAreTheOwnersAlone) {
  // A zero umask takes no bits away, so the modes checked below are the ones the program itself
  // asked for.
  const mode_t old = ::umask(0);
  CProfile p(ProfilePath());
  ASSERT_TRUE(p.WriteInt("Caloric Need", "Weight", 150));
  ::umask(old);
  EXPECT_EQ(fs::status(ProfilePath()).permissions(), static_cast<fs::perms>(0600));
  EXPECT_EQ(fs::status(ProfilePath().string() + ".lock").permissions(),
            static_cast<fs::perms>(0600));
}

// Without HOME the profile is in the home folder the password database gives, never in
// whatever folder the program was started from.
TEST(Profile, WithoutHomeThePasswordDatabaseGivesTheFolder) {
  // Returns a copy, because the pointer from getenv need not stay good once the environment
  // changes, and turns an unset variable into empty text, since a std::string cannot be made from
  // null.
  auto env = [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v != nullptr ? v : "");
  };
  const std::string home = env("HOME"), xdg = env("XDG_CONFIG_HOME");
  ::unsetenv("HOME");
  ::unsetenv("XDG_CONFIG_HOME");
  // Asked for while both variables are unset; they are set again before the first assertion, so a
  // failing one cannot leave later tests without them.
  const fs::path path = CProfile::DefaultPath();
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
  const passwd* pw = ::getpwuid(::getuid());
  ASSERT_NE(pw, nullptr);
  EXPECT_EQ(path, fs::path(pw->pw_dir) / ".config" / "orvanel" / "orvanel.ini");
  EXPECT_TRUE(path.is_absolute());
}

// A profile of many megabytes is damage: it reads as empty, is never written over (nothing
// of it is lost), and the reader stops at the key it asks for.
TEST(Profile, AProfileOverTheLimitIsLeftAlone) {
  std::string big = "[Options]\nFat Warning Percent=44\n";
  // The padding alone is kMaxBytes long, so the two lines in front push the file over the limit by
  // 33 bytes.
  big += std::string(CProfile::kMaxBytes, 'x');
  WriteProfileFile(big);
  CProfile p(ProfilePath());
  EXPECT_TRUE(p.TooLarge());
  // The key stands at the very top with 44, yet the default comes back: an oversized file is not
  // read even in part.
  EXPECT_EQ(p.ReadInt("Options", "Fat Warning Percent", 30), 30);
  EXPECT_FALSE(p.WriteInt("Options", "Left Button QInput", 0));
  EXPECT_EQ(ReadFile(ProfilePath()), big);

  // The same 33 bytes and 100 fewer of padding end 67 below the limit. The object p is kept, so
  // TooLarge() has to follow the file as it is now.
  WriteFile(ProfilePath(),
            "[Options]\nFat Warning Percent=44\n" + std::string(CProfile::kMaxBytes - 100, '\n'));
  EXPECT_FALSE(p.TooLarge());
  EXPECT_EQ(p.ReadInt("Options", "Fat Warning Percent", 30), 44);
}

// A profile that cannot take a value keeps it for the run (so a dialog that must be
// answered is answered once) and says why once; a later good write goes to the file.
TEST(Profile, ValuesThatCannotBeWrittenHoldForTheRunAndAreSaidOnce) {
  const fs::path blocked = TestDir() / "not-a-folder" / "orvanel.ini";
  const fs::path large = TestDir() / "large" / "orvanel.ini";
  const std::string big = "[Caloric Need]\nAge=33\n" + std::string(CProfile::kMaxBytes, 'x');
  struct {
    fs::path path;
    int expectedErr;  // 0: nothing said (a profile too large is said at start)
  } cases[] = {{blocked, ENOTDIR}, {large, 0}};
  // With a file in the folder's place, no path below it can be made or opened, which gives
  // ENOTDIR.
  WriteFile(blocked.parent_path(), "a file where the folder should be");
  fs::create_directories(large.parent_path());
  WriteFile(large, big);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    CProfile p(c.path);
    std::vector<int> said;
    // The handler is set before the first write, so that the one report is not missed.
    p.OnWriteFailure() = [&](const CProfile& failed, int err) {
      EXPECT_EQ(failed.Path(), c.path);
      said.push_back(err);
    };
    EXPECT_FALSE(p.WriteInt("Caloric Need", "Age", 52));
    EXPECT_FALSE(p.WriteText("NIP", "F1", "12"));
    // The same entry as the first write in another case: it must replace the 52 kept for the run,
    // not stand beside it.
    EXPECT_FALSE(p.WriteInt("caloric need", "AGE", 61));
    EXPECT_EQ(p.ReadInt("CALORIC NEED", "age", 0), 61);
    EXPECT_EQ(p.ReadText("nip", "f1", ""), "12");
    // Only what was written in this run is kept; a key that was not still gives the caller's
    // default.
    EXPECT_EQ(p.ReadInt("Caloric Need", "Weight", 180), 180);
    // Three writes failed, but at most one report came.
    EXPECT_EQ(said, c.expectedErr == 0 ? std::vector<int>{} : std::vector<int>{c.expectedErr});
  }
  EXPECT_TRUE(ReadFile(large) == big);  // (not printed: megabytes)

  // Once the folder can be made, the next write reaches the file and the run's value goes.
  CProfile p(blocked);
  // A new object with nothing kept yet; this failed write leaves it holding 52, which the later
  // write has to clear.
  EXPECT_FALSE(p.WriteInt("Caloric Need", "Age", 52));
  fs::remove(blocked.parent_path());
  EXPECT_TRUE(p.WriteInt("Caloric Need", "Age", 47));
  // A fresh object holds no values of its own, so 47 can only come from the file.
  EXPECT_EQ(CProfile(blocked).ReadInt("Caloric Need", "Age", 0), 47);
  EXPECT_EQ(p.ReadInt("Caloric Need", "Age", 0), 47);
}
