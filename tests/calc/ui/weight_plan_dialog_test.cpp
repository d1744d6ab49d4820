/*
 * Drives the weight plan dialog through its controls, with real day files and profile values
 * behind it. The fixture writes both before a test opens the dialog, since the dialog fills its
 * file list and fields on opening. Tests then select rows, click buttons and emit spin events, and
 * compare the texts shown with totals kept from writing the files. Message boxes are answered by
 * the fixture, which collects their texts.
 */
#include "calc/ui/weight_plan_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/message_box.h"
#include "base/ui/printout.h"
#include "calc/ui/weight_plan_printer.h"
#include "day/day_file.h"
#include "graph/ui/button_3d.h"
#include "graph/ui/caloric_analysis_dialog.h"
#include "graph/ui/graph_control.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "support/temp_dir.h"

namespace {

// A day of n servings of food f in breakfast, written as the program writes it.
CNutrients WriteDay(const char* name, uint16_t food, int servings) {
  CDay day;
  for (int i = 0; i < servings; ++i) day.Meal(0).Append(CFood(food, 0));
  // A function that returns a value can't use ASSERT_EQ, so a failed save is recorded and the
  // totals are returned all the same.
  EXPECT_EQ(SaveDayFile(name, day), EDayFileError::kNone);
  return day.Totals(RunningSession().PersonalFoods());
}

class WeightPlanDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    m_a = WriteDay("b-monday.ov3", 0, 8);     // milk
    m_b = WriteDay("a-tuesday.ov3", 100, 3);  // stroganoff
    // Two decoys: a file with another extension and a folder with the right one. Neither may show
    // up in the file list.
    orvanel::test::WriteFile("notes.txt", "x");
    std::filesystem::create_directory("folder.ov3");
    WriteProfileInt(kPlanCurrentWeight, 180, RunningSession().Profile());
    WriteProfileInt(kPlanActivityLevel, 5, RunningSession().Profile());
    WriteProfileInt(kPlanDays, 60, RunningSession().Profile());
    m_answers.emplace([this](const QString& text, EMessageButtons, EMessageIcon) {
      m_messages << text;
      return EMessageAnswer::kOk;
    });
  }
  void TearDown() override { m_answers.reset(); }

  QListWidget* List(CWeightControlPlanDlg& d, int id) { return d.ControlAs<QListWidget>(id); }
  void Select(CWeightControlPlanDlg& d, int id, int row) { List(d, id)->setCurrentRow(row); }
  void AddFile(CWeightControlPlanDlg& d, int row) {
    Select(d, IDC_PLAN_DAY_FILES, row);
    d.Button(IDC_PLAN_ADD)->click();
  }
  static void Spin(CWeightControlPlanDlg& d, int id, QLatin1StringView event, int times = 1) {
    for (int i = 0; i < times; ++i) emit d.ControlAs<SpinControl>(id)->Event(event);
  }
  QStringList Texts(CWeightControlPlanDlg& d, std::initializer_list<int> ids) {
    QStringList out;
    for (int id : ids) out << d.ItemText(id);
    return out;
  }

  // m_a holds the totals of b-monday.ov3 and m_b those of a-tuesday.ov3, so in the sorted file
  // list row 0 goes with m_b and row 1 with m_a.
  CNutrients m_a, m_b;
  QStringList m_messages;
  std::optional<CScopedMessageAnswers> m_answers;
};

TEST_F(WeightPlanDialog, OpensWithTheDayFilesAndTheStoredValues) {
  WriteProfileInt(kPlanCurrentWeight, -3, RunningSession().Profile());  // unsigned: too large
  WriteProfileInt(kPlanActivityLevel, 0, RunningSession().Profile());
  CWeightControlPlanDlg d(RunningSession().Profile(), RunningSession().PersonalFoods(),
                          RunningUiSession().PrinterFont());
  ASSERT_TRUE(d.IsValid());
  EXPECT_EQ(d.windowTitle(), "Weight Control Plan");
  QListWidget* files = List(d, IDC_PLAN_DAY_FILES);
  ASSERT_EQ(files->count(), 2);  // ordinary "*.ov3" files only, sorted
  EXPECT_EQ(files->item(0)->text(), "a-tuesday.ov3");
  EXPECT_EQ(files->item(1)->text(), "b-monday.ov3");
  // The -3 read as unsigned is held at the upper bound of 400, and level 0 is raised to 1.
  // Maintenance at level 1 is 10.8 kcal a pound: 400 x 10.8 = 4320.
  EXPECT_EQ(Texts(d, {IDC_PLAN_WEIGHT, IDC_PLAN_ACTIVITY, IDC_PLAN_MAINTENANCE, IDC_PLAN_DAYS,
                      IDC_PLAN_DAY_COUNT}),
            (QStringList{"400", "1", "4320", "60", "0"}));
  for (int id : {IDC_PLAN_AVERAGE_ENERGY, IDC_PLAN_FAT_PERCENT, IDC_PLAN_PER_WEEK,
                 IDC_PLAN_PER_MONTH, IDC_PLAN_PER_QUARTER, IDC_PLAN_PROJECTED_WEIGHT})
    EXPECT_EQ(d.ItemText(id), "") << id;
  EXPECT_FALSE(d.Button(IDC_PLAN_PRINT)->isEnabled());
  EXPECT_EQ(d.ControlAs<SpinControl>(IDC_SPINWEIGHT)->Delay(), 100);
  EXPECT_EQ(d.ControlAs<SpinControl>(IDC_SPINACTIVITY)->Delay(), 150);
  EXPECT_EQ(d.ControlAs<SpinControl>(IDC_SPINDAY)->Delay(), 100);
  EXPECT_EQ(d.ControlAs<SpinControl>(IDC_SPINDAY)->Orientation(), kSpinOrientationHorizontal);
}

