#include "planner/ui/food_chooser.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>

#include "app/session.h"
#include "base/string_table.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "planner/planner_fixtures.h"
#include "planner/ui/editing_fixture.h"
#include "planner/ui/picture_button.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "res/string_ids.h"
#include "support/food_indexes.h"

using orvanel::test::CPersonalFile;
using orvanel::test::kWholeMilk;
using orvanel::test::kWholeMilkYogurt;
using orvanel::test::PersonalFood;
using orvanel::test::PersonalLine;

namespace {

QString Str(int id) { return QString::fromStdString(StringOrEmpty(id)); }

TEST_F(EditingTest, GroupOrderButtonsAndCommandSwapTheChooser) {
  CVekView* v = MakeFramedView();
  QComboBox* chooser = v->GroupChooser();
  constexpr int kFirst = CFoodChooser::kFirstGroupPosition;
  chooser->setCurrentIndex(5);
  Click(v->NormalOrderButton());  // already normal: nothing happens
  EXPECT_EQ(chooser->currentIndex(), 5);

  // The user's own lists stay first; the groups after them turn round, the first of the new
  // order chosen.
  Click(v->ReverseOrderButton());
  EXPECT_TRUE(v->ReverseGroupOrder());
  EXPECT_EQ(chooser->currentIndex(), kFirst);
  EXPECT_EQ(chooser->itemText(0), Str(IDS_RECENT_FOODS));
  EXPECT_EQ(chooser->itemText(kFirst), Str(756));
  EXPECT_EQ(chooser->itemText(kFirst + 50), Str(706));
  EXPECT_EQ(v->ReverseOrderButton()->Picture(), IDB_REVERSE_ACTIVE);
  EXPECT_EQ(v->NormalOrderButton()->Picture(), IDB_NORMAL);
  const SFoodGroup& last = FoodGroup(50);
  ASSERT_EQ(v->FoodList()->Count(), last.count);
  EXPECT_EQ(v->FoodList()->Text(0).toStdString(),
            FoodListItemText(RunningSession().PersonalFoods(), last.first));
  EXPECT_EQ(v->FoodList()->CurSel(), 0);

  // The second group in reverse order is group 49.
  chooser->setCurrentIndex(kFirst + 1);
  v->FillFromGroup();
  EXPECT_EQ(v->FoodList()->Text(0).toStdString(),
            FoodListItemText(RunningSession().PersonalFoods(), FoodGroup(49).first));

  EXPECT_TRUE(v->OnCommand(ID_OPTIONS_REVERSE_GROUPS));
  EXPECT_FALSE(v->ReverseGroupOrder());
  EXPECT_EQ(chooser->currentIndex(), kFirst);
  EXPECT_EQ(chooser->itemText(kFirst), Str(706));
  EXPECT_EQ(v->NormalOrderButton()->Picture(), IDB_NORMAL_ACTIVE);
  EXPECT_EQ(v->ReverseOrderButton()->Picture(), IDB_REVERSE);
  EXPECT_EQ(v->FoodList()->Text(0), "0;Milk, human");
}

TEST_F(EditingTest, GlobalSearchFromTheSearchFieldAndItsMessages) {
  CPersonalFile file(PersonalLine("Oat MILK", {240, 120}));
  CVekView* v = MakeFramedView();
  v->OnCommand(ID_OPTIONS_SEARCH_MODE);
  QLineEdit* field = v->SearchField();
  field->clear();
  QTest::keyClicks(field, "milk");
  // Best first, the user's foods among them.
  Click(v->GlobalSearchButton());
  ASSERT_GT(v->FoodList()->Count(), 1);
  EXPECT_EQ(v->FoodList()->Text(0), "1;Milk, whole (3.25%)");
  EXPECT_TRUE(v->FoodList()->Items().contains("691;Oat MILK"));
  EXPECT_EQ(v->FoodList()->CurSel(), 0);
  EXPECT_EQ(field->selectedText(), "milk");
  EXPECT_TRUE(messages.isEmpty());

  field->setText("no such food anywhere");
  v->SearchButton()->click();  // the hidden button 59 searches the same way
  EXPECT_EQ(messages, QStringList{"No entry found!"});
  EXPECT_EQ(v->FoodList()->Count(), 0);
  EXPECT_EQ(field->selectedText(), "no such food anywhere");

  // "!" alone does nothing at all.
  v->FoodList()->SetItems({"0;Milk, human"});
  field->setText("!");
  Click(v->GlobalSearchButton());
  EXPECT_EQ(v->FoodList()->Count(), 1);
  EXPECT_EQ(messages.size(), 1);
}

TEST_F(EditingTest, LocalSearchNarrowsTheListAndKeepsTheSortPictures) {
  CPersonalFile file(PersonalLine("Apple pie", {100, 300}) + PersonalLine("Pear", {100, 50}) +
                     PersonalLine("Apple", {100, 52}));
  CVekView* v = MakeFramedView();
  v->OnCommand(ID_OPTIONS_PERSONAL_DB);
  ASSERT_EQ(v->FoodList()->Count(), 3);
  answers = {ID_SORT_FIRST};  // Energy
  Click(v->SortAscendingButton());
  EXPECT_EQ(v->FoodList()->Items(), (QStringList{"692;Pear", "693;Apple", "691;Apple pie"}));
  EXPECT_EQ(v->SortAscendingButton()->Picture(), IDB_SORT_UP_ACTIVE_LARGE);

  v->OnCommand(ID_OPTIONS_SEARCH_MODE);
  v->SearchField()->setText("apple");
  Click(v->LocalSearchButton());
  EXPECT_EQ(v->FoodList()->Items(), (QStringList{"693;Apple", "691;Apple pie"}));
  EXPECT_EQ(v->FoodList()->CurSel(), 0);
  EXPECT_TRUE(RunningSession().ViewState().listSorted);
  EXPECT_EQ(v->SortAscendingButton()->Picture(), IDB_SORT_UP_ACTIVE_LARGE);
  EXPECT_TRUE(v->SearchField()->hasSelectedText());
}

TEST_F(EditingTest, PersonalListNeedsTheDatabase) {
  RunningSession().PersonalFoods().Close();
  CVekView* v = MakeFramedView();
  const QStringList before = v->FoodList()->Items();
  EXPECT_TRUE(v->OnCommand(ID_OPTIONS_PERSONAL_DB));
  EXPECT_EQ(messages, QStringList{"You don't have a personal food database!"});
  EXPECT_EQ(v->FoodList()->Items(), before);

  CPersonalFile file(PersonalLine("Granola bar", {28, 120}));
  messages.clear();
  v->OnCommand(ID_OPTIONS_PERSONAL_DB);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(v->FoodList()->Items(), QStringList{"691;Granola bar"});
  EXPECT_EQ(v->FoodList()->CurSel(), 0);
}

// The personal file is read once per user action: an edit made meanwhile shows from the
// next key or click on, never halfway through an action.
TEST_F(EditingTest, AChangedPersonalFileShowsFromTheNextUserAction) {
  CPersonalFile file(PersonalLine("Granola bar", {28, 120}));
  CVekView* v = MakeFramedView();
  v->OnCommand(ID_OPTIONS_PERSONAL_DB);
  const std::filesystem::path path = RunningSession().PersonalFoods().Path();
  orvanel::test::WriteFile(path, PersonalLine("Muesli", {40, 150}));
  std::filesystem::last_write_time(
      path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
  v->OnCommand(ID_OPTIONS_PERSONAL_DB);
  EXPECT_EQ(v->FoodList()->Items(), QStringList{"691;Granola bar"});

  QTest::keyClick(v, Qt::Key_Shift);
  v->OnCommand(ID_OPTIONS_PERSONAL_DB);
  EXPECT_EQ(v->FoodList()->Items(), QStringList{"691;Muesli"});
  EXPECT_EQ(ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(0), 0)[kEnergy],
            150);
}

TEST_F(EditingTest, SortMenusSortAndSetThePictures) {
  CPersonalFile file(PersonalLine("Salty", {100, 10, 0, 0, 0, 0, 900}) +
                     PersonalLine("Plain", {50, 10, 0, 0, 0, 0, 5}) +
                     PersonalLine("Medium", {200, 10, 0, 0, 0, 0, 300}));
  CVekView* v = MakeFramedView();
  v->OnCommand(ID_OPTIONS_PERSONAL_DB);
  answers = {ID_SORT_FIRST + kSodium - 1};
  Click(v->SortDescendingButton());
  ASSERT_EQ(menus.size(), 1u);
  QStringList want = {"Sort DESCENDING:", "(per 100g of food)"};
  for (int k = 801; k <= 809; ++k) want << Str(k);
  EXPECT_EQ(menus[0].Texts(), want);
  EXPECT_EQ(menus[0].items[0].command, 0);
  EXPECT_EQ(menus[0].items[1].command, 0);
  EXPECT_EQ(menus[0].items[2].command, ID_SORT_FIRST);
  EXPECT_EQ(menus[0].items[10].command, ID_SORT_LAST);
  EXPECT_EQ(menus[0].pos, v->FoodList()->mapToGlobal(QPoint(0, v->FoodList()->height() / 2)));
  EXPECT_EQ(menus[0].place, EPopupPlace::kLeftTop);

  EXPECT_EQ(v->FoodList()->Items(), (QStringList{"691;Salty", "693;Medium", "692;Plain"}));
  // Beside each food the value the list is in the order of, per 100 g, labelled.
  auto column = [v](int row, int role) {
    return v->FoodList()->model()->index(row, 0).data(role).toString();
  };
  EXPECT_EQ(column(0, kListColumnRole), "Sodium 900 mg per 100 g");
  EXPECT_EQ(column(1, kListColumnRole), "Sodium 150 mg per 100 g");
  EXPECT_EQ(column(2, kListColumnShortRole), "10 mg/100 g");
  EXPECT_TRUE(RunningSession().ViewState().listSorted);
  EXPECT_FALSE(RunningSession().ViewState().sortAscending);
  EXPECT_EQ(RunningSession().ViewState().sortNutrient, kSodium);
  EXPECT_EQ(v->SortDescendingButton()->Picture(), IDB_SORT_DOWN_ACTIVE_LARGE);
  EXPECT_EQ(v->SortAscendingButton()->Picture(), IDB_SORT_UP_LARGE);

  // The menu closed without a choice still sets the direction; nothing is sorted.
  Click(v->SortAscendingButton());
  EXPECT_TRUE(RunningSession().ViewState().sortAscending);
  EXPECT_EQ(v->FoodList()->Items(), (QStringList{"691;Salty", "693;Medium", "692;Plain"}));
  // A command of the routing sorts in the direction last chosen.
  v->OnCommand(ID_SORT_FIRST + kSodium - 1);
  EXPECT_EQ(v->FoodList()->Items(), (QStringList{"692;Plain", "693;Medium", "691;Salty"}));
  EXPECT_EQ(v->SortAscendingButton()->Picture(), IDB_SORT_UP_ACTIVE_LARGE);
  EXPECT_EQ(v->SortDescendingButton()->Picture(), IDB_SORT_DOWN_LARGE);

  // A fill from the groups unsorts the list and puts the pictures back.
  v->FillFromGroup();
  EXPECT_FALSE(RunningSession().ViewState().listSorted);
  EXPECT_EQ(column(0, kListColumnRole), "1 cup · 171 kcal");
  EXPECT_EQ(column(0, kListColumnShortRole), "171 kcal");
  EXPECT_EQ(v->SortAscendingButton()->Picture(), IDB_SORT_UP_LARGE);
  EXPECT_EQ(v->SortDescendingButton()->Picture(), IDB_SORT_DOWN_LARGE);
  // Selecting in the unsorted list opens no pop-up.
  const size_t shown = menus.size();
  ClickItem(v->FoodList(), 1);
  EXPECT_EQ(v->FoodList()->CurSel(), 1);
  EXPECT_EQ(menus.size(), shown);
}

TEST_F(EditingTest, SortingOneItemKeepsTheFlag) {
  CPersonalFile file(PersonalLine("Only", {100, 10}));
  CVekView* v = MakeFramedView();
  v->OnCommand(ID_OPTIONS_PERSONAL_DB);
  answers = {ID_SORT_FIRST};
  Click(v->SortAscendingButton());
  EXPECT_FALSE(RunningSession().ViewState().listSorted);
  EXPECT_EQ(v->SortAscendingButton()->Picture(), IDB_SORT_UP_LARGE);
}

TEST_F(EditingTest, SelectingInASortedListShowsTheSortValueAndDisarmsOneClick) {
  CPersonalFile file(PersonalLine("Bar", {28, 120, 0, 0, 0, 0, 75}) +
                     PersonalLine("Soup", {300, 90, 0, 0, 0, 0, 900}));
  CVekView* v = MakeFramedView();
  v->OnCommand(ID_OPTIONS_PERSONAL_DB);
  ClickItem(v->FoodList(), 1);  // unsorted: no pop-up
  EXPECT_TRUE(menus.empty());

  answers = {ID_SORT_FIRST + kSodium - 1};
  Click(v->SortAscendingButton());
  menus.clear();
  ASSERT_EQ(v->FoodList()->Text(0), "691;Bar");  // 267 mg per 100 g against 300
  ClickItem(v->FoodList(), 0);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].Texts(), (QStringList{Str(806) + ":", "267 " + Str(956)}));
  EXPECT_EQ(menus[0].items[0].command, 0);
  EXPECT_EQ(menus[0].place, EPopupPlace::kRightTop);
  EXPECT_EQ(menus[0].pos, v->FoodList()->mapToGlobal(QPoint(0, v->FoodList()->height() / 2)));
  EXPECT_FALSE(RunningSession().ViewState().leftClickArmed);
  QCoreApplication::processEvents();

  // A toolkit that keeps the click closing a pop-up (X11): the next click on the view
  // is the user's own and opens the quick menu.
  menus.clear();
  Click(v, Qt::LeftButton, QPoint(300, 20));
  EXPECT_EQ(menus.size(), 1u);

  // A toolkit that hands that click on to the view posts it while the pop-up closes:
  // it only re-arms, and the click after it opens the quick menu.
  m_menuAnswers.emplace([&](const std::vector<SPopupItem>& items, QPoint pos, EPopupPlace place) {
    menus.push_back({items, pos, place});
    const QPoint at(300, 20);
    QCoreApplication::postEvent(v, new QMouseEvent(QEvent::MouseButtonPress, at, v->mapToGlobal(at),
                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    return 0;
  });
  ClickItem(v->FoodList(), 1);
  ASSERT_EQ(menus.size(), 2u);
  QCoreApplication::processEvents();
  EXPECT_EQ(menus.size(), 2u) << "the replayed click opened a quick menu";
  EXPECT_TRUE(RunningSession().ViewState().leftClickArmed);
  Click(v, Qt::LeftButton, QPoint(300, 20));
  EXPECT_EQ(menus.size(), 3u);
}

}  // namespace

