#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QStringList>

#include "day/food_entry.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/picture_button.h"
#include "planner/ui/view_fixture.h"

namespace {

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
  if (a == nullptr || a->state().invisible) return;
  if (Interactive(a->role()) && a->text(QAccessible::Name).trimmed().isEmpty()) {
    *unnamed << QStringLiteral("%1 (role %2)")
                    .arg(a->object() ? a->object()->metaObject()->className() : "?")
                    .arg(a->role());
  }
  for (int i = 0; i < a->childCount(); ++i) FindUnnamed(a->child(i), unnamed);
}

TEST_F(ViewTest, EveryControlHasANameAndEntriesReadAsFoodServingAndGrams) {
  FillUserProfile();
  auto* doc = new CVekDoc;
  doc->Meal(0).Append(CFood(0, 246));
  doc->Meal(0).Append(CFood(3, 10));
  CVekView* v = MakeView(doc);
  v->show();
  // The pictures that are hidden now show in other states: all of them are checked.
  for (CPictureButton* b : v->findChildren<CPictureButton*>()) b->show();
  QStringList unnamed;
  FindUnnamed(QAccessible::queryAccessibleInterface(v), &unnamed);
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
  for (CPictureButton* b : v->findChildren<CPictureButton*>()) {
    EXPECT_FALSE(b->toolTip().isEmpty()) << b->accessibleName().toStdString();
  }

  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(v->MealList());
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->tableInterface(), nullptr);
  QAccessibleInterface* first = list->tableInterface()->cellAt(0, 0);
  ASSERT_NE(first, nullptr);
  const QString spoken = first->text(QAccessible::Name);
  EXPECT_FALSE(spoken.startsWith(QStringLiteral("0;"))) << spoken.toStdString();
  EXPECT_TRUE(spoken.startsWith(ListItemSpokenText(v->MealList()->Text(0))))
      << spoken.toStdString();
  EXPECT_TRUE(spoken.endsWith(QStringLiteral(", 246 g"))) << spoken.toStdString();
}

}  // namespace