TEST_F(WeightPlanDialog, DayFilesMatchAndSortWithoutRegardToCase) {
  // Both files are empty, as listing goes by name alone. By character code the capitals would come
  // first and B-sunday.OV3 would stand ahead of a-tuesday.ov3; here case counts neither for the
  // extension nor for the order.
  orvanel::test::WriteFile("B-sunday.OV3", "");
  orvanel::test::WriteFile("A-wednesday.ov3", "");
  CWeightControlPlanDlg d(RunningSession().Profile(), RunningSession().PersonalFoods(),
                          RunningUiSession().PrinterFont());
  QStringList names;
  for (int i = 0; i < List(d, IDC_PLAN_DAY_FILES)->count(); ++i)
    names << List(d, IDC_PLAN_DAY_FILES)->item(i)->text();
  EXPECT_EQ(names.join(' ').toStdString(),
            "a-tuesday.ov3 A-wednesday.ov3 b-monday.ov3 B-sunday.OV3");
}

TEST_F(WeightPlanDialog, AddAndRemoveReadTheFilesAgain) {
  CWeightControlPlanDlg d(RunningSession().Profile(), RunningSession().PersonalFoods(),
                          RunningUiSession().PrinterFont());
  d.Button(IDC_PLAN_ADD)->click();  // nothing selected: nothing happens
  EXPECT_EQ(List(d, IDC_PLAN_LIST)->count(), 0);

  AddFile(d, 1);  // b-monday
  AddFile(d, 1);  // the same day again counts twice
  AddFile(d, 0);  // a-tuesday
  ASSERT_EQ(List(d, IDC_PLAN_LIST)->count(), 3);
  EXPECT_EQ(List(d, IDC_PLAN_LIST)->item(2)->text(), "a-tuesday.ov3");
  EXPECT_TRUE(d.Button(IDC_PLAN_PRINT)->isEnabled());
  const int average = (2 * m_a[kEnergy] + m_b[kEnergy]) / 3;
  CNutrients sum;
  sum += m_a;
  sum += m_a;
  sum += m_b;
  const int fat = sum.DivideBy(3).PercentFromFat();
  EXPECT_EQ(Texts(d, {IDC_PLAN_DAY_COUNT, IDC_PLAN_AVERAGE_ENERGY, IDC_PLAN_FAT_PERCENT}),
            (QStringList{"3", QString::number(average), QString::number(fat)}));

  // The file changed on disk: removing subtracts what it holds now.
  const CNutrients now = WriteDay("b-monday.ov3", 0, 2);
  Select(d, IDC_PLAN_LIST, 0);
  d.Button(IDC_PLAN_REMOVE)->click();
  EXPECT_EQ(List(d, IDC_PLAN_LIST)->count(), 2);
  // The plan held 8 + 8 servings from b-monday and loses only 2, the file's new count, so 14 stay
  // in the total though one such entry is left. The average divides that total by the two entries
  // still listed.
  CNutrients left = sum;
  left -= now;
  EXPECT_EQ(d.ItemText(IDC_PLAN_AVERAGE_ENERGY), QString::number(left[kEnergy] / 2));
  d.Button(IDC_PLAN_REMOVE)->click();  // nothing selected now: nothing happens
  EXPECT_EQ(List(d, IDC_PLAN_LIST)->count(), 2);

  Select(d, IDC_PLAN_LIST, 0);
  d.Button(IDC_PLAN_REMOVE)->click();
  const QString gainLose = d.ItemText(IDC_PLAN_GAIN_LOSE);
  Select(d, IDC_PLAN_LIST, 0);
  d.Button(IDC_PLAN_REMOVE)->click();
  EXPECT_EQ(d.ItemText(IDC_PLAN_DAY_COUNT), "0");
  EXPECT_EQ(d.ItemText(IDC_PLAN_PROJECTED_WEIGHT), "");
  EXPECT_EQ(d.ItemText(IDC_PLAN_AVERAGE_ENERGY), "");
  EXPECT_EQ(d.ItemText(IDC_PLAN_GAIN_LOSE), gainLose);  // kept as it was
  EXPECT_FALSE(d.Button(IDC_PLAN_PRINT)->isEnabled());
}