namespace {

// The shell enables only the commands some target answers for.
TEST_F(EditingTest, TheViewAnswersForItsAlwaysEnabledCommands) {
  CVekView* v = MakeFramedView();
  // The ranges are sampled at their first and last commands or at one inside, so a wrong range
  // bound has a chance to show.
  for (int id : {ID_OPTIONS_SEARCH_MODE, ID_OPTIONS_GROUPS_MODE, ID_OPTIONS_PERSONAL_DB,
                 ID_OPTIONS_REVERSE_GROUPS, ID_SORT_FIRST, ID_SORT_LAST, ID_QUICK_SERVINGS_FIRST,
                 ID_QUICK_OUNCES_FIRST + 7, ID_QUICK_GRAMS_FIRST + 9}) {
    // A fresh state for each id, so that an enabled flag left by the previous command cannot pass
    // for an answer.
    SCommandState s;
    EXPECT_TRUE(v->OnUpdateCommand(id, &s)) << id;
    EXPECT_TRUE(s.enabled) << id;
  }
  SCommandState s;
  // False tells the caller that the view does not handle this command, which is different from
  // answering that it is disabled.
  EXPECT_FALSE(v->OnUpdateCommand(ID_FIND_NUTRIENT_FIRST, &s));
}

}  // namespace

