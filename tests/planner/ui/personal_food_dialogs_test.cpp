// The personal food dialogs, from the day window's Options menu: what they write to the
// file, their messages, and the day windows seeing each change at once.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/personal_foods.h"
#include "food/ui/personal_food_editor.h"
#include "food/ui/personal_food_events.h"
#include "food/ui/usda_food_dialog.h"
#include "food/usda_table.h"
#include "planner/planner_fixtures.h"
#include "planner/ui/editing_fixture.h"
#include "res/command_ids.h"
#include "support/food_indexes.h"
#include "support/temp_dir.h"

using orvanel::test::CPersonalFile;
using orvanel::test::PersonalFood;
using orvanel::test::PersonalLine;
using orvanel::test::ReadFile;

namespace {

std::string UserFood() { return ReadFile(RunningSession().PersonalFoods().Path()); }

TEST_F(EditingTest, UsdaDialogSearchesAsOneTypesAndAddsTheChosenServing) {
  CPersonalFile file(PersonalLine("Granola bar", {28, 120}));
  CVekView* v = MakeFramedView();
  v->OnCommand(ID_OPTIONS_PERSONAL_DB);
  ASSERT_EQ(v->FoodList()->Count(), 1);

  CUsdaFoodDialog d(RunningUiSession().PersonalFoodEvents(), v);
  d.SearchField()->setText("orange juice freshly");
  ASSERT_GE(d.Results()->count(), 1);
  EXPECT_EQ(d.Results()->currentRow(), 0);  // the best match is chosen as one types
  ASSERT_NE(d.Chosen(), nullptr);
  EXPECT_EQ(d.Chosen()->name, "Orange juice, 100%, freshly squeezed");
  // Its portions, then the ten values of one serving of the one chosen.
  ASSERT_EQ(d.Portions()->itemText(0), "1 fl oz (no ice) (31 g)");
  d.Portions()->setCurrentIndex(3);
  EXPECT_EQ(d.Portions()->currentText(), "Juice of 1 orange (2-5/8\" dia) (86 g)");
  EXPECT_TRUE(d.Values()->text().startsWith("Per serving of 86 g:\nEnergy: 39 kcal\n"))
      << d.Values()->text().toStdString();
  d.NameField()->setText("Orange juice, fresh");

  QSignalSpy changed(&RunningUiSession().PersonalFoodEvents(), &CPersonalFoodEvents::Changed);
  ASSERT_TRUE(d.AddChosen());
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(messages.back(), "Orange juice, fresh was added to your personal foods.");
  EXPECT_EQ(UserFood(), PersonalLine("Granola bar", {28, 120}) +
                            "\"Orange juice, fresh\",86,39,1,9,0,0,1,0,172,9,"
                            "Juice of 1 orange (2-5/8\" dia),@61210010\n");
  // The day window lists it at once, and a day can use it.
  EXPECT_EQ(v->FoodList()->Items(), (QStringList{"691;Granola bar", "692;Orange juice, fresh"}));
  EXPECT_EQ(ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(1), 0)[kEnergy],
            39);

  // A search that finds nothing leaves nothing to add.
  d.SearchField()->setText("xyzzy");
  EXPECT_EQ(d.Results()->count(), 0);
  EXPECT_FALSE(d.AddButton()->isEnabled());
  EXPECT_FALSE(d.AddChosen());
}

TEST_F(EditingTest, EditorAddsChangesAndDeletesAndKeepsWhatItCannotRead) {
  CPersonalFile file(PersonalLine("Granola bar", {28, 120, 2, 18, 5, 0, 75, 1, 90, 15}) +
                     "a line the program cannot read\n");
  CVekView* v = MakeFramedView();
  v->OnCommand(ID_OPTIONS_PERSONAL_DB);
  // A day that uses the bar: its entry keeps name and amounts through every edit.
  const CNutrients before =
      ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(0), 56);

  CPersonalFoodEditor d(RunningUiSession().PersonalFoodEvents(), v);
  ASSERT_EQ(d.List()->count(), 2);  // the new-food row and the bar
  d.List()->setCurrentRow(1);
  EXPECT_EQ(d.NameField()->text(), "Granola bar");
  EXPECT_EQ(d.ValueField(1)->text(), "120");

  // A field out of its range is named, and nothing is written.
  const std::string unchanged = UserFood();
  d.ValueField(1)->setText("40000");
  EXPECT_FALSE(d.SaveFood());
  EXPECT_EQ(messages.back(), "Energy must be a whole number from 0 to 32767.");
  d.ValueField(0)->setText("a lot");
  EXPECT_FALSE(d.SaveFood());
  EXPECT_EQ(messages.back(), "Serving grams must be a whole number from 1 to 32767.");
  EXPECT_EQ(UserFood(), unchanged);

  // Change: the old line is marked, the new food appended.
  d.ValueField(0)->setText("30");
  d.ValueField(1)->setText("130");
  d.ServingField()->setText("1 bar");
  ASSERT_TRUE(d.SaveFood());
  // New food: typed into the empty form.
  d.NewFood();
  d.NameField()->setText("Rye crisp");
  d.ServingField()->setText("1 slice");
  const int rye[] = {10, 37, 1, 8, 0, 0, 26, 2, 32, 3};
  for (int i = 0; i < 10; ++i) d.ValueField(i)->setText(QString::number(rye[i]));
  ASSERT_TRUE(d.SaveFood());
  EXPECT_EQ(d.List()->currentItem()->text(), "Rye crisp");

  EXPECT_EQ(UserFood(),
            "~Granola bar\",28,120,2,18,5,0,75,1,90,15\n"
            "a line the program cannot read\n"
            "\"Granola bar\",30,130,2,18,5,0,75,1,90,15,1 bar\n"
            "\"Rye crisp\",10,37,1,8,0,0,26,2,32,3,1 slice\n");
  EXPECT_EQ(v->FoodList()->Items(),
            (QStringList{"692; line the program cannot read", "693;Granola bar", "694;Rye crisp"}));

  // Delete asks first; No leaves the food.
  m_messageAnswers.emplace(
      [](const QString&, EMessageButtons, EMessageIcon) { return EMessageAnswer::kNo; });
  d.List()->setCurrentRow(2);
  EXPECT_FALSE(d.DeleteFood());
  m_messageAnswers.emplace(
      [](const QString&, EMessageButtons, EMessageIcon) { return EMessageAnswer::kYes; });
  d.List()->setCurrentRow(2);
  ASSERT_TRUE(d.DeleteFood());
  EXPECT_EQ(d.List()->count(), 2);
  EXPECT_NE(UserFood().find("~Rye crisp\""), std::string::npos);
  EXPECT_EQ(v->FoodList()->Items(),
            (QStringList{"692; line the program cannot read", "693;Granola bar"}));

  for (int i = 0; i < kNutrientCount; ++i)
    EXPECT_EQ(ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(0), 56)[i],
              before[i]);
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 691), "691;Granola bar");
}

