/*
 * Drives the desirable weight, fat warning and body mass index dialogs with real mouse and key
 * events and checks their texts, graph bars and stored values. A typical test writes profile
 * values, builds a dialog, opens it, presses spins or buttons and then reads the profile after OK
 * or Cancel. The dialogs must be exposed before they are clicked, which the opening helper waits
 * for. The fat warning level also lives in the session outside the profile, so tests that change
 * it put it back to 30. Other tests expect a profile with nothing stored at the start.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "app/session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/printout.h"
#include "calc/ui/bmi_dialog.h"
#include "calc/ui/desirable_weight_dialog.h"
#include "calc/ui/fat_warning_dialog.h"
#include "food/nutrients.h"
#include "graph/ui/graph_control.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "support/temp_dir.h"

namespace {

CProfile& Profile() { return RunningSession().Profile(); }

// Clicks the middle of the up or down arrow, so the spin needs its final size first; call Open()
// on the dialog before this.
void Press(SpinControl* spin, bool up, int times = 1) {
  for (int i = 0; i < times; ++i)
    QTest::mouseClick(spin, Qt::LeftButton, {}, (up ? spin->UpRect() : spin->DownRect()).center());
}

void Click(CTemplateDialog& dlg, int id) { QTest::mouseClick(dlg.Button(id), Qt::LeftButton); }

// A failed ASSERT leaves just this helper: the calling test goes on with the failure recorded.
void Open(CTemplateDialog& dlg) {
  ASSERT_TRUE(dlg.IsValid());
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
}

QString Text(const CTemplateDialog& dlg, int id) { return dlg.ItemText(id); }

}  // namespace

// --- desirable weight ---

TEST(DesirableWeightDialog, FreshProfileShowsTheDefaultsAndOkStoresThem) {
  CDesirableWeightDlg dlg(RunningSession().Profile());
  Open(dlg);
  EXPECT_EQ(dlg.windowTitle(), "NORMAL WEIGHT");
  // Centimetres are cut off, not rounded: 68 inches are 172.72 cm, shown as 172.
  EXPECT_EQ(Text(dlg, IDC_HEIGHT_TEXT), "5'8\"   or   172 cm.");
  EXPECT_TRUE(dlg.IsChecked(IDC_MALE));
  EXPECT_TRUE(dlg.IsChecked(IDC_AGE_OVER_34));
  // Kilograms are cut off as well: 180 lbs. are about 81.6 kg, shown as 81.
  EXPECT_EQ(Text(dlg, IDC_WEIGHT_RANGE), "148 - 180 lbs.    or    67 - 81 kg.");

  Click(dlg, IDC_FEMALE);
  EXPECT_EQ(Text(dlg, IDC_WEIGHT_RANGE), "141 - 171 lbs.    or    63 - 77 kg.");
  // The age group is a group of its own: choosing it keeps "&Female".
  Click(dlg, IDC_AGE_19_34);
  EXPECT_TRUE(dlg.IsChecked(IDC_FEMALE));
  EXPECT_EQ(Text(dlg, IDC_WEIGHT_RANGE), "126 - 156 lbs.    or    57 - 70 kg.");
  EXPECT_EQ(ReadProfileInt(kRecommendedWeightHeight, -1, Profile()), -1);  // nothing before OK

  Click(dlg, IDOK);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(ReadProfileInt(kRecommendedWeightHeight, -1, Profile()), 68);
  // Age 1 stands for the 19 - 34 group, and sex 1 on the next line for female.
  EXPECT_EQ(ReadProfileInt(kRecommendedWeightAge, -1, Profile()), 1);
  EXPECT_EQ(ReadProfileInt(kRecommendedWeightSex, -1, Profile()), 1);
}

TEST(DesirableWeightDialog, SpinStopsAtTheBoundsAndStoredValuesAreForcedIn) {
  // Ten inches above the upper bound of 80, so the dialog opens at 6'8".
  WriteProfileInt(kRecommendedWeightHeight, 90, Profile());
  WriteProfileInt(kRecommendedWeightSex, 2, Profile());
  WriteProfileInt(kRecommendedWeightAge, 0, Profile());
  CDesirableWeightDlg dlg(RunningSession().Profile());
  Open(dlg);
  EXPECT_EQ(dlg.ControlAs<SpinControl>(IDC_SPINHEIGHT)->Delay(), 150);
  EXPECT_EQ(dlg.ControlAs<SpinControl>(IDC_SPINHEIGHT)->ForeColor(), QColor(255, 0, 255));
  EXPECT_EQ(Text(dlg, IDC_HEIGHT_TEXT), "6'8\"   or   203 cm.");
  EXPECT_TRUE(dlg.IsChecked(IDC_MALE));  // 2 counts as a man
  EXPECT_EQ(Text(dlg, IDC_WEIGHT_RANGE), "199 - 243 lbs.    or    90 - 110 kg.");
  Press(dlg.ControlAs<SpinControl>(IDC_SPINHEIGHT), true);
  EXPECT_EQ(Text(dlg, IDC_HEIGHT_TEXT), "6'8\"   or   203 cm.");
  // 80 - 23 = 57 inches, which is 4'9", the lower bound; the single press after it must change
  // nothing.
  Press(dlg.ControlAs<SpinControl>(IDC_SPINHEIGHT), false, 23);
  EXPECT_EQ(Text(dlg, IDC_HEIGHT_TEXT), "4'9\"   or   144 cm.");
  Press(dlg.ControlAs<SpinControl>(IDC_SPINHEIGHT), false);
  EXPECT_EQ(Text(dlg, IDC_HEIGHT_TEXT), "4'9\"   or   144 cm.");
  Press(dlg.ControlAs<SpinControl>(IDC_SPINHEIGHT), true, 3);
  Click(dlg, IDOK);
  // Three steps up from the bound of 57 give 60.
  EXPECT_EQ(ReadProfileInt(kRecommendedWeightHeight, -1, Profile()), 60);
  // The sex buttons were not touched, so OK keeps the odd 2 instead of turning it into the code
  // for a man.
  EXPECT_EQ(ReadProfileInt(kRecommendedWeightSex, -1, Profile()), 2);  // written back as read

  WriteProfileInt(kRecommendedWeightHeight, -5, Profile());  // negative counts as too large
  CDesirableWeightDlg again(RunningSession().Profile());
  // Read without Open(), so the constructor alone has to fill in the text.
  EXPECT_EQ(Text(again, IDC_HEIGHT_TEXT), "6'8\"   or   203 cm.");
}

TEST(DesirableWeightDialog, CancelAndEscapeWriteNothing) {
  for (bool escape : {false, true}) {
    CDesirableWeightDlg dlg(RunningSession().Profile());
    Open(dlg);
    // Height and sex are changed first, so that there is something a wrong exit could store.
    Press(dlg.ControlAs<SpinControl>(IDC_SPINHEIGHT), true);
    Click(dlg, IDC_FEMALE);
    if (escape)
      QTest::keyClick(&dlg, Qt::Key_Escape);
    else
      dlg.close();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    // Stricter than reading single keys: the profile file itself must not have come into being, so
    // nothing may be written earlier in this test.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Profile().Path().string())));
  }
}

// --- fat warning level ---

TEST(FatWarningDialog, OkStoresTheLevelAndSetsItForTheApplication) {
  // The level is shared by the whole session, so the test sets a known start and restores it at
  // the end.
  RunningSession().FatWarningLevel().Set(30);
  CFatWarningDlg dlg(RunningSession().Profile(), RunningSession().FatWarningLevel());
  Open(dlg);
  EXPECT_EQ(dlg.windowTitle(), "SET FAT WARNING LEVEL");
  EXPECT_EQ(Text(dlg, IDC_FAT_PERCENT), "30");
  EXPECT_EQ(dlg.ControlAs<SpinControl>(IDC_SPINFAT)->Delay(), 50);
  // One press more than the 30 steps down to 0, to show that it stops there.
  Press(dlg.ControlAs<SpinControl>(IDC_SPINFAT), false, 31);
  EXPECT_EQ(Text(dlg, IDC_FAT_PERCENT), "0");
  Press(dlg.ControlAs<SpinControl>(IDC_SPINFAT), true, 2);
  Click(dlg, IDOK);
  EXPECT_EQ(ReadProfileInt(kFatWarningPercent, -1, Profile()), 2);
  // OK has to update both places: the profile for later and the session's level for now.
  EXPECT_EQ(RunningSession().FatWarningLevel().Percent(), 2);
  RunningSession().FatWarningLevel().Set(30);
}

TEST(FatWarningDialog, StoredValuesOfHundredOrNegativeOpenAtNinetyNine) {
  // 99 is the upper bound. 100 is the first value above it, and a negative one is treated as too
  // large.
  for (int stored : {150, 100, -3}) {
    WriteProfileInt(kFatWarningPercent, stored, Profile());
    CFatWarningDlg dlg(RunningSession().Profile(), RunningSession().FatWarningLevel());
    Open(dlg);
    EXPECT_EQ(Text(dlg, IDC_FAT_PERCENT), "99") << stored;
    Press(dlg.ControlAs<SpinControl>(IDC_SPINFAT), true);
    EXPECT_EQ(Text(dlg, IDC_FAT_PERCENT), "99") << stored;
    Click(dlg, IDOK);
    EXPECT_EQ(ReadProfileInt(kFatWarningPercent, -1, Profile()), 99);
  }
  // OK in the loop has also set the session's level to 99.
  RunningSession().FatWarningLevel().Set(30);
}

TEST(FatWarningDialog, CancelAfterSpinningChangesNothing) {
  RunningSession().FatWarningLevel().Set(30);
  // Profile and session differ on purpose: the dialog opens at the stored 40, and five steps give
  // 45.
  WriteProfileInt(kFatWarningPercent, 40, Profile());
  CFatWarningDlg dlg(RunningSession().Profile(), RunningSession().FatWarningLevel());
  Open(dlg);
  Press(dlg.ControlAs<SpinControl>(IDC_SPINFAT), true, 5);
  EXPECT_EQ(Text(dlg, IDC_FAT_PERCENT), "45");
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_EQ(ReadProfileInt(kFatWarningPercent, -1, Profile()), 40);
  // The session's level keeps its own 30, neither the 45 on display nor the stored 40.
  EXPECT_EQ(RunningSession().FatWarningLevel().Percent(), 30);
}

// --- body mass index ---

TEST(BmiDialog, FreshProfileShowsTheIndexAndItsBars) {
  CBmiDlg dlg(RunningSession().Profile());
  Open(dlg);
  EXPECT_EQ(dlg.windowTitle(), "Body Mass Index");
  EXPECT_EQ(Text(dlg, IDC_BMI_WEIGHT_TEXT), "225");
  EXPECT_EQ(Text(dlg, IDC_HEIGHT_TEXT), "5'6\"");
  EXPECT_TRUE(dlg.IsChecked(IDC_MALE));
  // 225 lbs. are 102.06 kg and 66 inches 1.6764 m, so 102.06 / 2.8103 = 36.32.
  EXPECT_EQ(Text(dlg, IDC_BMI_VALUE), "36.32");
  EXPECT_EQ(Text(dlg, IDC_BMI_NOTE), "Obese (class II)");  // the WHO class of 36.32
  GraphControl* g = dlg.ControlAs<GraphControl>(IDC_GRAPHBMI);
  EXPECT_EQ(g->Title(), "Comparison BMI Values");
  EXPECT_EQ(g->GraphType(), kGraphTypeBar);
  EXPECT_EQ(g->Labels(), (QStringList{"Avg.", "Obese", "You"}));
  EXPECT_EQ(g->Legends(), (QStringList{"Avg.", "Obese", "You"}));
  EXPECT_EQ(g->Colors(), (QVector<int>{kPaletteBlue, kPaletteGrey, kPaletteRed}));
  // The references are written as float literals because the bars hold widened floats; the double
  // 22.7 would not compare equal.
  EXPECT_EQ(g->DrawnData(), (QVector<double>{22.7f, 26.1f, static_cast<double>(dlg.Index())}));

  // "&Female" changes the reference bars, not the index.
  Click(dlg, IDC_FEMALE);
  EXPECT_EQ(g->DrawnData(), (QVector<double>{22.1f, 25.2f, static_cast<double>(dlg.Index())}));
  EXPECT_EQ(Text(dlg, IDC_BMI_VALUE), "36.32");

  // A press changes the weight by 5 and the height by 1: 225 - 15 * 5 = 150 and 66 + 2 = 68.
  Press(dlg.ControlAs<SpinControl>(IDC_SPINWEIGHT), false, 15);
  Press(dlg.ControlAs<SpinControl>(IDC_SPINHEIGHT), true, 2);
  EXPECT_EQ(Text(dlg, IDC_BMI_WEIGHT_TEXT), "150");
  EXPECT_EQ(Text(dlg, IDC_HEIGHT_TEXT), "5'8\"");
  EXPECT_EQ(Text(dlg, IDC_BMI_VALUE), "22.81");
  EXPECT_EQ(g->DrawnData().at(2), static_cast<double>(dlg.Index()));

  // OK stores weight and height; the chosen sex is not stored.
  Click(dlg, IDOK);
  EXPECT_EQ(ReadProfileInt(kBmiWeight, -1, Profile()), 150);
  EXPECT_EQ(ReadProfileInt(kBmiHeight, -1, Profile()), 68);
  EXPECT_EQ(ReadProfileInt(kBmiSex, -1, Profile()), -1);
  CBmiDlg again(RunningSession().Profile());
  // The dialog was closed with female chosen, yet a new one starts with male again.
  EXPECT_TRUE(again.IsChecked(IDC_MALE));
}

TEST(BmiDialog, StoredValuesAreForcedIntoRangeAndSpinsStopAtTheBounds) {
  const struct {
    int weight, height;
    const char* weightText;
    const char* heightText;
  } cases[] = {{0, 100, "50", "7'1\""}, {-1, 47, "400", "4'0\""}, {398, 85, "398", "7'1\""}};
  for (const auto& c : cases) {
    WriteProfileInt(kBmiWeight, c.weight, Profile());
    WriteProfileInt(kBmiHeight, c.height, Profile());
    // In this key 0 means female, unlike the desirable weight key, where 1 does.
    WriteProfileInt(kBmiSex, 0, Profile());
    CBmiDlg dlg(RunningSession().Profile());
    Open(dlg);
    EXPECT_TRUE(dlg.IsChecked(IDC_FEMALE));
    EXPECT_EQ(Text(dlg, IDC_BMI_WEIGHT_TEXT), c.weightText) << c.weight;
    EXPECT_EQ(Text(dlg, IDC_HEIGHT_TEXT), c.heightText) << c.height;
    // Two steps beyond the bound nearer the stored value keep the bound.
    const bool up = c.weight != 0;
    Press(dlg.ControlAs<SpinControl>(IDC_SPINWEIGHT), up, 2);
    Press(dlg.ControlAs<SpinControl>(IDC_SPINHEIGHT), c.height >= 85, 2);
    // From 398 a full step of 5 would give 403, so the weight ends at 400.
    EXPECT_EQ(Text(dlg, IDC_BMI_WEIGHT_TEXT), up ? "400" : "50") << c.weight;
    EXPECT_EQ(Text(dlg, IDC_HEIGHT_TEXT), c.heightText) << c.height;
    dlg.reject();
  }
  // The last stored weight is still there, although the dialog had been spun to 400.
  EXPECT_EQ(ReadProfileInt(kBmiWeight, -2, Profile()), 398);  // Cancel wrote nothing
}

TEST(BmiDialog, PrintSendsTheGraphToThePrinter) {
  CBmiDlg dlg(RunningSession().Profile());
  Open(dlg);
  const auto pdf = orvanel::test::TestDir() / "bmi.pdf";
  // Has to live across the click, since it turns printing into writing this file.
  const CScopedPrintToPdf printToPdf(QString::fromStdString(pdf.string()));
  Click(dlg, IDC_BMI_PRINT);
  // The dialog sets the style on its own graph as part of printing.
  EXPECT_EQ(dlg.ControlAs<GraphControl>(IDC_GRAPHBMI)->PrintStyle(), kPrintStyleColor);
  // rfind() with position 0 matches at the very start alone, so this tests that the file begins
  // with the PDF mark.
  EXPECT_EQ(orvanel::test::ReadFile(pdf).rfind("%PDF", 0), 0u);
  EXPECT_TRUE(dlg.isVisible());
}
