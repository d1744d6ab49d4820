/*
 * Drives a framed CVekView by clicks, typed text and commands, and checks how the meal entries,
 * the meal list, the amount field, the running nutrient totals and the frame's notices follow.
 * Much hangs on the selection: an entry just eaten is selected, and amounts, Delete and Paste act
 * by the selected row. A menu choice is queued in answers before the action that opens the menu;
 * what was shown is read afterwards from menus and messages. Expected nutrients are worked out
 * afresh with ComputeFoodNutrients or CDay::Totals, so a view total that drifts while being
 * updated shows up.
 */
#include "planner/ui/meal_editor.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/session.h"
#include "base/profile_keys.h"
#include "base/string_table.h"
#include "day/ui/vek_doc.h"
#include "food/food_compute.h"
#include "planner/food_list.h"
#include "planner/planner_fixtures.h"
#include "planner/ui/editing_fixture.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/picture_button.h"
#include "res/command_ids.h"
#include "support/food_indexes.h"

using orvanel::test::CPersonalFile;
using orvanel::test::kHumanMilk;
using orvanel::test::PersonalFood;
using orvanel::test::PersonalLine;

namespace {

// Personal foods 691 "Soup" (300 g), 692 "Pinch" (5 g), 693 "Bar" (28 g).
std::string ThreeFoods() {
  // The first number is the grams of one serving, the second its energy and the seventh its
  // sodium. Bar's 120 per 28 g and Pinch's 1950 in only 5 g are what later tests reckon with, so
  // changing them changes expected values there.
  return PersonalLine("Soup", {300, 90, 3, 12, 2, 5, 900, 1, 200, 30}) +
         PersonalLine("Pinch", {5, 0, 0, 0, 0, 0, 1950}) +
         PersonalLine("Bar", {28, 120, 2, 18, 5, 0, 75, 1, 90, 15});
}

class MealEditingTest : public EditingTest {
 protected:
  // The file is written before the command that turns the food list to the personal foods. From
  // then on list row n is PersonalFood(n), which lets tests pass the same index to Eat and to
  // PersonalFood. A doc passed in may already hold personal entries.
  CVekView* MakeWithFoods(CVekDoc* doc = nullptr) {
    m_file = std::make_unique<CPersonalFile>(ThreeFoods());
    CVekView* v = MakeFramedView(doc);
    v->OnCommand(ID_OPTIONS_PERSONAL_DB);
    return v;
  }
  // Selects food row in the food list and presses I Eat.
  void Eat(CVekView* v, int row) {
    // The button adds whatever row is selected, so the click on the row has to come first.
    ClickItem(v->FoodList(), row);
    Click(v->EatButton());
  }
  // Returns a copy, so a result taken before an edit does not follow it; call again after each
  // change.
  std::vector<CFood> Entries(CVekView* v, int meal) { return v->Document()->Meal(meal).Entries(); }
  // The meal list as the entries of the meal would list it.
  static QStringList ListingOf(CVekView* v, int meal) {
    // Built from the document, so comparing it with the list shows that the two agree, not that
    // the wording is right. The wording is pinned by the literal lines in the add and clipboard
    // tests.
    QStringList t;
    for (const CFood& e : v->Document()->Meal(meal).Entries())
      t << QString::fromStdString(
          MealListItemText(RunningSession().PersonalFoods(), e.Food(), e.Grams()));
    return t;
  }
  // A member, so that the personal file lasts as long as the test and not just until MakeWithFoods
  // returns.
  std::unique_ptr<CPersonalFile> m_file;
};

TEST_F(MealEditingTest, AddFoodAppendsOneServingAndNotifiesItsEnergy) {
  CVekView* v = MakeFramedView();
  ASSERT_EQ(v->FoodList()->Text(0), "0;Milk, human");
  DoubleClickItem(v->FoodList(), 0);
  ASSERT_EQ(Entries(v, 0), (std::vector<CFood>{CFood(kHumanMilk, 246)}));
  EXPECT_EQ(v->MealList()->Items(), QStringList{"0;Milk, human, 1 cup (246 g)"});
  EXPECT_EQ(v->MealList()->CurSel(), 0);
  EXPECT_EQ(v->AmountField()->text(), "246g");
  EXPECT_TRUE(v->Document()->IsModified());
  // An amount of 0 asks for one serving, here the same values as the 246 g entry just added.
  const CNutrients serving = ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 0);
  EXPECT_EQ(v->Analysis().m_itemValues, serving);
  EXPECT_EQ(v->Analysis().m_mealTotal[0], serving);
  EXPECT_EQ(v->Analysis().m_dayTotal, serving);
  EXPECT_TRUE(v->ItemAnalysisButton()->isVisibleTo(v));
  // With a single entry in the day both numbers are the energy of that entry. The second belongs
  // to the selected entry and turns to -1 when none is selected.
  EXPECT_EQ(Frame()->notices.back(),
            (std::pair<int32_t, int32_t>{serving[kEnergy], serving[kEnergy]}));

