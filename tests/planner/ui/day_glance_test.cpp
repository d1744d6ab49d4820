#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "app/session.h"
#include "calc/intake_targets.h"
#include "food/food_compute.h"
#include "planner/ui/analysis_panel.h"
#include "planner/ui/day_summary_bar.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/view_fixture.h"
#include "support/food_indexes.h"

using orvanel::test::kHumanMilk;

namespace {

CDaySummaryBar* SummaryOf(CVekView* v) { return v->findChild<CDaySummaryBar*>(); }

// Above the panel the day says how it stands: the energy against its target and what is
// left, the shares of the calories; as the line narrows the legend goes first, then the
// shares shorten and go, and the energy's numbers stay whole.
TEST_F(ViewTest, TheDayAtAGlanceFollowsTheDayAndNeverCutsItsNumbers) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CVekView* v = MakeView();
  CDaySummaryBar* bar = SummaryOf(v);
  ASSERT_NE(bar, nullptr);
  CNutrients recommended = RunningSession().IntakeTargets().Recommended();
  recommended[kEnergy] = 1785;
  RunningSession().IntakeTargets().SetRecommended(recommended);
  v->PaintRecommendedBars();
  EXPECT_EQ(bar->text(), "0 of 1,785 kcal, 1,785 left");

  v->FoodList()->SetCurSel(0);  // Milk, human
  v->EatButton()->click();
  const CNutrients milk = ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 0);
  const QString energy = QStringLiteral("%1 of 1,785 kcal, %2 left")
                             .arg(milk[kEnergy])
                             .arg(GroupedWhole(1785 - milk[kEnergy]).c_str());
  EXPECT_TRUE(bar->text().startsWith(energy + ". Protein ")) << bar->text().toStdString();
  EXPECT_FALSE(bar->accessibleName().isEmpty());
  EXPECT_TRUE(bar->accessibleDescription().contains("100 %"));

  const QFontMetrics fm = bar->fontMetrics();
  bool legend = false, brief = false;
  for (int width = 1200; width >= 200; width -= 25) {
    bar->resize(width, bar->height());
    const CDaySummaryBar::SShown s = bar->Shown();
    EXPECT_EQ(s.energy, energy) << width;
    legend |= s.legend;
    brief |= s.shares.startsWith("P ");
    // What shows fits: the energy in bold, the rest beside it.
    QFont bold = bar->font();
    bold.setBold(true);
    const int used = QFontMetrics(bold).horizontalAdvance(s.energy) +
                     (s.shares.isEmpty() ? 0 : 12 + fm.horizontalAdvance(s.shares));
    if (!s.shares.isEmpty()) EXPECT_LE(used, width) << width;
  }
  EXPECT_TRUE(legend);
  EXPECT_TRUE(brief);
  v->Document()->SetModified(false);
}

// An empty meal says how to add a food, in the list and to a screen reader; a filled one
// says nothing of the kind.
TEST_F(ViewTest, AnEmptyMealSaysHowToAddAFood) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CVekView* v = MakeView();
  CFoodListBox* meal = v->MealList();
  EXPECT_TRUE(meal->EmptyText().contains("press I Eat")) << meal->EmptyText().toStdString();
  EXPECT_EQ(meal->accessibleDescription(), meal->EmptyText());
  QImage empty(meal->viewport()->size(), QImage::Format_RGB32);
  meal->viewport()->render(&empty);

  v->FoodList()->SetCurSel(0);
  v->EatButton()->click();
  EXPECT_EQ(meal->accessibleDescription(), "");
  v->DeleteButton()->click();
  EXPECT_EQ(meal->Count(), 0);
  EXPECT_EQ(meal->accessibleDescription(), meal->EmptyText());
  // The hint is drawn: the empty list is not blank.
  const QColor base = meal->palette().color(QPalette::Base);
  int drawn = 0;
  for (int y = 0; y < empty.height(); ++y)
    for (int x = 0; x < empty.width(); ++x) drawn += empty.pixelColor(x, y) != base;
  EXPECT_GT(drawn, 50);
  v->Document()->SetModified(false);
}

// Hovering over a % RDA bar says what its length and colour mean.
TEST_F(ViewTest, TheBarsSayWhatTheirColoursMean) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  CVekView* v = MakeView();
  v->show();
  CNutrients recommended;
  recommended[kEnergy] = 2000;
  RunningSession().IntakeTargets().SetRecommended(recommended);
  RunningSession().IntakeTargets().SetPreferredRow(kEnergy, 1800, 2200);
  v->Analysis().m_dayTotal[kEnergy] = 1000;
  v->PaintRecommendedBars();
  const QString want =
      "Energy: 50% of the recommended intake, below the preferred range. The line marks 100 %, "
      "the strip under the bar your preferred range.";
  EXPECT_EQ(v->Panel().CellTip(kEnergy, 4), want);
  const QPoint at = v->Panel().CellRect(kEnergy, 4).center();
  QHelpEvent help(QEvent::ToolTip, at, v->mapToGlobal(at));
  QCoreApplication::sendEvent(v, &help);
  EXPECT_EQ(QToolTip::text(), want);
  // A name has nothing to explain.
  EXPECT_EQ(v->Panel().CellTip(kEnergy, 0), "");
  QToolTip::hideText();
}

}  // namespace
