#include "diary/weight_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "diary/weight_history.h"
#include "support/temp_dir.h"

namespace {

using orvanel::test::ReadFile;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

SDayDate D(const char* iso) { return *ParseIsoDate(iso); }
SWeightEntry W(const char* iso, double kg) {
  SWeightEntry e;
  e.date = D(iso);
  e.kg = kg;
  return e;
}

TEST(WeightLog, ReadsWhatItCanAndNamesTheRest) {
  struct SCase {
    const char* line;
    std::optional<EWeightLineError> error;  // nothing: read
  } cases[] = {
      {"2026-12-01,81.4,,,", std::nullopt},
      {"2026-12-01,81.4", std::nullopt},  // the optional fields may be left off
      {" 2026-12-01 , 81.4 ,22.5,90,after lunch", std::nullopt},  // spaces around numbers
      {"2026-12-01,\"81.4\",,,\"a, b\"", std::nullopt},           // quoted numbers and notes
      {"2026-12-01,81.4,,,note,extra", std::nullopt},             // columns it does not know
      {"2026-12-01", EWeightLineError::kFields},
      {"2026-02-30,81.4", EWeightLineError::kDate},
      {"12/01/2026,81.4", EWeightLineError::kDate},
      {"2026-12-01,heavy", EWeightLineError::kWeight},
      {"2026-12-01,", EWeightLineError::kWeight},
      {"2026-12-01,19.9", EWeightLineError::kWeight},
      {"2026-12-01,400.1", EWeightLineError::kWeight},
      {"2026-12-01,nan", EWeightLineError::kWeight},
      {"2026-12-01,81,0.5", EWeightLineError::kBodyFat},
      {"2026-12-01,81,,400", EWeightLineError::kWaist},
      {"2026-12-01,81,,,\"open", EWeightLineError::kFields},
  };
  for (const SCase& c : cases) {
    const CWeightLog log = CWeightLog::Parse(std::string("date,weight_kg\n") + c.line + "\n");
    if (!c.error) {
      ASSERT_EQ(log.Entries().size(), 1u) << c.line;
      EXPECT_EQ(log.Entries()[0].date, D("2026-12-01"));
      EXPECT_DOUBLE_EQ(log.Entries()[0].kg, 81.4) << c.line;
      EXPECT_TRUE(log.Unread().empty()) << c.line;
    } else {
      EXPECT_TRUE(log.Entries().empty()) << c.line;
      ASSERT_EQ(log.Unread().size(), 1u) << c.line;
      EXPECT_EQ(log.Unread()[0].line, 2) << c.line;
      EXPECT_EQ(log.Unread()[0].error, *c.error) << c.line;
    }
  }
  const CWeightLog full = CWeightLog::Parse("2026-12-01,81.4,22.5,90.2,\"after \"\"lunch\"\"\"\n");
  ASSERT_EQ(full.Entries().size(), 1u);
  EXPECT_EQ(full.Entries()[0].fatPercent, 22.5);
  EXPECT_EQ(full.Entries()[0].waistCm, 90.2);
  EXPECT_EQ(full.Entries()[0].note, "after \"lunch\"");
}

TEST(WeightLog, EditsChangeOnlyTheirLineAndKeepUnreadLinesByteForByte) {
  // Out of order, CRLF, a line it cannot read, a second weight for a date.
  const std::string file =
      "Date,Weight_kg,Body_fat_percent,Waist_cm,Note\r\n"
      "2026-12-05,80.9,,,\r\n"
      "2026-12-01,81.4,,,\"two, \"\"lines\"\"\"\r\n"
      "# scale was broken\r\n"
      "2026-12-05,70,,,\r\n"
      "2026-12-03,81.0,,,\r\n";
  CWeightLog log = CWeightLog::Parse(file);
  ASSERT_EQ(log.Entries().size(), 3u);
  EXPECT_EQ(log.Entries()[0].note, "two, \"lines\"");
  ASSERT_EQ(log.Unread().size(), 2u);
  EXPECT_EQ(log.Unread()[0].line, 4);
  EXPECT_EQ(log.Unread()[0].error, EWeightLineError::kFields);
  EXPECT_EQ(log.Unread()[1].line, 5);
  EXPECT_EQ(log.Unread()[1].error, EWeightLineError::kSecondDay);
  EXPECT_DOUBLE_EQ(log.Find(D("2026-12-05"))->kg, 80.9);  // the first weight of a date holds

  // Sorted; each unread line goes along with the record it followed, a second weight with the
  // first of its date.
  const std::string sorted =
      "Date,Weight_kg,Body_fat_percent,Waist_cm,Note\r\n"
      "2026-12-01,81.4,,,\"two, \"\"lines\"\"\"\r\n"
      "# scale was broken\r\n"
      "2026-12-03,81.0,,,\r\n"
      "2026-12-05,80.9,,,\r\n"
      "2026-12-05,70,,,\r\n";
  EXPECT_EQ(log.Bytes(), sorted);

  EXPECT_FALSE(log.Set({D("2026-12-02"), 81.25, 24.0, std::nullopt, "new, scale"}).has_value());
  const auto old = log.Set(W("2026-12-03", 80.8));
  ASSERT_TRUE(old.has_value());
  EXPECT_DOUBLE_EQ(old->kg, 81.0);
  EXPECT_EQ(log.Bytes(),
            "Date,Weight_kg,Body_fat_percent,Waist_cm,Note\r\n"
            "2026-12-01,81.4,,,\"two, \"\"lines\"\"\"\r\n"
            "# scale was broken\r\n"
            "2026-12-02,81.25,24,,\"new, scale\"\r\n"
            "2026-12-03,80.8,,,\r\n"
            "2026-12-05,80.9,,,\r\n"
            "2026-12-05,70,,,\r\n");

  // Removing a record leaves the lines it could not read in the file.
  ASSERT_TRUE(log.Remove(D("2026-12-01")).has_value());
  EXPECT_FALSE(log.Remove(D("2026-12-01")).has_value());
  EXPECT_EQ(log.Bytes(),
            "Date,Weight_kg,Body_fat_percent,Waist_cm,Note\r\n"
            "# scale was broken\r\n"
            "2026-12-02,81.25,24,,\"new, scale\"\r\n"
            "2026-12-03,80.8,,,\r\n"
            "2026-12-05,80.9,,,\r\n"
            "2026-12-05,70,,,\r\n");
  EXPECT_EQ(CWeightLog::Parse(log.Bytes()).Entries(), log.Entries());
  // A weight given for the date settles it; so does removing it.
  log.Set(W("2026-12-05", 80.7));
  EXPECT_EQ(log.Bytes().find("2026-12-05,70"), std::string::npos);
  CWeightLog again = CWeightLog::Parse(sorted);
  again.Remove(D("2026-12-05"));
  EXPECT_EQ(CWeightLog::Parse(again.Bytes()).Find(D("2026-12-05")), nullptr);
}

TEST(WeightLog, FileEndsAndQuotesNeverLoseALine) {
  // No line end after the last record: the next record starts a line of its own.
  CWeightLog log = CWeightLog::Parse("2026-12-01,81.4");
  log.Set(W("2026-12-02", 81.2));
  EXPECT_EQ(log.Bytes(), "2026-12-01,81.4\r\n2026-12-02,81.2,,,\r\n");
  // A file of LF lines keeps them, and a new file starts with the header.
  log = CWeightLog::Parse("2026-12-01,81.4\n");
  log.Set(W("2026-11-30", 82));
  EXPECT_EQ(log.Bytes(), "2026-11-30,82,,,\n2026-12-01,81.4\n");
  log = CWeightLog::Parse("");
  log.Set({D("2026-11-30"), 82, std::nullopt, std::nullopt, "a\nb"});
  // A note keeps to the one line of its record.
  EXPECT_EQ(log.Bytes(), std::string(kWeightLogHeader) + "\r\n2026-11-30,82,,,a b\r\n");
  // A quote left open costs its own line only, even with quotes in the lines after it.
  const std::string stray = "2026-12-01,81,,,\"oops\n2026-12-02,80,,,\"a\"\n2026-12-03,79\n";
  log = CWeightLog::Parse(stray);
  EXPECT_EQ(log.Entries().size(), 2u);
  ASSERT_EQ(log.Unread().size(), 1u);
  EXPECT_EQ(log.Unread()[0].line, 1);
  EXPECT_EQ(log.Bytes(), stray);
}

TEST(WeightLog, EditUnderTheFolderLockWritesAPrivateFileOrNothing) {
  const auto dir = TestDir() / "diary";
  std::filesystem::create_directories(dir);
  auto add = [&](const char* date, double kg) {
    return EditWeightLog(dir, [&](CWeightLog& log) {
      log.Set(W(date, kg));
      return true;
    });
  };
  ASSERT_TRUE(add("2026-12-02", 80.5).written);
  ASSERT_TRUE(add("2026-12-01", 81).written);
  EXPECT_EQ(ReadFile(WeightLogPath(dir)),
            std::string(kWeightLogHeader) + "\r\n2026-12-01,81,,,\r\n2026-12-02,80.5,,,\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(WeightLogPath(dir).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  const std::string before = ReadFile(WeightLogPath(dir));
  const SWeightEditResult none = EditWeightLog(dir, [](CWeightLog& log) {
    log.Remove(log.Entries()[0].date);
    return false;
  });
  EXPECT_TRUE(none.Ok());
  EXPECT_FALSE(none.written);
  EXPECT_EQ(ReadFile(WeightLogPath(dir)), before);

  // A folder in the log's place is an error, and nothing is edited.
  const auto odd = TestDir() / "odd";
  std::filesystem::create_directories(odd / kWeightLogName);
  bool called = false;
  const SWeightEditResult r = EditWeightLog(odd, [&](CWeightLog&) { return called = true; });
  EXPECT_FALSE(r.Ok());
  EXPECT_FALSE(called);
  EXPECT_FALSE(r.Message("weight.csv").empty());
  // A folder that is not there cannot be locked.
  EXPECT_FALSE(EditWeightLog(TestDir() / "missing", [](CWeightLog&) { return true; }).Ok());
}

TEST(WeightHistory, UndoPutsTheDateBackUnlessSomeoneChangedItSince) {
  const auto dir = TestDir() / "diary";
  std::filesystem::create_directories(dir);
  CWeightHistory history;
  // Logs like the dialog: the entry, with what it replaced.
  auto log = [&](const char* date, double kg) {
    std::optional<SWeightEntry> before;
    ASSERT_TRUE(EditWeightLog(dir, [&](CWeightLog& l) {
                  before = l.Set(W(date, kg));
                  return true;
                }).Ok());
    history.Record({dir, D(date), before, W(date, kg)});
  };
  auto weightOf = [&](const char* date) -> std::optional<double> {
    CWeightLog l;
    EXPECT_EQ(LoadWeightLog(WeightLogPath(dir), &l), EDayFileError::kNone);
    const SWeightEntry* e = l.Find(D(date));
    return e ? std::optional<double>(e->kg) : std::nullopt;
  };
  log("2026-12-01", 81);
  log("2026-12-01", 80.5);  // replaces the first
  log("2026-12-02", 80);
  bool changed = true;
  ASSERT_TRUE(history.Undo(&changed).Ok());
  EXPECT_FALSE(changed);
  EXPECT_FALSE(weightOf("2026-12-02").has_value());
  ASSERT_TRUE(history.Undo(&changed).Ok());
  EXPECT_EQ(weightOf("2026-12-01"), 81);

  // A weight someone else wrote since the entry stays.
  ASSERT_TRUE(EditWeightLog(dir, [](CWeightLog& l) {
                l.Set(W("2026-12-01", 79));
                return true;
              }).Ok());
  ASSERT_TRUE(history.Undo(&changed).Ok());
  EXPECT_TRUE(changed);
  EXPECT_EQ(weightOf("2026-12-01"), 79);
  EXPECT_FALSE(history.CanUndo());

  EXPECT_TRUE(history.FirstNaming("weight.csv: line 3"));
  EXPECT_FALSE(history.FirstNaming("weight.csv: line 3"));
}

}  // namespace