  // I Eat adds to the meal chosen; with nothing selected it does nothing.
  v->MealChooser()->setCurrentIndex(2);
  // Setting the chooser's index is followed by an explicit ShowMeal, which brings the list and the
  // totals over to the meal chosen.
  v->ShowMeal();
  EXPECT_EQ(Frame()->notices.back().second, -1);
  Click(v->EatButton());
  EXPECT_EQ(Entries(v, 2).size(), 1u);
  v->FoodList()->SetCurSel(-1);
  Click(v->EatButton());
  EXPECT_EQ(Entries(v, 2).size(), 1u);
}

TEST_F(MealEditingTest, AmountFieldTakesAnyUnitAndRefusesTheRest) {
  // Bar: 28 g a serving, a personal food, so grams, ounces and servings alone.
  const struct {
    // Amounts are turned into whole grams: 1.5 servings of 28 g give 42, and 3 oz, about 85.05 g,
    // give 85. A bare number counts servings, so 2 gives 56.
    const char* typed;
    uint16_t grams;  // 0: refused, the entry keeps its 28 g
    // Null when the amount is accepted. Otherwise a part of the expected message is enough, since
    // the check looks for it inside the text shown.
    const char* message;
  } cases[] = {
      {"150g", 150, nullptr},
      {"2", 56, nullptr},
      {"1.5 servings", 42, nullptr},
      {"3 oz", 85, nullptr},
      {"abc", 0,
       "\"abc\" is no amount of this food. Type a number of servings, or a number and "
       "one of these units: g; oz; servings."},
      {"0", 0, "is no amount"},
      {"-5", 0, "is no amount"},
      {"2 cups", 0, "is no amount"},
      {"12345 g", 0, "\"12345 g\" comes to 12345 g; an entry holds at most 10000 g."},
  };
  CVekView* v = MakeWithFoods();
  // The entries are not removed between cases, so breakfast grows by one Bar each round and the
  // entry under test is the last one.
  for (const auto& c : cases) {
    Eat(v, 2);
    QLineEdit* amount = v->AmountField();
    amount->clear();
    QTest::keyClicks(amount, c.typed);
    // Eating has just marked the document as modified. Clearing the flag and the messages here
    // makes the checks below speak of the OK click alone.
    v->Document()->SetModified(false);
    messages.clear();
    Click(v->AmountOkButton());
    const uint16_t grams = c.grams != 0 ? c.grams : 28;
    const size_t last = Entries(v, 0).size() - 1;
    EXPECT_EQ(Entries(v, 0)[last].Grams(), grams) << c.typed;
    // The line says the amount now eaten.
    EXPECT_EQ(v->MealList()->Text(static_cast<int>(last)), ListingOf(v, 0)[static_cast<int>(last)])
        << c.typed;
    // Holds for refused text too: the item column must still show the values of the unchanged 28
    // g.
    EXPECT_EQ(v->Analysis().m_itemValues,
              ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(2), grams))
        << c.typed;
    if (c.message == nullptr) {
      EXPECT_TRUE(messages.isEmpty()) << c.typed;
      // Accepted text is rewritten in grams, so "1.5 servings" becomes "42g".
      EXPECT_EQ(amount->text(), QString::number(grams) + "g") << c.typed;
      EXPECT_TRUE(v->Document()->IsModified());
      EXPECT_EQ(
          Frame()->notices.back().second,
          ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(2), grams)[kEnergy]);
    } else {
      // The text stays for mending, selected; the day is untouched.
      ASSERT_EQ(messages.size(), 1) << c.typed;
      EXPECT_TRUE(messages[0].contains(c.message)) << messages[0].toStdString();
      EXPECT_EQ(amount->text(), c.typed);
      EXPECT_EQ(amount->selectedText(), c.typed);
      EXPECT_FALSE(v->Document()->IsModified()) << c.typed;
    }
  }
  // Nine entries have been added and four of them changed by now. Summing them in a new day checks
  // that the total, updated edit by edit, has not drifted.
  CDay built;
  for (const CFood& e : Entries(v, 0)) built.Meal(0).Append(e);
  EXPECT_EQ(v->Analysis().m_dayTotal, built.Totals(RunningSession().PersonalFoods()));
}

