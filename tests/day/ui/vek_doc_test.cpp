// The day document reads and writes its file and says how that went; it asks and shows
// nothing itself (the window around it does).
#include "day/ui/vek_doc.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <utility>

#include "base/ui/message_box.h"
#include "day/day_file.h"
#include "support/food_indexes.h"
#include "support/temp_dir.h"

using orvanel::test::kChocolateMilk;
using orvanel::test::kHumanMilk;
using orvanel::test::kWholeMilk;

namespace {

namespace fs = std::filesystem;

QString Path(const char* name) {
  return QString::fromStdString((orvanel::test::TestDir() / name).string());
}

// Entries of breakfast and lunch in a day file (-1, -1 when it cannot be read).
std::pair<int, int> BreakfastAndLunch(const QString& path) {
  CDay day;
  if (LoadDayFile(path.toStdString(), &day) != EDayFileError::kNone) return {-1, -1};
  return {static_cast<int>(day.Meal(0).Count()), static_cast<int>(day.Meal(2).Count())};
}

class VekDocTest : public ::testing::Test {
 protected:
  // Any message box is a fault here.
  CScopedMessageAnswers m_noMessages{[](const QString& text, EMessageButtons, EMessageIcon) {
    ADD_FAILURE() << "the document showed: " << text.toStdString();
    return EMessageAnswer::kCancel;
  }};
};

TEST_F(VekDocTest, FileErrorsComeBackAndTheDayIsAsTheirRulesSay) {
  orvanel::test::WriteFile("bad.ov3", std::string("\x01\x00\x02\x00", 4));
  const struct {
    const char* name;
    EDayFileError error;
  } opens[] = {{"bad.ov3", EDayFileError::kFormat}, {"absent.ov3", EDayFileError::kNotFound}};
  for (const auto& c : opens) {
    CVekDoc doc;
    doc.Meal(0).Append(CFood(kWholeMilk, 1));
    EXPECT_EQ(doc.OnOpenDocument(Path(c.name)), c.error) << c.name;
    EXPECT_EQ(doc.Day().Meal(0).Count(), 0u) << "a failed open leaves the day empty";
    EXPECT_TRUE(doc.PathName().isEmpty());
  }

  // A save that fails keeps the day modified and without the new path.
  CVekDoc doc;
  doc.Meal(0).Append(CFood(kHumanMilk, 246));
  doc.SetModified();
  QSignalSpy saved(&doc, &CVekDoc::Saved);
  const SDaySaveResult r = doc.OnSaveDocument(Path("no-folder/day.ov3"));
  EXPECT_EQ(r.error, EDayFileError::kNotFound);
  EXPECT_FALSE(r.changedOnDisk);
  EXPECT_FALSE(r.Saved());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(doc.PathName().isEmpty());
  EXPECT_EQ(saved.count(), 0);

  // Reading again a file that went away keeps the window's day.
  ASSERT_TRUE(doc.OnSaveDocument(Path("day.ov3")).Saved());
  fs::remove(Path("day.ov3").toStdString());
  EXPECT_EQ(doc.Reload(), EDayFileError::kNotFound);
  EXPECT_EQ(doc.Day().Meal(0).Count(), 1u);
}

// Over its own file changed by someone else the document writes nothing and says so; the
// window then asks, and saves again with overwrite when the user keeps the window's day.
TEST_F(VekDocTest, AFileChangedOnDiskIsWrittenOnlyWhenToldTo) {
  const QString path = Path("day.ov3");
  CVekDoc doc;
  doc.Meal(0).Append(CFood(kHumanMilk, 246));
  ASSERT_TRUE(doc.OnSaveDocument(path).Saved());
  CDay theirs;
  theirs.Meal(2).Append(CFood(kChocolateMilk, 100));
  theirs.Meal(2).Append(CFood(6, 100));
  ASSERT_EQ(SaveDayFile(path.toStdString(), theirs), EDayFileError::kNone);

  doc.Meal(0).Append(CFood(kWholeMilk, 10));
  doc.SetModified();
  QSignalSpy saved(&doc, &CVekDoc::Saved);
  const SDaySaveResult asked = doc.OnSaveDocument(path);
  EXPECT_TRUE(asked.changedOnDisk);
  EXPECT_EQ(asked.error, EDayFileError::kNone);
  EXPECT_FALSE(asked.Saved());
  EXPECT_EQ(BreakfastAndLunch(path), std::make_pair(0, 2)) << "their day is still on disk";
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(saved.count(), 0);
  EXPECT_TRUE(doc.OnSaveDocument(path, true).Saved());
  EXPECT_EQ(BreakfastAndLunch(path), std::make_pair(2, 0));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(saved.count(), 1);
  // What it wrote is what it read last: the next save asks nothing.
  EXPECT_TRUE(doc.OnSaveDocument(path).Saved());
}

}  // namespace
