// Filling of the planner view's lists. A plain first version: the food list's group,
// search and personal fillings and the meal editing replace it.
#include <QComboBox>
#include <QLineEdit>

#include "app/string_table.h"
#include "day/ui/vek_doc.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/vek_view.h"

namespace {
// The meal list's text of an entry: "index;Name [serving]".
QString MealItemText(const CFood& e) {
  const QString s = QString::fromStdString(StringOrEmpty(1000 + e.Food()));
  const qsizetype bracket = s.indexOf(QLatin1Char('['));
  if (s.isEmpty()) return QStringLiteral("9999;Food has been deleted from personal database!");
  if (bracket < 0) return s;
  return s.left(bracket) + QLatin1Char(' ') + s.mid(bracket) + QLatin1Char(']');
}
}  // namespace

void CVekView::FillFromGroup() {}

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