TEST_F(MealEditingTest, SelectingAnEntryShowsItsAmount) {
  CVekDoc* doc = new CVekDoc;
  doc->Meal(0).Append(CFood(PersonalFood(0), 450));
  doc->Meal(0).Append(CFood(PersonalFood(2), 56));
  CVekView* v = MakeWithFoods(doc);
  ClickItem(v->MealList(), 1);
  EXPECT_EQ(v->AmountField()->text(), "56g");
  EXPECT_EQ(v->Analysis().m_itemValues,
            ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(2), 56));
  // 56 g is two servings of Bar, so 2 * 120 = 240. Showing an entry must not mark the day as
  // modified.
  EXPECT_EQ(Frame()->notices.back().second, 240);
  EXPECT_FALSE(v->Document()->IsModified());
}

TEST_F(MealEditingTest, QuickAmountsRoundAndGoThroughTheAmountField) {
  CVekView* v = MakeWithFoods();
  const QPoint onView(300, 20);
  struct Case {
    int foodRow;
    // Added to ID_QINPUT_GRAMS to choose what the right button offers: 0 grams, 1 ounces, 2
    // servings.
    int rightMode;  // -1: left button
    // The offset is the place in the menu, counted from 0: servings + 3 is ".33", + 11 is "5", and
    // grams + 9 is "500 g".
    int command;
    // A fraction of a gram is dropped, as 8 oz., about 226.8 g, gives 226, but the result is held
    // at 1 or more: .1 of 5 g is 0.5 and gives 1.
    uint16_t grams;
  };
  const Case cases[] = {
      {0, -1, ID_QUICK_SERVINGS_FIRST + 3, 99},    // .33 of 300 g
      {1, -1, ID_QUICK_SERVINGS_FIRST + 0, 1},     // .1 of 5 g, never 0
      {0, 2, ID_QUICK_SERVINGS_FIRST + 11, 1500},  // 5 servings, right button
      {2, 1, ID_QUICK_OUNCES_FIRST + 7, 226},      // 8 oz.
      {2, 1, ID_QUICK_OUNCES_FIRST + 0, 28},      {2, 0, ID_QUICK_GRAMS_FIRST + 9, 500},
  };
  for (const Case& c : cases) {
    Eat(v, c.foodRow);
    if (c.rightMode >= 0) v->OnCommand(ID_QINPUT_GRAMS + c.rightMode);
    // Queued before the click, because the menu takes its answer while the click is being handled.
    answers = {c.command};
    Click(v, c.rightMode < 0 ? Qt::LeftButton : Qt::RightButton, onView);
    EXPECT_EQ(Entries(v, 0).back().Grams(), c.grams) << c.command;
    EXPECT_EQ(v->AmountField()->text(), QString::number(c.grams) + "g");
    EXPECT_EQ(menus.back().pos, v->mapToGlobal(onView));
    EXPECT_EQ(menus.back().place, EPopupPlace::kCentredTop);
  }
  // The commands of the routing do the same.
  v->OnCommand(ID_QUICK_SERVINGS_FIRST + 7);
  // The entry still selected is the Bar of the last case, at 500 g. The new amount is reckoned
  // from the serving and not from those 500 g.
  EXPECT_EQ(Entries(v, 0).back().Grams(), 42);  // 1.5 servings of 28 g
}

