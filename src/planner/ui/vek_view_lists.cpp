// The planner view's lists and mouse clicks, handed to its food chooser and meal editor.
#include <QMouseEvent>

#include "planner/ui/food_chooser.h"
#include "planner/ui/meal_editor.h"
#include "planner/ui/vek_view.h"

void CVekView::FillFromGroup() { m_foodChooser->FillFromGroup(); }

void CVekView::FillFromPersonalDatabase() { m_foodChooser->FillPersonal(); }

void CVekView::ShowMeal() { m_mealEditor->ShowMeal(); }

void CVekView::mousePressEvent(QMouseEvent* e) {
  if (m_mealEditor != nullptr && e->button() == Qt::LeftButton) {
    m_mealEditor->LeftButtonDown(e->position().toPoint());
  } else if (m_mealEditor != nullptr && e->button() == Qt::RightButton) {
    m_mealEditor->RightButtonDown(e->position().toPoint());
  } else {
    QWidget::mousePressEvent(e);
  }
}