namespace {

QString Column(CVekView* v, int row) {
  return v->FoodList()->model()->index(row, 0).data(kListColumnRole).toString();
}
QString Spoken(CVekView* v, int row) {
  return v->FoodList()->model()->index(row, 0).data(Qt::AccessibleTextRole).toString();
}

TEST_F(EditingTest, FoodLinesShowServingAndCaloriesAndTheirMarkAddsAServing) {
  CPersonalFile file("\"Quokka drink\",240,120,3,16,5,0,100,2,390,300, 1 glass\n");
  CVekView* v = MakeFramedView();
  EXPECT_EQ(Column(v, 0), "1 cup · 171 kcal");  // Milk, human
  EXPECT_EQ(Spoken(v, 0), "Milk, human, 1 cup, 171 kcal");
  v->SearchField()->setFocus();
  v->FoodChooser()->StartTypeToFind("quokka");
  ASSERT_EQ(v->FoodChooser()->List().At(0).food, PersonalFood(0));
  EXPECT_EQ(Column(v, 0), "1 glass · 120 kcal");
  EXPECT_EQ(Spoken(v, 0), "Quokka drink, 1 glass, 120 kcal");
  v->FoodChooser()->EndTypeToFind();

  // One click on a line's mark: one serving of that food in the current meal, selected.
  v->MealChooser()->setCurrentIndex(2);
  v->ShowMeal();
  CFoodListBox* list = v->FoodList();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->ItemParts(1).addMark.center());
  EXPECT_EQ(v->Document()->Meal(2).Entries(), (std::vector<CFood>{CFood(kWholeMilk, 244)}));
  EXPECT_EQ(list->CurSel(), 1);
  EXPECT_EQ(v->MealList()->CurSel(), 0);
  // A name only selects; the amount field's own text never goes to a mark's serving.
  v->AmountField()->setText("3 cups");
  ClickItem(list, 2);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->ItemParts(2).addMark.center());
  EXPECT_EQ(v->Document()->Meal(2).Count(), 2u);
  EXPECT_EQ(v->Document()->Meal(2).At(1).Food(), kWholeMilkYogurt);
  EXPECT_EQ(v->Document()->Meal(2).At(1).Grams(), 226);  // one 8 oz container
  // In a sorted list a mark adds without the sort value's pop-up, which would take the next
  // click.
  answers = {ID_SORT_FIRST};
  Click(v->SortAscendingButton());
  ASSERT_TRUE(RunningSession().ViewState().listSorted);
  const size_t shown = menus.size();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->ItemParts(3).addMark.center());
  EXPECT_EQ(menus.size(), shown);
  EXPECT_EQ(list->CurSel(), 3);
  EXPECT_EQ(v->Document()->Meal(2).Count(), 3u);
  EXPECT_EQ(v->Document()->Meal(2).At(2).Food(), v->FoodChooser()->List().At(3).food);
}

}  // namespace