TEST_F(MealEditingTest, QuickInputMenusAndTheirSettings) {
  CVekView* v = MakeFramedView();
  const QPoint onView(300, 20);
  Click(v, Qt::LeftButton, onView);
  ASSERT_EQ(menus.size(), 1u);
  const QStringList servings = {".1",  ".2", ".25", ".33", ".5", ".75",   "1",
                                "1.5", "2",  "3",   "4",   "5",  " units"};
  EXPECT_EQ(menus[0].Texts(), servings);
  // The closing " units" is a label without a command of its own.
  EXPECT_EQ(menus[0].items.back().command, 0);

  Click(v, Qt::RightButton, onView);  // default mode: grams
  EXPECT_EQ(menus[1].Texts(), (QStringList{"10 g", "25 g", "50 g", "75 g", "100 g", "150 g",
                                           "200 g", "250 g", "300 g", "500 g"}));
  EXPECT_TRUE(v->OnCommand(ID_QINPUT_OUNCES));
  EXPECT_EQ(ReadProfileInt(kRightButton, RunningSession().Profile()), 1);
  Click(v, Qt::RightButton, onView);
  EXPECT_EQ(menus[2].Texts().front(), "1 oz.");
  EXPECT_EQ(menus[2].Texts().size(), 8);
  v->OnCommand(ID_QINPUT_SERVINGS);
  Click(v, Qt::RightButton, onView);
  EXPECT_EQ(menus[3].Texts(), servings);
  SCommandState s;
  v->OnUpdateCommand(ID_QINPUT_SERVINGS, &s);
  EXPECT_TRUE(s.checked);
  v->OnUpdateCommand(ID_QINPUT_OUNCES, &s);
  EXPECT_FALSE(s.checked);

  // Left-button quick input off: a left click opens nothing.
  EXPECT_TRUE(v->OnCommand(ID_QINPUT_LEFT_BUTTON));
  EXPECT_EQ(ReadProfileInt(kLeftButtonQInput, RunningSession().Profile()), 0);
  v->OnUpdateCommand(ID_QINPUT_LEFT_BUTTON, &s);
  EXPECT_FALSE(s.checked);
  Click(v, Qt::LeftButton, onView);
  // Still the four menus opened above: one by the left button and three by the right.
  EXPECT_EQ(menus.size(), 4u);
  v->OnCommand(ID_QINPUT_LEFT_BUTTON);
  EXPECT_EQ(ReadProfileInt(kLeftButtonQInput, 0, RunningSession().Profile()), 1);
  // A quick amount with no entry selected does nothing.
  answers = {ID_QUICK_SERVINGS_FIRST};
  Click(v, Qt::LeftButton, onView);
  EXPECT_FALSE(v->Document()->IsModified());
}

TEST_F(MealEditingTest, DeletingRestoresTheTotalsAndClearsTheItem) {
  CVekDoc* doc = new CVekDoc;
  doc->Meal(0).Append(CFood(PersonalFood(0), 450));
  doc->Meal(3).Append(CFood(kHumanMilk, 100));
  CVekView* v = MakeWithFoods(doc);
  // A copy taken before the edits; the view's own analysis changes with each of them.
  const CNutrientAnalysis before = v->Analysis();
  Eat(v, 2);
  Eat(v, 0);
  ClickItem(v->MealList(), 1);
  Click(v->DeleteButton());
  // Row 1 again: deleting the Bar moved the 300 g Soup up from row 2, so this removes the second
  // food added and leaves the 450 g entry.
  ClickItem(v->MealList(), 1);
  Click(v->DeleteButton());
  EXPECT_EQ(Entries(v, 0), (std::vector<CFood>{CFood(PersonalFood(0), 450)}));
  // Goes over all meals, so that a deletion charged to the wrong meal would be noticed, including
  // the milk in meal 3.
  for (int m = 0; m < kMealCount; ++m)
    EXPECT_EQ(v->Analysis().m_mealTotal[m], before.m_mealTotal[m]);
  EXPECT_EQ(v->Analysis().m_dayTotal, before.m_dayTotal);
  EXPECT_EQ(v->MealList()->CurSel(), -1);
  EXPECT_TRUE(v->AmountField()->text().isEmpty());
  EXPECT_FALSE(v->ItemAnalysisButton()->isVisibleTo(v));
  EXPECT_FALSE(v->FatOkButton()->isVisibleTo(v));
  EXPECT_FALSE(v->FatWarningButton()->isVisibleTo(v));
  EXPECT_EQ(Frame()->notices.back().second, -1);
  // Nothing selected: Delete does nothing.
  v->Document()->SetModified(false);
  Click(v->DeleteButton());
  EXPECT_EQ(Entries(v, 0).size(), 1u);
  EXPECT_FALSE(v->Document()->IsModified());
}