// With the editor open another program appends "Gamma food" (food 693) and a day records
// it; the editor's new food goes after it, Gamma keeps its line and the day its food.
TEST_F(EditingTest, TheEditorWritesToTheFileAsItIsNowNeverItsOldCopy) {
  CPersonalFile file(PersonalLine("Alpha", {28, 100}) + PersonalLine("Beta", {28, 200}));
  CVekView* v = MakeFramedView();
  CPersonalFoodEditor d(RunningUiSession().PersonalFoodEvents(), v);
  ASSERT_EQ(d.List()->count(), 3);

  const std::string gamma = PersonalLine("Gamma food", {50, 333});
  orvanel::test::WriteFile(RunningSession().PersonalFoods().Path(), UserFood() + gamma);
  RunningSession().PersonalFoods().Open(RunningSession().PersonalFoods().Path());
  ASSERT_EQ(FoodName(RunningSession().PersonalFoods(), 693), "693;Gamma food");
  const CNutrients dayBefore = ComputeFoodNutrients(RunningSession().PersonalFoods(), 693, 100);

  d.NewFood();
  d.NameField()->setText("Delta");
  d.ValueField(0)->setText("10");
  ASSERT_TRUE(d.SaveFood());
  EXPECT_EQ(messages.back(),
            QString::fromStdString(RunningSession().PersonalFoods().Path().string()) +
                " was changed by another program while this list was open. The "
                "change was made to the file as it is now, and the list shows it "
                "anew.");
  EXPECT_EQ(UserFood(), PersonalLine("Alpha", {28, 100}) + PersonalLine("Beta", {28, 200}) + gamma +
                            "\"Delta\",10,0,0,0,0,0,0,0,0,0\n");
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 693), "693;Gamma food");
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 694), "694;Delta");
  EXPECT_EQ(ComputeFoodNutrients(RunningSession().PersonalFoods(), 693, 100), dayBefore);
  QStringList listed;
  for (int i = 1; i < d.List()->count(); ++i) listed << d.List()->item(i)->text();
  EXPECT_EQ(listed, (QStringList{"Alpha", "Beta", "Gamma food", "Delta"}));
  EXPECT_EQ(d.List()->currentItem()->text(), "Delta");

  // A food another program marked removed meanwhile is not changed by the old list.
  d.List()->setCurrentRow(1);
  const std::string removed = "~Alpha\",28,100\n" + PersonalLine("Beta", {28, 200}) + gamma +
                              "\"Delta\",10,0,0,0,0,0,0,0,0,0\n";
  orvanel::test::WriteFile(RunningSession().PersonalFoods().Path(), removed);
  d.ValueField(1)->setText("150");
  EXPECT_FALSE(d.SaveFood());
  EXPECT_TRUE(messages.back().contains("\"Alpha\" is no longer what this list showed"))
      << messages.back().toStdString();
  EXPECT_EQ(UserFood(), removed);
  EXPECT_EQ(d.List()->count(), 4) << "the list shows the file as it is";
}

TEST_F(EditingTest, PersonalFoodCommandsAreOnTheOptionsMenuAndAlwaysEnabled) {
  CVekView* v = MakeFramedView();
  for (int id : {ID_OPTIONS_USDA_FOOD, ID_OPTIONS_EDIT_PERSONAL}) {
    SCommandState state;
    EXPECT_TRUE(v->OnUpdateCommand(id, &state)) << id;
    EXPECT_TRUE(state.enabled) << id;
  }
}

}  // namespace
