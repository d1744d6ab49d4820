/*
 * Opens the nutrient pie dialog and the caloric analysis dialog on hand-made nutrient values and
 * reads back what their graph controls hold. Controls are fetched from a dialog by id, so titles,
 * data and labels are checked as the dialog set them. The nutrient dialog takes its opening choice
 * from the running session's profile, which the tests share; a test that depends on that choice
 * writes it before building the dialog. Helpers turn meal totals or a whole caloric dialog into
 * plain values that compare in one step.
 */
#include "graph/ui/graph_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "app/session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "day/day.h"
#include "day/day_file.h"
#include "graph/ui/caloric_analysis_dialog.h"
#include "graph/ui/graph_control.h"
#include "graph/ui/nutrient_graph_dialog.h"
#include "res/control_ids.h"
#include "support/energy_values.h"
#include "support/food_indexes.h"
#include "support/temp_dir.h"

using orvanel::test::kBeefStroganoff;
using orvanel::test::kHumanMilk;

namespace {

// Six meal totals whose nutrient i of meal m is (m + 1) x (i + 1), sodium of the
// dinner beyond 16 bits.
void MealTotals(CNutrients (&totals)[kMealCount]) {
  for (int m = 0; m < kMealCount; ++m) {
    for (int i = 0; i < kNutrientCount; ++i) totals[m][i] = (m + 1) * (i + 1);
  }
  // This must follow the loop, which would otherwise overwrite it. A value cut to 16 bits would
  // show up as 34464.
  totals[4][kSodium] = 100000;
}

// Picks one nutrient out of every meal, in meal order and as doubles, so the result compares
// directly with the data of a graph.
QVector<double> Column(const CNutrients (&totals)[kMealCount], int nutrient) {
  QVector<double> v;
  for (const CNutrients& t : totals) v << t[nutrient];
  return v;
}

TEST(NutrientGraphDlg, OpensOnTheStoredNutrientWithTheMealsAsLegend) {
  CNutrients totals[kMealCount];
  MealTotals(totals);
  // Outside 0-9 opens on Energy; the bounds are kept.
  for (const auto& [stored, expected] :
       {std::pair{10, 1}, {-1, 1}, {32767, 1}, {0, 0}, {9, 9}, {6, 6}}) {
    // The profile is written before the dialog is built, because the opening nutrient is settled
    // by the time the constructor returns.
    WriteProfileInt(kVelGraphNutrient, stored, RunningSession().Profile());
    CNutrientGraphDlg dlg(RunningSession().Profile(), nullptr, totals);
    ASSERT_TRUE(dlg.IsValid());
    EXPECT_EQ(dlg.CurrentNutrient(), expected) << stored;
    auto* list = dlg.ControlAs<QComboBox>(IDC_NUTRIENT_LIST);
    EXPECT_EQ(list->currentIndex(), expected) << stored;
    const GraphControl* g = dlg.ControlAs<GraphControl>(IDC_GRAPH);
    EXPECT_EQ(g->GraphType(), kGraphTypePie3D);
    EXPECT_EQ(g->NumPoints(), 6);
    EXPECT_EQ(g->Data(), Column(totals, expected)) << stored;
    EXPECT_EQ(g->Title(), list->itemText(expected) + " Percentage from Each Meal");
  }
  // The loop above leaves 6 in the profile, so Energy has to be stored again for the checks on its
  // title and labels.
  WriteProfileInt(kVelGraphNutrient, 1, RunningSession().Profile());
  CNutrientGraphDlg dlg(RunningSession().Profile(), nullptr, totals);
  EXPECT_EQ(dlg.windowTitle(), "VelGraph");
  EXPECT_EQ(dlg.ControlAs<GraphControl>(IDC_GRAPH)->Title(), "Energy Percentage from Each Meal");
  EXPECT_EQ(dlg.ControlAs<GraphControl>(IDC_GRAPH)->Legends(),
            (QStringList{"BREAKFAST", "SNACK - Morning", "LUNCH", "SNACK - Afternoon", "DINNER",
                         "SNACK - Evening"}));
  // Energy of meal m is 2 x (m + 1), of 42 in all: each slice labelled with its share.
  EXPECT_EQ(dlg.ControlAs<GraphControl>(IDC_GRAPH)->Labels(),
            (QStringList{"5%", "10%", "14%", "19%", "24%", "29%"}));
  auto* list = dlg.ControlAs<QComboBox>(IDC_NUTRIENT_LIST);
  // Asserted rather than expected, since the lines below read the first and the last item of a
  // list of ten.
  ASSERT_EQ(list->count(), 10);
  EXPECT_EQ(list->itemText(0), "Weight");
  EXPECT_EQ(list->itemText(9), "Calcium");
}

TEST(NutrientGraphDlg, ChoosingRedrawsOkStoresCancelDoesNot) {
  CNutrients totals[kMealCount];
  MealTotals(totals);
  WriteProfileInt(kVelGraphNutrient, 2, RunningSession().Profile());
  {
    CNutrientGraphDlg dlg(RunningSession().Profile(), nullptr, totals);
    dlg.show();
    dlg.ControlAs<QComboBox>(IDC_NUTRIENT_LIST)->setCurrentIndex(kSodium);
    const GraphControl* g = dlg.ControlAs<GraphControl>(IDC_GRAPH);
    EXPECT_EQ(g->Title(), "Sodium Percentage from Each Meal");
    // Redrawn at once, the dinner's sodium at its full value.
    EXPECT_EQ(g->DrawnData(), Column(totals, kSodium));
    EXPECT_EQ(g->DrawnData()[4], 100000.0);
    // The other five meals hold at most 160 of this nutrient together, so the dinner's share is
    // above 99.8 and rounds to 100%.
    EXPECT_EQ(g->Labels()[4], "100%");
    dlg.reject();
  }
  // Choosing a nutrient changes the graph alone; the profile still holds the 2 written at the
  // start, since the dialog was rejected.
  EXPECT_EQ(ReadProfileInt(kVelGraphNutrient, RunningSession().Profile()), 2);
  {
    CNutrientGraphDlg dlg(RunningSession().Profile(), nullptr, totals);
    // This dialog is never shown: the choice and the button click work on hidden widgets too.
    dlg.ControlAs<QComboBox>(IDC_NUTRIENT_LIST)->setCurrentIndex(kCalcium);
    dlg.Button(IDOK)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
  }
  EXPECT_EQ(ReadProfileInt(kVelGraphNutrient, RunningSession().Profile()), 9);
}

// The stored nutrient is not set here, because with zero totals every choice gives the same six
// zeros.
TEST(NutrientGraphDlg, EmptyMealsDrawAGreyDiscThatSaysNoData) {
  CNutrients totals[kMealCount];
  CNutrientGraphDlg dlg(RunningSession().Profile(), nullptr, totals);
  GraphControl* g = dlg.ControlAs<GraphControl>(IDC_GRAPH);
  EXPECT_EQ(g->Data(), QVector<double>(6, 0.0));
  // With a sum of 0 there is no share to state, so the labels are empty strings and not "0%".
  EXPECT_EQ(g->Labels(), QStringList(6, QString()));
  // RGB32 pixels are fully opaque, which lets them compare exactly with qRgb below. The white fill
  // makes sure that any grey comes from the control.
  QImage img(400, 200, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  g->Render(&p, QRectF(0, 0, 400, 200));
  // Painting has to end before the pixels are read.
  p.end();
  int grey = 0;
  for (int y = 0; y < img.height(); ++y) {
    // The comparison adds 1 for each pixel of exactly this grey; blended edge pixels do not count.
    for (int x = 0; x < img.width(); ++x) grey += img.pixel(x, y) == qRgb(192, 192, 192);
  }
  EXPECT_GT(grey, 2000);  // a filled disc, not only an outline
}

// The three graphs' data of a caloric analysis, as opened.
struct SAnalysis {
  QString rightTitle, leftTitle;
  QVector<double> percents, grams;
  QStringList labels;
};
// The order of the returned values must match the order of the members. The labels come from the
// bar graph, whose middle one is shortened to "Carbo.".
SAnalysis Read(const CCaloricAnalysisDlg& dlg) {
  const GraphControl* right = dlg.ControlAs<GraphControl>(IDC_GRAPHFATPERCENT);
  const GraphControl* left = dlg.ControlAs<GraphControl>(IDC_GRAPHDAYINFO);
  return {right->Title(), left->Title(), right->Data(), left->Data(), left->Labels()};
}

// Takes energy, protein, carbohydrate and fat in that order. Energy is given by itself and not
// worked out from the grams, so a case can pair 0 or -1 calories with real grams.
constexpr auto Values = orvanel::test::EnergyValues;

TEST(CaloricAnalysisDlg, TitlesSharesAndGrams) {
  // The expected shares add up to 100 in each case. In the first, protein is 100 of 350 g without
  // fat, 28.57 cut to 28, and carbohydrate gets the remaining 72. In the third, fat takes 99, and
  // of the 1 left protein's half is cut to 0 and carbohydrate gets 1.
  const struct {
    CNutrients values;
    const char* rightTitle;
    QVector<double> percents;
  } cases[] = {
      {Values(2000, 100, 250, 0), "2000 calories", {28, 72, 0}},  // no fat: 0 %
      {Values(90, 0, 0, 10), "90 calories", {0, 0, 100}},         // fat alone: 100 %
      {Values(0, 5, 5, 10), "0 calories", {0, 1, 99}},            // fat, no energy: 99 %
      {Values(-1, 70000, 0, 0), "NA  calories", {100, 0, 0}},     // beyond 16 bits
  };
  for (const auto& c : cases) {
    CCaloricAnalysisDlg dlg(nullptr, c.values, "current day");
    ASSERT_TRUE(dlg.IsValid());
    const SAnalysis a = Read(dlg);
    EXPECT_EQ(a.rightTitle, c.rightTitle);
    EXPECT_EQ(a.percents, c.percents) << c.rightTitle;
    EXPECT_EQ(a.leftTitle, "Nutrients from current day");
    EXPECT_EQ(a.labels, (QStringList{"Protein", "Carbo.", "Fat"}));
    // A 16-bit cut would turn the 70000 g into 4464. The shares would still read 100, 0 and 0, so
    // only the grams reveal it.
    EXPECT_EQ(a.grams, (QVector<double>{double(c.values[kProtein]), double(c.values[kCarbohydrate]),
                                        double(c.values[kTotalFat])}));
    EXPECT_EQ(dlg.ControlAs<GraphControl>(IDC_GRAPHFATPERCENT)->GraphType(), kGraphTypePie3D);
    EXPECT_EQ(dlg.ControlAs<GraphControl>(IDC_GRAPHFATPERCENT)->GraphStyle(), kGraphStylePercent);
    EXPECT_EQ(dlg.ControlAs<GraphControl>(IDC_GRAPHDAYINFO)->GraphType(), kGraphTypeBar);
    EXPECT_EQ(dlg.ControlAs<GraphControl>(IDC_GRAPHDAYINFO)->FontPercent(kFontUseLabels), 200);
    EXPECT_TRUE(dlg.windowTitle().isEmpty());
  }
}

TEST(CaloricAnalysisDlg, DayFileGivesItsTotalsAndAMissingFileZeros) {
  CDay day;
  day.Meal(0).Append(CFood(kHumanMilk, 246));
  day.Meal(3).Append(CFood(kBeefStroganoff, 150));
  ASSERT_EQ(SaveDayFile("monday.ov3", day), EDayFileError::kNone);
  // This file exists but cannot be read as a day, whereas "gone.ov3" below is never written; both
  // must end in zeros.
  orvanel::test::WriteFile("broken.ov3", "not a day");

  // The caller owns the dialog that comes back. It has no parent that would delete it, hence the
  // unique_ptr.
  std::unique_ptr<CCaloricAnalysisDlg> dlg(
      CCaloricAnalysisDlg::ForDayFile(nullptr, RunningSession().PersonalFoods(), "monday.ov3"));
  const CNutrients total = day.Totals(RunningSession().PersonalFoods());
  EXPECT_EQ(dlg->Values(), total);
  EXPECT_EQ(Read(*dlg).leftTitle, "Nutrients from monday.ov3");
  EXPECT_EQ(Read(*dlg).rightTitle, QString::number(total[kEnergy]) + " calories");

  for (const char* name : {"gone.ov3", "broken.ov3"}) {
    dlg.reset(CCaloricAnalysisDlg::ForDayFile(nullptr, RunningSession().PersonalFoods(), name));
    const SAnalysis a = Read(*dlg);
    EXPECT_EQ(a.rightTitle, "0 calories") << name;
    // Without any grams all three shares are 0, so here they do not add up to 100.
    EXPECT_EQ(a.percents, QVector<double>(3, 0.0)) << name;
    EXPECT_EQ(a.grams, QVector<double>(3, 0.0)) << name;
  }
}

TEST(CaloricAnalysisDlg, ClosedByACharacterAClickOrAGraphClick) {
  const CNutrients v = Values(2000, 100, 250, 60);
  using Close = std::function<void(CCaloricAnalysisDlg&)>;
  // Each way of closing gets a dialog of its own in the loop below, as a closed one could not show
  // whether the next way works.
  const std::pair<const char*, Close> ways[] = {
      {"key", [](CCaloricAnalysisDlg& d) { QTest::keyClick(&d, Qt::Key_A); }},
      {"escape", [](CCaloricAnalysisDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"click",
       [](CCaloricAnalysisDlg& d) {
         QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(d.width() / 2, d.height() / 2));
       }},
      {"graph",
       [](CCaloricAnalysisDlg& d) {
         // Emits the control's own signal, so what is tested is the dialog's reaction to it and
         // not the control's mouse handling.
         emit d.ControlAs<GraphControl>(IDC_GRAPHFATPERCENT)->Event(kClick);
       }},
  };
  for (const auto& [name, close] : ways) {
    CCaloricAnalysisDlg dlg(nullptr, v, "food item");
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    close(dlg);
    // Visibility is what proves the closing: a dialog's result is already Rejected before anything
    // closes it.
    EXPECT_FALSE(dlg.isVisible()) << name;
    EXPECT_EQ(dlg.result(), QDialog::Rejected) << name;
  }
  // A key without a character (Shift) leaves it open.
  CCaloricAnalysisDlg dlg(nullptr, v, "food item");
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QTest::keyClick(&dlg, Qt::Key_Shift);
  EXPECT_TRUE(dlg.isVisible());
}

TEST(CaloricAnalysisDlg, SourcesNameTheBarGraph) {
  // The view's openers run the dialog modally; read it while it is open.
  QString title;
  auto readAndClose = [&] {
    // The timer fires only once an event loop runs, which is the loop of the modal dialog opened
    // after this call. Capturing by reference works because the title outlives that loop.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<CCaloricAnalysisDlg*>(QApplication::activeModalWidget());
      if (!d) return;
      title = d->ControlAs<GraphControl>(IDC_GRAPHDAYINFO)->Title();
      d->reject();
    });
  };
  // Must come before the opener, which does not return until the dialog is closed.
  readAndClose();
  ShowCaloricAnalysis(nullptr, Values(1, 1, 1, 1), ECaloricSource::kCurrentDay);
  EXPECT_EQ(title, "Nutrients from current day");
  readAndClose();
  ShowCaloricAnalysis(nullptr, Values(1, 1, 1, 1), ECaloricSource::kFoodItem);
  EXPECT_EQ(title, "Nutrients from food item");
}

}  // namespace

TEST(CaloricAnalysisDlg, ItsThinBorderShowsAroundTheGraphs) {
  CCaloricAnalysisDlg dlg(nullptr, CNutrients(), "current day");
  // grab() paints the dialog with its child widgets into a pixmap without showing it. The size is
  // then taken from the image, so w - 1 and h - 1 are its last column and row.
  const QImage img = dlg.grab().toImage();
  const int w = img.width(), h = img.height();
  // Points of each edge where a graph lies under the border.
  for (const QPoint p : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(10, 0), QPoint(10, h - 1),
                         QPoint(w - 10, 0), QPoint(w - 10, h - 1)})
    EXPECT_EQ(img.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
}