TEST_F(MealEditingTest, ClipboardCopyPastePositionsAndMessages) {
  CVekView* v = MakeWithFoods();
  v->OnCommand(ID_EDIT_COPY_MEAL);
  v->OnCommand(ID_EDIT_PASTE_MEAL);
  v->OnCommand(ID_EDIT_CLEAR_MEAL);
  v->OnCommand(ID_EDIT_CUT_MEAL);
  // One message for each command, in the order of the calls: copy, paste, clear, cut.
  EXPECT_EQ(messages, (QStringList{"Meal is empty!", "Clipboard is empty! Nothing to paste.",
                                   "Meal is empty!", "Meal is empty!"}));
  EXPECT_FALSE(v->Document()->IsModified());

  Eat(v, 0);
  Eat(v, 2);
  v->OnCommand(ID_EDIT_COPY_MEAL);
  const std::vector<CFood> copied = {CFood(PersonalFood(0), 300), CFood(PersonalFood(2), 28)};
  EXPECT_EQ(RunningSession().MealClipboard().Entries(), copied);
  CNutrients clipTotal;
  for (const CFood& e : copied)
    clipTotal += ComputeFoodNutrients(RunningSession().PersonalFoods(), e.Food(), e.Grams());

  // Lunch: pasting twice into the empty meal gives every entry twice.
  v->MealChooser()->setCurrentIndex(2);
  v->ShowMeal();
  v->OnCommand(ID_EDIT_PASTE_MEAL);
  v->OnCommand(ID_EDIT_PASTE_MEAL);
  EXPECT_EQ(Entries(v, 2), (std::vector<CFood>{copied[0], copied[1], copied[0], copied[1]}));
  CNutrients twice = clipTotal;
  twice += clipTotal;
  EXPECT_EQ(v->Analysis().m_mealTotal[2], twice);
  EXPECT_EQ(v->MealList()->Count(), 4);
  // A paste leaves nothing selected, so the second one went in at the top. With the same two
  // entries in the clipboard the order comes out alike either way.
  EXPECT_EQ(v->MealList()->CurSel(), -1);
  EXPECT_EQ(Frame()->notices.back().second, -1);

  // Breakfast with its last entry selected: the paste appends; none selected: at the top.
  v->MealChooser()->setCurrentIndex(0);
  v->ShowMeal();
  ClickItem(v->MealList(), 1);
  v->OnCommand(ID_EDIT_PASTE_MEAL);
  EXPECT_EQ(Entries(v, 0), (std::vector<CFood>{copied[0], copied[1], copied[0], copied[1]}));
  RunningSession().MealClipboard().Copy({CFood(PersonalFood(1), 5)});
  // With row 0 selected the paste goes in right after it, at index 1. That clears the selection,
  // so the next paste lands at index 0 and the meal reads Pinch, Soup, Pinch, Bar, Soup, Bar.
  ClickItem(v->MealList(), 0);
  v->OnCommand(ID_EDIT_PASTE_MEAL);
  EXPECT_EQ(Entries(v, 0)[1], CFood(PersonalFood(1), 5));
  v->OnCommand(ID_EDIT_PASTE_MEAL);
  EXPECT_EQ(Entries(v, 0)[0], CFood(PersonalFood(1), 5));
  EXPECT_EQ(v->MealList()->Text(0), "692;Pinch, 1 serving (5 g)");
  EXPECT_EQ(v->MealList()->Items(), ListingOf(v, 0));

  CDay built = v->Document()->Day();
  EXPECT_EQ(v->Analysis().m_dayTotal, built.Totals(RunningSession().PersonalFoods()));
}

TEST_F(MealEditingTest, CutAndClearEmptyTheMealAndTakeItsTotal) {
  CVekDoc* doc = new CVekDoc;
  doc->Meal(0).Append(CFood(PersonalFood(0), 450));
  doc->Meal(0).Append(CFood(kHumanMilk, 246));
  doc->Meal(1).Append(CFood(PersonalFood(2), 28));
  CVekView* v = MakeWithFoods(doc);
  SCommandState s;
  v->OnUpdateCommand(ID_EDIT_PASTE_MEAL, &s);
  EXPECT_FALSE(s.enabled);
  ClickItem(v->MealList(), 0);
  // Read while the first entry is selected, to show that the cut leaves this value as it was even
  // though the entry is gone.
  const int32_t value = RunningSession().AnalysisValues().CurrentCaloricValue();
  v->OnCommand(ID_EDIT_CUT_MEAL);
  EXPECT_EQ(RunningSession().MealClipboard().Entries(),
            (std::vector<CFood>{CFood(PersonalFood(0), 450), CFood(kHumanMilk, 246)}));
  EXPECT_TRUE(Entries(v, 0).empty());
  EXPECT_EQ(v->MealList()->Count(), 0);
  EXPECT_EQ(v->Analysis().m_mealTotal[0], CNutrients());
  // Only the 28 g Bar in meal 1 is left, so the day's total must equal that one entry.
  EXPECT_EQ(v->Analysis().m_dayTotal,
            ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(2), 28));
  EXPECT_TRUE(v->Document()->IsModified());
  EXPECT_TRUE(v->AmountField()->text().isEmpty());
  EXPECT_EQ(RunningSession().AnalysisValues().CurrentCaloricValue(),
            value);  // Clear Meal leaves it
  v->OnUpdateCommand(ID_EDIT_CUT_MEAL, &s);
  EXPECT_FALSE(s.enabled);
  v->OnUpdateCommand(ID_EDIT_PASTE_MEAL, &s);
  EXPECT_TRUE(s.enabled);
}

