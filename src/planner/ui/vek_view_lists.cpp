// Filling of the planner view's lists. A plain first version: the food list's group,
// search and personal fillings and the meal editing replace it.
#include <QComboBox>
#include <QLineEdit>

#include "food/food_names.h"
#include "day/ui/vek_doc.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/vek_view.h"

namespace {
// The meal list's text of an entry: "index;Name [serving]".
QString MealItemText(const CFood& e) {
  const QString s = QString::fromStdString(FoodName(e.Food()));
  const qsizetype bracket = s.indexOf(QLatin1Char('['));
  if (bracket < 0) return s;
  return s.left(bracket) + QLatin1Char(' ') + s.mid(bracket) + QLatin1Char(']');
}
}  // namespace

void CVekView::FillFromGroup() {
  const int p = GroupChooser()->currentIndex();
  if (p < 0) return;
  const SFoodGroup& g = FoodGroup(ReverseGroupOrder() ? kFoodGroupCount - 1 - p : p);
  QStringList items;
  for (int f = g.first; f < g.first + g.count; ++f) {
    const QString s = QString::fromStdString(FoodName(static_cast<uint16_t>(f)));
    items << s.left(s.indexOf(QLatin1Char('[')));
  }
  FoodList()->SetItems(std::move(items));
  FoodList()->SetCurSel(0);
}

void CVekView::FillFromPersonalDatabase() {}

void CVekView::ShowMeal() {
  const int sel = MealChooser()->currentIndex();
  if (sel >= 0) {
    SetCurrentMeal(sel);
    MealList()->ResetContent();
    ClearItemColumn();
    AmountField()->clear();
    HideFatIndicator();
    QStringList items;
    for (const CFood& e : Document()->Meal(sel).Entries()) items << MealItemText(e);
    MealList()->SetItems(std::move(items));
    PaintColumn(1, Analysis().m_mealTotal[sel]);
  }
  NotifyCaloricValue(-1);
}
