/*
 * Opens the cholesterol dialog on the running session's profile, works its spins, radio buttons,
 * age list and push buttons, and compares the texts, bars and stored values that result. Values a
 * test needs are written to the profile before the dialog is built, because the dialog takes its
 * starting state from there. Helpers turn a lipid index from 0 to 3 into control ids. Button 1
 * stores the dialog's state, whereas reject() leaves the profile as it was. The tests count on a
 * profile without earlier cholesterol values, since what they don't write is expected at its
 * default.
 */
#include "calc/ui/cholesterol_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include "app/session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "graph/ui/graph_control.h"
#include "graph/ui/spin_control.h"

namespace {

// Per value, in the order TC, LDL, HDL, TRI.
int ValueText(int lipid) { return 1015 + lipid; }
// The ids of each kind are consecutive: graphs 1000 to 1003, spins 1007 to 1010, classes 1011 to
// 1014, values 1015 to 1018. HDL, with index 2, thus has its class text in 1013.
int ClassText(int lipid) { return 1011 + lipid; }
constexpr int kRisk = 1019;

// Emits the spin's signal directly instead of clicking, so the position of its arrows plays no
// part and just the dialog's reaction is tested.
void Spin(CCholesterolDlg& d, int lipid, QLatin1StringView event, int times = 1) {
  for (int i = 0; i < times; ++i) emit d.ControlAs<SpinControl>(1007 + lipid)->Event(event);
}

// The bars come in label order Bot, Mid, Top, You, so last() is the person's own value.
QVector<double> Bars(CCholesterolDlg& d, int lipid) {
  return d.ControlAs<GraphControl>(1000 + lipid)->DrawnData();
}

TEST(CholesterolDialog, FreshProfileShowsTheMaleFortiesMidValues) {
  CCholesterolDlg d(RunningSession().Profile(), nullptr);
  d.show();
  EXPECT_EQ(d.windowTitle(), "Cholesterol Profile");
  const char* values[] = {"207", "138", "44", "123"};
  const char* classes[] = {"BORDERLINE HIGH", "BORDERLINE HIGH", "BORDERLINE LOW", "DESIRABLE"};
  for (int l = 0; l < 4; ++l) {
    EXPECT_EQ(d.ItemText(ValueText(l)), values[l]) << l;
    EXPECT_EQ(d.ItemText(ClassText(l)), classes[l]) << l;
    GraphControl* g = d.ControlAs<GraphControl>(1000 + l);
    EXPECT_EQ(g->NumPoints(), 4);
    EXPECT_EQ(g->Labels(), (QStringList{"Bot", "Mid", "Top", "You"}));
    // HDL has the colours of Bot and Top swapped, because there a low value is the bad one.
    EXPECT_EQ(g->Colors(),
              l == 2 ? (QVector<int>{kPaletteLightRed, kPaletteGrey, kPaletteGreen, kPaletteBlue})
                     : (QVector<int>{kPaletteGreen, kPaletteGrey, kPaletteLightRed, kPaletteBlue}));
    EXPECT_EQ(d.ControlAs<SpinControl>(1007 + l)->Delay(), 5);
  }
  // A fresh profile starts at the Mid value, so the second and fourth bars are equal.
  EXPECT_EQ(Bars(d, 0), (QVector<double>{185, 207, 231, 207}));
  EXPECT_EQ(Bars(d, 2), (QVector<double>{37, 44, 52, 44}));
  EXPECT_EQ(d.ItemText(kRisk), "Average");  // 2070 / 44 = 47
  EXPECT_EQ(d.ControlAs<QComboBox>(1004)->currentText(), "40 - 49");
  EXPECT_TRUE(d.IsChecked(162));
  EXPECT_FALSE(d.IsChecked(163));
}

TEST(CholesterolDialog, SexAndAgeGroupMoveTheReferenceBarsNotTheValues) {
  CProfile& p = RunningSession().Profile();
  WriteProfileInt(kCholesterolTc, 235, p);
  WriteProfileInt(kCholesterolAgeGroup, 1, p);
  CCholesterolDlg d(RunningSession().Profile(), nullptr);
  d.show();
  EXPECT_EQ(d.ItemText(ClassText(0)), "BORDERLINE HIGH");
  EXPECT_EQ(Bars(d, 0), (QVector<double>{172, 194, 218, 235}));

  QTest::mouseClick(d.Radio(163), Qt::LeftButton);
  EXPECT_TRUE(d.IsChecked(163));
  // The three reference bars change with the sex, while the fourth stays at the stored 235.
  EXPECT_EQ(Bars(d, 0), (QVector<double>{161, 180, 201, 235}));
  EXPECT_EQ(d.ItemText(ValueText(0)), "235");

  d.ControlAs<QComboBox>(1004)->setCurrentIndex(0);  // "20 - 29": 235 + 20
  // The age allowance enters the class alone: 255 is HIGH, yet the bar below keeps 235.
  EXPECT_EQ(d.ItemText(ClassText(0)), "HIGH");
  EXPECT_EQ(Bars(d, 0), (QVector<double>{152, 172, 192, 235}));

  d.reject();
  // The fallback -1 comes back, so rejecting has discarded the choice of button 163.
  EXPECT_EQ(ReadProfileInt(kCholesterolSex, -1, p), -1);
}

TEST(CholesterolDialog, SpinsStopAtTheirBoundsAndTheTcCap) {
  CProfile& p = RunningSession().Profile();
  WriteProfileInt(kCholesterolTc, 180, p);
  WriteProfileInt(kCholesterolHdl, 179, p);
  WriteProfileInt(kCholesterolTri, -1, p);  // reads as 500
  CCholesterolDlg d(RunningSession().Profile(), nullptr);
  d.show();
  EXPECT_EQ(d.ItemText(ValueText(3)), "500");
  // HDL may not exceed TC: the first step goes from 179 to 180 and the other two are stopped
  // there.
  Spin(d, 2, kSpinUp, 3);
  EXPECT_EQ(d.ItemText(ValueText(2)), "180");
  EXPECT_EQ(d.ItemText(kRisk), "Very Low (0.5 times average)");  // 1800 / 180 = 10
  EXPECT_EQ(Bars(d, 2).last(), 180);
  Spin(d, 3, kSpinUp);
  EXPECT_EQ(d.ItemText(ValueText(3)), "500");
  EXPECT_EQ(d.ItemText(ClassText(3)), "VERY HIGH");
  // From 180 it takes 179 steps to reach the lower bound of 1; the rest must change nothing.
  Spin(d, 0, kSpinDown, 300);
  EXPECT_EQ(d.ItemText(ValueText(0)), "1");
  // Even an upward step pulls a value that lies above the cap down to it.
  Spin(d, 1, kSpinUp);  // LDL 138 above the new cap of 1
  EXPECT_EQ(d.ItemText(ValueText(1)), "1");
}

TEST(CholesterolDialog, EstimateLdlAndSave) {
  CProfile& p = RunningSession().Profile();
  WriteProfileInt(kCholesterolTc, 200, p);
  WriteProfileInt(kCholesterolHdl, 50, p);
  WriteProfileInt(kCholesterolTri, 150, p);
  CCholesterolDlg d(RunningSession().Profile(), nullptr);
  d.show();
  QTest::mouseClick(d.Button(1005), Qt::LeftButton);
  // 200 - 50 - 27 = 123, where 27 is 18 percent of the TRI value 150.
  EXPECT_EQ(d.ItemText(ValueText(1)), "123");
  EXPECT_EQ(d.ItemText(ClassText(1)), "DESIRABLE");
  EXPECT_EQ(Bars(d, 1).last(), 123);
  QTest::mouseClick(d.Button(1), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // Sex and age group were not touched, yet OK stores their defaults too: 0 for male and 2 for "40
  // - 49".
  EXPECT_EQ(ReadProfileInt(kCholesterolSex, -1, p), 0);
  EXPECT_EQ(ReadProfileInt(kCholesterolAgeGroup, -1, p), 2);
  EXPECT_EQ(ReadProfileInt(kCholesterolTc, -1, p), 200);
  EXPECT_EQ(ReadProfileInt(kCholesterolLdl, -1, p), 123);
  EXPECT_EQ(ReadProfileInt(kCholesterolHdl, -1, p), 50);
  EXPECT_EQ(ReadProfileInt(kCholesterolTri, -1, p), 150);
}

TEST(CholesterolDialog, EstimateBelowOneShowsNoValueClassOrBar) {
  CProfile& p = RunningSession().Profile();
  WriteProfileInt(kCholesterolTc, 60, p);
  WriteProfileInt(kCholesterolHdl, 50, p);
  WriteProfileInt(kCholesterolTri, 100, p);  // 60 - 50 - 18 = -8
  CCholesterolDlg d(RunningSession().Profile(), nullptr);
  d.show();
  QTest::mouseClick(d.Button(1005), Qt::LeftButton);
  EXPECT_EQ(d.ItemText(ValueText(1)), "NA ");
  EXPECT_EQ(d.ItemText(ClassText(1)), "");
  EXPECT_EQ(Bars(d, 1).last(), 0);
  QTest::mouseClick(d.Button(1), Qt::LeftButton);
  // Stored as nothing, so that the next opening shows "NA" again rather than 1.
  EXPECT_EQ(p.ReadText(kCholesterolLdl.section, kCholesterolLdl.key, "absent"), "");
  CCholesterolDlg again(RunningSession().Profile(), nullptr);
  again.show();
  EXPECT_EQ(again.ItemText(ValueText(1)), "NA ");
  EXPECT_EQ(again.ItemText(ClassText(1)), "");
  // Just the LDL entry was stored empty; TC comes back as its number.
  EXPECT_EQ(again.ItemText(ValueText(0)), "60");
}

}  // namespace