TEST_F(MealEditingTest, FindCyclesThroughTheMealsAndFocusesTheAmount) {
  CVekDoc* doc = new CVekDoc;
  doc->Meal(0).Append(CFood(PersonalFood(0), 300));
  doc->Meal(0).Append(CFood(PersonalFood(1), 5));  // 1950 mg sodium
  doc->Meal(2).Append(CFood(PersonalFood(2), 28));
  doc->Meal(4).Append(CFood(PersonalFood(1), 5));
  CVekView* v = MakeWithFoods(doc);
  v->activateWindow();
  // A widget has keyboard focus only in an active window, so the hasFocus check below would fail
  // without this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
  // The find commands start with nutrient 1, hence the minus one.
  const int sodium = ID_FIND_NUTRIENT_FIRST + kSodium - 1;
  // Both Pinch entries hold 1950 mg, more than Soup's 900 or Bar's 75. The search visits the two
  // equal winners in turn and then wraps round to breakfast.
  const std::pair<int, int> want[] = {{0, 1}, {4, 0}, {0, 1}};
  for (const auto& [meal, row] : want) {
    // An answer serves one menu, so it is queued again each round. With none queued the menu
    // closes without a choice, as used further down.
    answers = {sodium};
    EXPECT_TRUE(v->OnCommand(ID_FIND_HIGHEST));
    EXPECT_EQ(v->CurrentMeal(), meal);
    EXPECT_EQ(v->MealChooser()->currentIndex(), meal);
    EXPECT_EQ(v->MealList()->CurSel(), row);
    EXPECT_EQ(v->AmountField()->text(), "5g");
    EXPECT_EQ(v->AmountField()->selectedText(), "5g");
    EXPECT_TRUE(v->AmountField()->hasFocus());
  }
  QStringList want2 = {"Find food highest in:"};
  for (int k = 801; k <= 809; ++k) want2 << QString::fromStdString(StringOrEmpty(k));
  EXPECT_EQ(menus.back().Texts(), want2);
  // Item 0 is the heading, so the nutrients begin at item 1.
  EXPECT_EQ(menus.back().items[1].command, ID_FIND_NUTRIENT_FIRST);
  EXPECT_EQ(menus.back().pos, v->MealList()->mapToGlobal(QPoint(0, v->MealList()->height() / 2)));

  // The lowest menu starts again from breakfast, even when closed without a choice.
  v->OnCommand(ID_FIND_HIGHEST);  // closed: mode stays, cycle goes on
  EXPECT_EQ(v->FindMeal(), 0);
  v->OnCommand(ID_FIND_LOWEST);
  EXPECT_EQ(menus.back().Texts().front(), "Find food lowest in:");
  EXPECT_EQ(v->FindMeal(), -1);
  answers = {sodium};
  v->OnCommand(ID_FIND_LOWEST);
  // Bar, with 75 mg, has the least sodium of the day's foods and is in meal 2.
  EXPECT_EQ(v->CurrentMeal(), 2);
  // The view's command 32939 through the routing is not a find: it belongs to the frame.
  EXPECT_FALSE(v->OnCommand(ID_FIND_NUTRIENT_FIRST));
}

TEST_F(MealEditingTest, FindInAnEmptyDaySaysSo) {
  CVekView* v = MakeFramedView();
  answers = {ID_FIND_NUTRIENT_FIRST};
  // A nutrient is chosen, so the message comes from the search finding nothing and not from a
  // closed menu. The command is called directly here, although its state, checked below, is
  // disabled for an empty day.
  v->OnCommand(ID_FIND_LOWEST);
  EXPECT_EQ(messages, QStringList{"There is no food in this file!"});
  EXPECT_EQ(v->FindMeal(), -1);
  SCommandState s;
  v->OnUpdateCommand(ID_FIND_LOWEST, &s);
  EXPECT_FALSE(s.enabled);
}

}  // namespace