TEST_F(WeightPlanDialog, ProjectionFollowsTheSpins) {
  CWeightControlPlanDlg d(RunningSession().Profile(), RunningSession().PersonalFoods(),
                          RunningUiSession().PrinterFont());
  // A file that no longer exists counts as a day of zero intake.
  QListWidget* files = List(d, IDC_PLAN_DAY_FILES);
  // The file list was filled when the dialog opened and holds only files that exist, so the
  // missing name is put in by hand. It is then looked up by its text, whatever row it landed on.
  files->addItem("gone.ov3");
  files->setCurrentItem(files->findItems("gone.ov3", Qt::MatchExactly).value(0));
  // At level 5 maintenance is 14 kcal a pound, 180 x 14 = 2520, and a pound counts as 3200 kcal. A
  // week loses 2520 x 7 / 3200 = 5.5 lbs.; 30 and 90 days give 23.6 and 70.9, shown as whole
  // parts; 60 days take off 47.25, and the 132.75 left is shown as 133.
  d.Button(IDC_PLAN_ADD)->click();
  // Maintenance 2520, intake 0: lose 2520 a day.
  EXPECT_EQ(
      Texts(d, {IDC_PLAN_DAY_COUNT, IDC_PLAN_AVERAGE_ENERGY, IDC_PLAN_GAIN_LOSE, IDC_PLAN_PER_WEEK,
                IDC_PLAN_PER_MONTH, IDC_PLAN_PER_QUARTER, IDC_PLAN_PROJECTED_WEIGHT}),
      (QStringList{"1", "0", "LOSE", "5.5", "23", "70", "133"}));

  Spin(d, IDC_SPINDAY, kSpinUp);  // 61 days: 180 - 2520 x 61 / 3200 = 131.96
  EXPECT_EQ(Texts(d, {IDC_PLAN_DAYS, IDC_PLAN_PROJECTED_WEIGHT}), (QStringList{"61", "132"}));
  // More steps than the range has: 54 lead down from 61 to 7, and 358 lead up from 7 to 365. The
  // rest must change nothing.
  Spin(d, IDC_SPINDAY, kSpinDown, 100);  // stops at 7
  EXPECT_EQ(d.ItemText(IDC_PLAN_DAYS), "7");
  Spin(d, IDC_SPINDAY, kSpinUp, 400);  // stops at 365
  EXPECT_EQ(d.ItemText(IDC_PLAN_DAYS), "365");

  // Level 10 is 18 kcal a pound, so 100 lbs. need 1800. Over the 365 days still set, that is 1800
  // x 365 / 3200, about 205 lbs. to lose from 100.
  Spin(d, IDC_SPINWEIGHT, kSpinDown, 100);  // 100 lbs.
  Spin(d, IDC_SPINACTIVITY, kSpinUp, 20);   // level 10
  // Maintenance 1800 for a year of empty days: below a plausible weight the plan is not
  // safe, never "0 lbs.".
  EXPECT_EQ(Texts(d, {IDC_PLAN_WEIGHT, IDC_PLAN_ACTIVITY, IDC_PLAN_MAINTENANCE,
                      IDC_PLAN_PROJECTED_WEIGHT}),
            (QStringList{"100", "10", "1800", "Not safe: below 80 lbs."}));
  Spin(d, IDC_SPINACTIVITY, kSpinDown, 20);
  EXPECT_EQ(Texts(d, {IDC_PLAN_ACTIVITY, IDC_PLAN_MAINTENANCE}), (QStringList{"1", "1080"}));
}

TEST_F(WeightPlanDialog, DaysSpinWithAnEmptyPlanChangesOnlyTheDays) {
  CWeightControlPlanDlg d(RunningSession().Profile(), RunningSession().PersonalFoods(),
                          RunningUiSession().PrinterFont());
  Spin(d, IDC_SPINDAY, kSpinUp, 5);
  EXPECT_EQ(d.ItemText(IDC_PLAN_DAYS), "65");
  EXPECT_EQ(d.ItemText(IDC_PLAN_PROJECTED_WEIGHT), "");
}

