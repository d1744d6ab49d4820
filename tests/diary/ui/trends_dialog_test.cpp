#include "diary/ui/trends_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QScatterSeries>
#include <QTableWidget>
#include <QXYSeries>
#include <algorithm>
#include <vector>

#include "app/session.h"
#include "day/day_file.h"
#include "support/temp_dir.h"

namespace {

using orvanel::test::TestDir;

class TrendsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TestDir() / "diary";
    std::filesystem::create_directories(dir);
    Save("2026-12-20.ov3", 1, 244);
    Save("2026-12-21.ov3", 300, 0);
    Save("2026-12-23.ov3", 567, 0);  // 12-22 is a gap
    // Starts at 1, so nutrient 0 keeps its default targets.
    for (int n = 1; n < kNutrientCount; ++n) {
      targets.recommended[n] = 100;
      targets.low[n] = 80;
      targets.high[n] = 120;
    }
  }
  void Save(const char* name, uint16_t food, uint16_t grams) {
    CDay day;
    day.Meal(0).Append(CFood(food, grams));
    ASSERT_EQ(SaveDayFile(dir / name, day), EDayFileError::kNone);
  }
  std::filesystem::path dir;
  STrendTargets targets;
};

TEST_F(TrendsDialog, ShowsEveryDateWithGapsLeftEmptyAndTheAverage) {
  CTrendsDlg dlg(RunningSession().PersonalFoods(), dir, targets, QDate(2026, 12, 23));
  dlg.SetRange(CTrendsDlg::kLast7);
  QTableWidget* t = dlg.Table();
  ASSERT_EQ(t->rowCount(), 8);  // seven dates and the average
  EXPECT_EQ(t->item(0, 0)->text(), "2026-12-17");
  EXPECT_EQ(t->item(5, 0)->text(), "2026-12-22");
  EXPECT_EQ(t->item(5, 3), nullptr);  // the gap has no values, not zeros
  EXPECT_EQ(t->item(6, 1)->text(), "2026-12-23.ov3");
  const STrend& trend = dlg.Trend();
  ASSERT_EQ(trend.days.size(), 3u);
  EXPECT_EQ(t->item(7, 2 + kCalcium)->text(), QString::number(trend.average[kCalcium]));
  // The choosers are named by what they choose.
  QStringList names;
  for (QComboBox* c : dlg.findChildren<QComboBox*>()) names << c->accessibleName();
  EXPECT_EQ(names, QStringList({"Range", "Nutrient"}));
  // A cell's colour has its meaning as text.
  EXPECT_FALSE(t->item(3, 2 + kEnergy)->toolTip().isEmpty());

  dlg.SetNutrient(kCalcium);
  int points = -1;
  for (QAbstractSeries* s : dlg.Chart()->series())
    if (auto* sc = qobject_cast<QScatterSeries*>(s)) points = static_cast<int>(sc->count());
  EXPECT_EQ(points, 3);

  dlg.SetRange(CTrendsDlg::kFromTo, QDate(2026, 12, 21), QDate(2026, 12, 22));
  EXPECT_EQ(dlg.Trend().days.size(), 1u);
  EXPECT_EQ(dlg.Table()->rowCount(), 3);
}

TEST_F(TrendsDialog, ExportsTheTableAsCsvAndThePrintoutAsPdf) {
  CTrendsDlg dlg(RunningSession().PersonalFoods(), dir, targets, QDate(2026, 12, 23));
  dlg.SetRange(CTrendsDlg::kLast90);
  const QString csv = QString::fromStdString((TestDir() / "t.csv").string());
  ASSERT_TRUE(dlg.ExportCsv(csv));
  const std::string text = orvanel::test::ReadFile(csv.toStdString());
  EXPECT_EQ(text.rfind("kind,date,file,weight,energy,", 0), 0u) << text;
  EXPECT_NE(text.find("day,2026-12-21,2026-12-21.ov3,"), std::string::npos);
  EXPECT_EQ(text.find("2026-12-22"), std::string::npos);

  // 90 rows do not fit one page: the printout runs on and says which page is which.
  const QString pdf = QString::fromStdString((TestDir() / "t.pdf").string());
  ASSERT_TRUE(dlg.ExportPdf(pdf));
  std::string out;
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.toStdString() + "' '" +
                         (TestDir() / "t.txt").string() + "'")
                            .c_str()),
            0);
  const std::string pages = orvanel::test::ReadFile(TestDir() / "t.txt");
  EXPECT_NE(pages.find("Page 1 of 3"), std::string::npos) << pages.substr(0, 400);
  EXPECT_NE(pages.find("Page 3 of 3"), std::string::npos);
  EXPECT_NE(pages.find("2026-12-23"), std::string::npos);
  EXPECT_FALSE(QFile::exists(pdf + ".part"));

  EXPECT_FALSE(dlg.ExportCsv(QString::fromStdString((TestDir() / "no/such/t.csv").string())));
}

}  // namespace

