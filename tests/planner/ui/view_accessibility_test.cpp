/*
 * Reads the day view the way a screen reader does, through Qt's accessibility interfaces. One test
 * walks the whole object tree for controls without a name and checks how a meal entry is spoken;
 * the other finds the analysis panel's table and compares its cells with nutrients computed
 * separately. The panel test also changes the choice and the day, and reads the same table pointer
 * again to see that the cells follow.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QPushButton>
#include <QStringList>

#include "app/session.h"
#include "calc/intake_targets.h"
#include "day/food_entry.h"
#include "food/food_compute.h"
#include "planner/ui/analysis_table.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/picture_button.h"
#include "planner/ui/view_fixture.h"
#include "support/food_indexes.h"

using orvanel::test::kHumanMilk;
using orvanel::test::kReducedFatMilk;

namespace {

// Decides which objects must have a name: those a user operates or reads data from. Everything
// else, such as plain containers, may stay unnamed. A control with a role not listed here is not
// checked, so a new kind of control needs its role added.
bool Interactive(QAccessible::Role r) {
  switch (r) {
    case QAccessible::PushButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::SpinBox:
    case QAccessible::Table:
      return true;
    default:
      return false;
  }
}

// Every interactive object under `a` that a screen reader would find without a name.
void FindUnnamed(QAccessibleInterface* a, QStringList* unnamed) {
  // An invisible object ends the search for everything below it too, so whatever is to be checked
  // must be shown first.
  if (a == nullptr || a->state().invisible) return;
  // A name of blanks only counts as missing.
  if (Interactive(a->role()) && a->text(QAccessible::Name).trimmed().isEmpty()) {
    *unnamed << QStringLiteral("%1 (role %2)")
                    .arg(a->object() ? a->object()->metaObject()->className() : "?")
                    .arg(a->role());
  }
  // Goes on below an unnamed object as well, so one run reports all of them.
  for (int i = 0; i < a->childCount(); ++i) FindUnnamed(a->child(i), unnamed);
}

TEST_F(ViewTest, EveryControlHasANameAndEntriesReadAsFoodServingAndGrams) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  auto* doc = new CVekDoc;
  doc->Meal(0).Append(CFood(kHumanMilk, 246));
  doc->Meal(0).Append(CFood(kReducedFatMilk, 10));
  CVekView* v = MakeView(doc);
  v->show();
  // The pictures that are hidden now show in other states: all of them are checked.
  for (CPictureButton* b : v->findChildren<CPictureButton*>()) b->show();
  // Names are collected first and checked once, so a failure lists every offender in a single
  // message.
  QStringList unnamed;
  FindUnnamed(QAccessible::queryAccessibleInterface(v), &unnamed);
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
  for (CPictureButton* b : v->findChildren<CPictureButton*>()) {
    EXPECT_FALSE(b->toolTip().isEmpty()) << b->accessibleName().toStdString();
  }

  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(v->MealList());
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->tableInterface(), nullptr);
  // The list offers its entries as table cells; the first cell is the first entry of the meal.
  QAccessibleInterface* first = list->tableInterface()->cellAt(0, 0);
  ASSERT_NE(first, nullptr);
  const QString spoken = first->text(QAccessible::Name);
  EXPECT_FALSE(spoken.startsWith(QStringLiteral("0;"))) << spoken.toStdString();
  // The spoken name is built from the entry's own text in the list, with the grams added at the
  // end, so only its two ends are compared.
  EXPECT_TRUE(spoken.startsWith(ListItemSpokenText(v->MealList()->Text(0))))
      << spoken.toStdString();
  EXPECT_TRUE(spoken.endsWith(QStringLiteral(", 246 g"))) << spoken.toStdString();
}

// Looks only at the view's direct children and returns the first one with the table role, or null
// if there is none. Callers must check for null before using it.
QAccessibleTableInterface* PanelTable(CVekView* v) {
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(v);
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* c = root->child(i);
    if (c != nullptr && c->role() == QAccessible::Table) return c->tableInterface();
  }
  return nullptr;
}

// A missing cell gives a visible marker instead of an empty text. Otherwise the checks that a cell
// is empty would also pass when the cell does not exist.
QString Cell(QAccessibleTableInterface* t, int r, int c,
             QAccessible::Text what = QAccessible::Name) {
  QAccessibleInterface* cell = t->cellAt(r, c);
  return cell != nullptr ? cell->text(what) : QStringLiteral("<no cell>");
}

TEST_F(ViewTest, AnalysisPanelReadsAsATableOfTheDaysValuesAndFollowsThem) {
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  auto* doc = new CVekDoc;
  doc->Meal(0).Append(CFood(kHumanMilk, 246));  // human milk: over half its calories from fat
  // Placed in another meal than the first entry, so the meal and day totals differ: 246 grams
  // against 256 in the weight row.
  doc->Meal(2).Append(CFood(kReducedFatMilk, 10));
  CVekView* v = MakeView(doc);
  v->show();
  QAccessibleTableInterface* table = PanelTable(v);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 10);
  ASSERT_EQ(table->columnCount(), 6);
  const QStringList headings = {"Information", "Food Item", "Meal Total",
                                "Day Total",   "% RDA",     "Unit"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(table->columnDescription(c), headings[c]);

  // The first meal is the one shown, and it holds this entry alone, so its nutrients are also the
  // meal total.
  const CNutrients meal = ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 246);
  CNutrients day = meal;
  day += ComputeFoodNutrients(RunningSession().PersonalFoods(), kReducedFatMilk, 10);
  const QStringList names = {"Weight",      "Energy", "Protein", "Carbohydrate", "Total Fat",
                             "Cholesterol", "Sodium", "Fiber",   "Potassium",    "Calcium"};
  const QStringList units = {"gram",      "kcalorie",  "gram", "gram",      "gram",
                             "milligram", "milligram", "gram", "milligram", "milligram"};
  for (int r = 0; r < 10; ++r) {
    EXPECT_EQ(Cell(table, r, 0), names[r]);
    EXPECT_TRUE(Cell(table, r, 1).isEmpty()) << "no entry chosen, row " << r;
    EXPECT_EQ(Cell(table, r, 2), QString::number(meal[r])) << r;
    EXPECT_EQ(Cell(table, r, 3), QString::number(day[r])) << r;
    EXPECT_EQ(Cell(table, r, 5), units[r]);
    // Each cell lies where the panel paints it, inside the view.
    const QRect cell = table->cellAt(r, 3)->rect();
    // A cell's rectangle is in screen coordinates, so the view's corner is mapped to the screen
    // before the two are compared.
    EXPECT_TRUE(QRect(v->mapToGlobal(QPoint(0, 0)), v->size()).contains(cell)) << r;
  }
  // Weight has no recommended intake, so its percentage stays empty.
  EXPECT_TRUE(Cell(table, 0, 4).isEmpty());
  // Multiplied before dividing, as whole numbers, and the fraction is dropped: a total of 79
  // against 1000 would read 7%. Dividing first would give 0 for any total below the
  // recommendation.
  const int32_t calciumPct =
      day[kCalcium] * 100 / RunningSession().IntakeTargets().Recommended()[kCalcium];
  EXPECT_EQ(Cell(table, kCalcium, 4), QString::number(calciumPct) + "%");
  // The colours said in words: defaults 1 to 9999 put any total from 1 up within the range.
  EXPECT_EQ(Cell(table, kCalcium, 4, QAccessible::Description), "within the preferred range");
  // The low bound is 1, so a fibre total that comes to 0 in whole numbers is below the range; the
  // expected text follows the computed total.
  EXPECT_EQ(Cell(table, kFiber, 4, QAccessible::Description),
            day[kFiber] < 1 ? "below the preferred range" : "within the preferred range");
  // Only the end is compared, because the description may say something else about the cell first.
  EXPECT_TRUE(Cell(table, kTotalFat, 2, QAccessible::Description)
                  .endsWith("at or above the fat warning level of 30 %"))
      << Cell(table, kTotalFat, 2, QAccessible::Description).toStdString();
  EXPECT_EQ(Cell(table, kProtein, 2, QAccessible::Description),
            QString::number(meal.PercentFromProtein()) + " % of calories");

  // The cells change with the painted values.
  v->MealList()->SetCurSel(0);
  // Emitted by hand, so that the view takes the selection as the user's choice and fills the food
  // item column.
  emit v->MealList()->SelectionChanged();
  // The meal has one entry, so the item's value equals the meal total.
  EXPECT_EQ(Cell(table, kCalcium, 1), QString::number(meal[kCalcium]));
  EXPECT_TRUE(Cell(table, kWeight, 1).endsWith(" units")) << Cell(table, 0, 1).toStdString();
  v->FoodList()->SetCurSel(0);
  v->EatButton()->click();
  CNutrients after = day;
  after +=
      ComputeFoodNutrients(RunningSession().PersonalFoods(), doc->Meal(0).At(1).Food(), kHumanMilk);
  EXPECT_EQ(Cell(table, kCalcium, 3), QString::number(after[kCalcium]));
  EXPECT_NE(after[kCalcium], day[kCalcium]);

  // Scrolled out of sight (a window below the view's least size): no cell claims a place on
  // screen.
  QWidget clip;
  clip.resize(632, 150);
  v->setParent(&clip);
  v->move(0, 0);
  clip.show();
  // setParent hides a widget, so the view has to be shown again inside its new parent.
  v->show();
  EXPECT_TRUE(table->cellAt(kCalcium, 3)->rect().isEmpty());
  EXPECT_TRUE(table->cellAt(kCalcium, 3)->state().offscreen);
  // Out of sight, the cell loses its place but not its text, so it can still be read.
  EXPECT_FALSE(table->cellAt(kCalcium, 3)->text(QAccessible::Name).isEmpty());
  // Taken out again before clip is destroyed, because a parent widget deletes its children and the
  // fixture still owns the view.
  v->setParent(nullptr);
}

}  // namespace