// Both blocks make the same changes and differ only in how the dialog closes. The steps of +3, -1
// and +2 turn the stored 180, 5 and 60 into 183, 4 and 62.
TEST_F(WeightPlanDialog, DoneStoresTheThreeKeysCancelStoresNothing) {
  {
    CWeightControlPlanDlg d(RunningSession().Profile(), RunningSession().PersonalFoods(),
                            RunningUiSession().PrinterFont());
    Spin(d, IDC_SPINWEIGHT, kSpinUp, 3);
    Spin(d, IDC_SPINACTIVITY, kSpinDown);
    Spin(d, IDC_SPINDAY, kSpinUp, 2);
    d.reject();
  }
  CProfile& p = RunningSession().Profile();
  EXPECT_EQ(ReadProfileInt(kPlanCurrentWeight, 0, p), 180);
  {
    CWeightControlPlanDlg d(RunningSession().Profile(), RunningSession().PersonalFoods(),
                            RunningUiSession().PrinterFont());
    Spin(d, IDC_SPINWEIGHT, kSpinUp, 3);
    Spin(d, IDC_SPINACTIVITY, kSpinDown);
    Spin(d, IDC_SPINDAY, kSpinUp, 2);
    d.Button(IDOK)->click();
  }
  EXPECT_EQ(ReadProfileInt(kPlanCurrentWeight, 0, p), 183);
  EXPECT_EQ(ReadProfileInt(kPlanActivityLevel, 0, p), 4);
  EXPECT_EQ(ReadProfileInt(kPlanDays, 0, p), 62);
}

TEST_F(WeightPlanDialog, GraphButtonNeedsAPlanEntryAndShowsItsFile) {
  CWeightControlPlanDlg d(RunningSession().Profile(), RunningSession().PersonalFoods(),
                          RunningUiSession().PrinterFont());
  emit d.ControlAs<Button3D>(IDC_CMDGRAPH)->Event(kClick);
  EXPECT_EQ(m_messages, QStringList{"Please select an item in your plan first."});

  AddFile(d, 0);
  Select(d, IDC_PLAN_LIST, 0);
  QString title;
  CNutrients shown;
  // The graph dialog is modal, so the click below doesn't return until it closes. The timer is set
  // beforehand and fires in that dialog's event loop, where it copies the title and values and
  // then rejects the dialog, which lets the click return.
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<CCaloricAnalysisDlg*>(QApplication::activeModalWidget());
    if (!dlg) return;
    title = dlg->ControlAs<GraphControl>(IDC_GRAPHDAYINFO)->Title();
    shown = dlg->Values();
    dlg->reject();
  });
  emit d.ControlAs<Button3D>(IDC_CMDGRAPH)->Event(kClick);
  EXPECT_EQ(title, "Nutrients from a-tuesday.ov3");
  EXPECT_EQ(shown, m_b);
  EXPECT_EQ(m_messages.size(), 1);
}

TEST_F(WeightPlanDialog, PrintPlanPutsEveryEntryAndTheSummaryOnOnePage) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
  CWeightControlPlanDlg d(RunningSession().Profile(), RunningSession().PersonalFoods(),
                          RunningUiSession().PrinterFont());
  AddFile(d, 0);
  AddFile(d, 1);
  const QString pdf = QString::fromStdString((orvanel::test::TestDir() / "plan.pdf").string());
  // While this object lives, printing goes to the named file, so it must exist before the button
  // is clicked.
  const CScopedPrintToPdf printToPdf(pdf);
  d.Button(IDC_PLAN_PRINT)->click();
  QProcess text;
  // With -layout the words of a printed line stay together, which the order check below relies on;
  // the last "-" sends the text to standard output.
  text.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(text.waitForFinished());
  const QString out = QString::fromUtf8(text.readAllStandardOutput());
  // Each text is searched for after the end of the one before, so the list checks order as well as
  // presence: "2520 calories a day." has to follow its label. A missing text leaves the position
  // alone, and the later ones are still looked for.
  int at = 0;
  for (const QString& expected :
       {QString("Velmora - Weight Control Plan"), QString("File name"), QString("a-tuesday.ov3"),
        QString::number(m_b[kEnergy]), QString("b-monday.ov3"), QString::number(m_a[kEnergy]),
        QString("Your current weight:"), QString("180 lbs."),
        QString("Calories needed to maintain weight:"), QString("2520 calories a day."),
        QString("With this plan, on average, you will"), QString("lbs. per week."),
        QString("lbs. per quarter."), QString("In other words, you should weigh")}) {
    const int found = out.indexOf(expected, at);
    EXPECT_GE(found, 0) << expected.toStdString() << "\n" << out.toStdString();
    if (found >= 0) at = found + expected.size();
  }
  QProcess info;
  info.start("pdfinfo", {pdf});
  ASSERT_TRUE(info.waitForFinished());
  // The line break after the 1 is part of the pattern, so a count such as 12 doesn't match.
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                  .contains(QRegularExpression("Pages:\\s+1\\n")));
}

}  // namespace