namespace {
// A diary folder named like markup is named as text in the dialog's summary.
TEST(TrendsDialogNames, AFolderNamedLikeMarkupShowsAsText) {
  const std::filesystem::path folder = TestDir() / "<h1>HUGE";
  std::filesystem::create_directories(folder);
  CTrendsDlg dlg(RunningSession().PersonalFoods(), folder, STrendTargets(), QDate(2026, 12, 23));
  dlg.SetRange(CTrendsDlg::kLast7);
  int naming = 0;
  for (QLabel* l : dlg.findChildren<QLabel*>()) {
    if (!l->text().contains("<h1>HUGE")) continue;
    ++naming;
    EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();
  }
  EXPECT_EQ(naming, 1);
}
}  // namespace

namespace {
// Years of days: read while the window goes on, then drawn with at most two points a pixel
// of the chart, the highest day among them, and one line where no day is missing.
TEST(TrendsDialogYears, ChartIsThinnedToItsPixelsKeepingThePeak) {
  const std::filesystem::path folder = TestDir() / "years";
  std::filesystem::create_directories(folder);
  constexpr int kDays = 1500;
  constexpr int kPeakDay = 777;
  const QDate first(2022, 1, 1);
  for (int i = 0; i < kDays; ++i) {
    CDay day;
    day.Meal(0).Append(CFood(1, static_cast<uint16_t>(i == kPeakDay ? 5000 : 100 + i % 50)));
    std::vector<uint8_t> bytes;
    ASSERT_EQ(WriteDayBytes(day, &bytes), EDayFileError::kNone);
    orvanel::test::WriteFile(
        folder / (first.addDays(i).toString(Qt::ISODate).toStdString() + ".ov3"),
        std::string(bytes.begin(), bytes.end()));
  }
  const QDate last = first.addDays(kDays - 1);
  CTrendsDlg dlg(RunningSession().PersonalFoods(), folder, STrendTargets(), last);
  dlg.resize(500, 420);
  dlg.show();
  dlg.SetRange(CTrendsDlg::kFromTo, first, last);
  for (int turns = 0; dlg.Reading() && turns < 100000; ++turns) QApplication::processEvents();
  ASSERT_FALSE(dlg.Reading());
  ASSERT_EQ(dlg.Trend().days.size(), static_cast<size_t>(kDays));
  EXPECT_EQ(dlg.Table()->rowCount(), kDays + 1);

  const int pixels = static_cast<int>(dlg.Chart()->plotArea().width());
  ASSERT_GT(pixels, 100);
  const int peak = dlg.Trend().days[kPeakDay].total[kEnergy];
  int lines = 0;
  for (QAbstractSeries* s : dlg.Chart()->series()) {
    auto* xy = qobject_cast<QXYSeries*>(s);
    if (xy == nullptr || xy->count() <= 2) continue;  // the targets' and the average's lines
    SCOPED_TRACE(xy->metaObject()->className());
    // The points are thinned anew only once the chart's width moves by a quarter, so a
    // layout that settles a few pixels narrower keeps them.
    EXPECT_LE(xy->count(), 2 * pixels * 5 / 4 + 2);
    qreal highest = 0;
    for (const QPointF& p : xy->points()) highest = std::max(highest, p.y());
    EXPECT_EQ(highest, peak);
    if (qobject_cast<QScatterSeries*>(s) == nullptr) ++lines;
  }
  EXPECT_EQ(lines, 1);
}
}  // namespace
