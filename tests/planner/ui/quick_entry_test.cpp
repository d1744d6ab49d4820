#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/session.h"
#include "day/day_file.h"
#include "day/ui/vek_doc.h"
#include "planner/amount_input.h"
#include "planner/food_history.h"
#include "planner/planner_fixtures.h"
#include "planner/ui/editing_fixture.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/meal_editor.h"
#include "res/command_ids.h"
#include "support/food_indexes.h"

using orvanel::test::kApple;
using orvanel::test::kBanana;
using orvanel::test::kBroccoli;
using orvanel::test::kCoffee;
using orvanel::test::kHumanMilk;
using orvanel::test::kItalianDressing;
using orvanel::test::kOatmeal;
using orvanel::test::kPopcorn;
using orvanel::test::kReducedFatMilk;
using orvanel::test::kRoastChickenBreast;
using orvanel::test::kTurkeySandwich;
using orvanel::test::kWhiteRice;
using orvanel::test::kWholeMilk;
using orvanel::test::kWholeMilkYogurt;

namespace {

// The day both end-to-end tests enter: breakfast, lunch, dinner and the evening snack, each
// food one serving.
void ExpectTheTwelveFoodDay(const std::filesystem::path& path) {
  CDay saved;
  ASSERT_EQ(LoadDayFile(path, &saved), EDayFileError::kNone);
  const std::vector<std::vector<uint16_t>> expected = {
      {kOatmeal, kWholeMilk, kBanana, kCoffee},
      {},
      {kTurkeySandwich, kApple, kWholeMilkYogurt},
      {},
      {kRoastChickenBreast, kWhiteRice, kBroccoli, kItalianDressing},
      {kPopcorn},
  };
  for (int m = 0; m < kMealCount; ++m) {
    std::vector<uint16_t> foods;
    for (const CFood& e : saved.Meal(m).Entries()) foods.push_back(e.Food());
    EXPECT_EQ(foods, expected[static_cast<size_t>(m)]) << "meal " << m;
    for (const CFood& e : saved.Meal(m).Entries())
      EXPECT_EQ(e.Grams(), ServingWeightOf(RunningSession().PersonalFoods(), e.Food()))
          << "meal " << m << " food " << e.Food();
  }
}

// Saves the day as the main frame's Save would, one more action, and checks the file and
// that the actions were at most the most allowed.
void SaveTheTwelveFoodDay(CVekView* v, const char* name, int* actions, int most, const char* unit) {
  const auto path = orvanel::test::TestDir() / name;
  ASSERT_TRUE(v->Document()->OnSaveDocument(QString::fromStdString(path.string())).Saved());
  ++*actions;
  ExpectTheTwelveFoodDay(path);
  EXPECT_LE(*actions, most);
  ::testing::Test::RecordProperty("actions", *actions);
  std::cout << "12-food day: " << *actions << " " << unit << "\n";
}

// Keys typed as a user types them: each to the widget that has the focus, counted.
class QuickEntryTest : public EditingTest {
 protected:
  CVekView* MakeActiveView() {
    CVekView* v = MakeFramedView();
    QApplication::setActiveWindow(v->window());
    return v;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, mods);
    ++m_keys;
  }
  void Type(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      QTest::keyClicks(focus, QString(QChar(*c)));
      ++m_keys;
    }
  }
  // The foods the food list shows, in order.
  static std::vector<uint16_t> Listed(CVekView* v, size_t n) {
    std::vector<uint16_t> out;
    const CFoodList& list = v->FoodChooser()->List();
    for (size_t i = 0; i < list.Count() && i < n; ++i) out.push_back(list.At(i).food);
    return out;
  }
  int m_keys = 0;
};

TEST_F(QuickEntryTest, ALetterInTheFoodListFindsAsTypedAndReturnAdds) {
  CVekView* v = MakeActiveView();
  v->FoodList()->setFocus();
  Type("r");
  ASSERT_TRUE(v->FoodChooser()->InTypeToFind());
  EXPECT_EQ(QApplication::focusWidget(), v->SearchField());
  EXPECT_TRUE(v->SearchField()->isVisibleTo(v));
  EXPECT_TRUE(v->GroupChooser()->isVisibleTo(v));
  Type("ice");
  // The plain rices first, then the dishes whose head is another food: Rice pudding.
  EXPECT_EQ(Listed(v, 3), (std::vector<uint16_t>{kWhiteRice, 311, 14}));
  EXPECT_EQ(v->FoodList()->CurSel(), 0);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Up);
  EXPECT_EQ(v->FoodList()->CurSel(), 1);
  Key(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), v->SearchField());

  Key(Qt::Key_Return);  // one serving of Rice, white, cooked: 158 g
  EXPECT_EQ(v->Document()->Meal(0).Entries(), (std::vector<CFood>{CFood(kWhiteRice, 158)}));
  EXPECT_EQ(v->MealList()->CurSel(), 0);
  EXPECT_EQ(v->SearchField()->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), v->SearchField());

  // An amount typed into the amount field is the next food's amount, in its units.
  v->AmountField()->clear();
  QTest::keyClicks(v->AmountField(), "2 cups");
  v->SearchField()->setFocus();
  Type("coffee b");
  Key(Qt::Key_Return);
  EXPECT_EQ(v->Document()->Meal(0).At(1), CFood(kCoffee, 480));
  // ... and only once: the field shows that entry's grams now.
  Type("cof");
  Key(Qt::Key_Return);
  EXPECT_EQ(v->Document()->Meal(0).At(2), CFood(kCoffee, 240));
  // Return with nothing found adds nothing.
  Type("qqq");
  EXPECT_EQ(v->FoodChooser()->List().Count(), 0u);
  Key(Qt::Key_Return);
  EXPECT_EQ(v->Document()->Meal(0).Count(), 3u);

  // Escape: back to the food groups, the first group listed, the field empty.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(v->FoodChooser()->InTypeToFind());
  EXPECT_TRUE(v->GroupChooser()->isVisibleTo(v));
  EXPECT_TRUE(v->SearchField()->isVisibleTo(v));
  EXPECT_EQ(v->SearchField()->text(), "");
  EXPECT_EQ(v->FoodList()->Text(0), "0;Milk, human");
  EXPECT_EQ(QApplication::focusWidget(), v->FoodList());
}

TEST_F(QuickEntryTest, EscapeReturnsToTheSearchModeOrThePersonalList) {
  CVekView* v = MakeActiveView();
  v->SearchMode();
  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(v->FoodChooser()->InTypeToFind());
  Type("milk");
  EXPECT_EQ(Listed(v, 2), (std::vector<uint16_t>{kWholeMilk, kReducedFatMilk}));
  Key(Qt::Key_Escape);
  EXPECT_TRUE(v->InSearchMode());
  EXPECT_FALSE(v->FoodChooser()->InTypeToFind());
  // Typing in the plain search mode finds as typed too.
  QTest::keyClicks(v->SearchField(), "rice");
  EXPECT_EQ(Listed(v, 3), (std::vector<uint16_t>{kWhiteRice, 311, 14}));
}

// The field above the food list is always there: what is typed into it finds, Enter adds
// the best match; Enter on a food chosen in the list adds that one.
TEST_F(QuickEntryTest, EnterAddsTheBestMatchOfATypedSearchOrTheSelectedFood) {
  CVekView* v = MakeActiveView();
  QTest::mouseClick(v->SearchField(), Qt::LeftButton);
  v->SearchField()->setFocus();
  QTest::keyClicks(v->SearchField(), "white rice");
  ASSERT_EQ(v->FoodList()->CurSel(), 0);
  const uint16_t best = Listed(v, 1).at(0);
  Key(Qt::Key_Return);
  ASSERT_EQ(v->Document()->Meal(0).Count(), 1u);
  EXPECT_EQ(v->Document()->Meal(0).At(0).Food(), best);

  Key(Qt::Key_Escape);
  v->FoodList()->setFocus();
  v->FoodList()->SetCurSel(2);
  QTest::keyClick(v->FoodList(), Qt::Key_Return);
  ASSERT_EQ(v->Document()->Meal(0).Count(), 2u);
  EXPECT_EQ(v->Document()->Meal(0).At(1).Food(), v->FoodChooser()->List().At(2).food);
  // Enter with nothing selected adds nothing.
  v->FoodList()->SetCurSel(-1);
  QTest::keyClick(v->FoodList(), Qt::Key_Return);
  EXPECT_EQ(v->Document()->Meal(0).Count(), 2u);
}

TEST_F(QuickEntryTest, MealListKeysAndMealShortcuts) {
  auto* doc = new CVekDoc;
  doc->Meal(2).Append(CFood(kHumanMilk, 246));
  doc->Meal(2).Append(CFood(kWholeMilk, 244));
  CVekView* v = MakeFramedView(doc);
  QApplication::setActiveWindow(v->window());
  v->EatButton()->setFocus();
  Key(Qt::Key_3, Qt::AltModifier);
  EXPECT_EQ(v->CurrentMeal(), 2);
  EXPECT_EQ(v->MealList()->Count(), 2);
  ClickItem(v->MealList(), 1);
  v->MealList()->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), v->AmountField());
  EXPECT_EQ(v->AmountField()->selectedText(), "244g");
  Type("1/2 cup");
  Key(Qt::Key_Return);
  EXPECT_EQ(doc->Meal(2).At(1), CFood(kWholeMilk, 122));
  v->MealList()->setFocus();
  Key(Qt::Key_Delete);
  EXPECT_EQ(doc->Meal(2).Entries(), (std::vector<CFood>{CFood(kHumanMilk, 246)}));
  // One undo step brings the entry back.
  v->OnCommand(ID_EDIT_UNDO);
  EXPECT_EQ(doc->Meal(2).Entries(),
            (std::vector<CFood>{CFood(kHumanMilk, 246), CFood(kWholeMilk, 122)}));
  Key(Qt::Key_6, Qt::AltModifier);
  EXPECT_EQ(v->CurrentMeal(), 5);
  Key(Qt::Key_1, Qt::AltModifier);
  EXPECT_EQ(v->CurrentMeal(), 0);
}

TEST_F(QuickEntryTest, RecentAndFavoriteFoodsComeFirstWithTheAmountsLastEatenAndTheirMark) {
  CVekView* v = MakeActiveView();
  // Nothing eaten yet: the first group.
  EXPECT_EQ(v->GroupChooser()->currentIndex(), CFoodChooser::kFirstGroupPosition);
  Key(Qt::Key_F, Qt::ControlModifier);
  Type("cof");
  Key(Qt::Key_Return);
  Type("ba r");
  Key(Qt::Key_Return);
  Key(Qt::Key_Escape);
  // A banana and a half was eaten: the entry changed after it was added.
  ClickItem(v->MealList(), 1);
  v->AmountField()->setText("1.5");
  Click(v->AmountOkButton());
  ASSERT_EQ(v->Document()->Meal(0).At(1), CFood(kBanana, 189));

  // The next day's window opens on the recent foods, each offered by what was eaten of it.
  CVekView* next = MakeActiveView();
  EXPECT_EQ(next->GroupChooser()->currentIndex(), CFoodChooser::kRecentPosition);
  EXPECT_EQ(Listed(next, 2), (std::vector<uint16_t>{kBanana, kCoffee}));
  EXPECT_EQ(next->FoodChooser()->List().Serving(0).text, "1.5 medium (189 g)");
  next->FoodList()->SetCurSel(0);
  Click(next->EatButton());
  EXPECT_EQ(next->Document()->Meal(0).Entries(), (std::vector<CFood>{CFood(kBanana, 189)}));

  // Ctrl+D marks the selected food, in this list and every other, for the eye and the ear.
  next->FoodList()->SetCurSel(1);
  next->FoodList()->setFocus();
  Key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(RunningSession().FoodHistory().IsFavorite(kCoffee));
  EXPECT_EQ(next->FoodList()->Text(1), "640;\u2605 Coffee, brewed");
  const QModelIndex coffee = next->FoodList()->model()->index(1, 0);
  EXPECT_TRUE(
      coffee.data(Qt::AccessibleTextRole).toString().startsWith("Coffee, brewed, favourite"))
      << coffee.data(Qt::AccessibleTextRole).toString().toStdString();
  next->GroupChooser()->setCurrentIndex(CFoodChooser::kFirstGroupPosition + 49);
  next->FillFromGroup();
  EXPECT_TRUE(next->FoodList()->Items().contains("640;\u2605 Coffee, brewed"));
  // The favourites list holds it, and unmarks it there.
  next->GroupChooser()->setCurrentIndex(CFoodChooser::kFavoritePosition);
  next->FillFromGroup();
  const std::vector<uint16_t> favorites = Listed(next, 100);
  const auto at = std::find(favorites.begin(), favorites.end(), kCoffee);
  ASSERT_NE(at, favorites.end());
  next->FoodList()->SetCurSel(static_cast<int>(at - favorites.begin()));
  next->FoodList()->setFocus();
  Key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_FALSE(RunningSession().FoodHistory().IsFavorite(kCoffee));
  EXPECT_EQ(next->FoodList()->Count(), static_cast<int>(favorites.size()) - 1);
}

TEST_F(QuickEntryTest, TwelveFoodDayByKeyboard) {
  CVekView* v = MakeActiveView();
  Key(Qt::Key_F, Qt::ControlModifier);
  // Breakfast: oatmeal, milk, banana, coffee.
  Type("oa");
  Key(Qt::Key_Return);
  Type("m");  // Milk, whole: human milk is for infants and comes later
  Key(Qt::Key_Return);
  Type("ba r");
  Key(Qt::Key_Return);
  Type("cof");
  Key(Qt::Key_Return);
  // Lunch: turkey sandwich, apple, yogurt.
  Key(Qt::Key_3, Qt::AltModifier);
  Type("t san");
  Key(Qt::Key_Return);
  Type("a r");
  Key(Qt::Key_Return);
  Type("y");
  Key(Qt::Key_Return);
  // Dinner: chicken breast, rice, broccoli, salad dressing.
  Key(Qt::Key_5, Qt::AltModifier);
  Type("chi");
  Key(Qt::Key_Return);
  Type("r c");
  Key(Qt::Key_Return);
  Type("br co");
  Key(Qt::Key_Return);
  Type("it");
  Key(Qt::Key_Return);
  // Evening snack: popcorn.
  Key(Qt::Key_6, Qt::AltModifier);
  Type("pop");
  Key(Qt::Key_Return);
  // Ctrl+S of the main frame saves.
  SaveTheTwelveFoodDay(v, "twelve.ov3", &m_keys, 60, "key presses");
}

}  // namespace

namespace {

// Clicks as a user clicks them, counted: a double-click would count as two.
class MouseEntryTest : public EditingTest {
 protected:
  void ClickAt(QWidget* w, QPoint at) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    ++m_clicks;
  }
  // Clicks a scroll bar beside its slider, on the side of rect, until rect is in view.
  void ScrollIntoView(QAbstractScrollArea* area, const std::function<QRect()>& rect) {
    QScrollBar* bar = area->verticalScrollBar();
    for (int guard = 0; !area->viewport()->rect().contains(rect()) && guard < 20; ++guard) {
      const int before = bar->value();
      const bool down = rect().bottom() > area->viewport()->rect().bottom();
      const int arrow = bar->width();  // the arrow buttons are square
      ClickAt(bar, QPoint(bar->width() / 2, down ? bar->height() - arrow - 3 : arrow + 3));
      ASSERT_NE(bar->value(), before) << "the scroll bar did not move";
    }
    ASSERT_TRUE(area->viewport()->rect().contains(rect()));
  }
  // Opens the drop-down list with a click and clicks its item.
  void Choose(QComboBox* combo, int row) {
    ClickAt(combo, combo->rect().center());
    QAbstractItemView* popup = combo->view();
    ASSERT_TRUE(popup->isVisible());
    // A user's second click comes later than a double-click's would; the list ignores one
    // that soon after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex item = popup->model()->index(row, 0);
    ScrollIntoView(popup, [&] { return popup->visualRect(item); });
    ClickAt(popup->viewport(), popup->visualRect(item).center());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(combo->currentIndex(), row);
  }
  // Clicks the add mark of food f's line in the food list.
  void AddByMark(CVekView* v, uint16_t f) {
    const std::vector<SFoodListItem>& items = v->FoodChooser()->List().Items();
    const auto it = std::find_if(items.begin(), items.end(),
                                 [f](const SFoodListItem& i) { return i.food == f; });
    ASSERT_NE(it, items.end()) << "food " << f << " is not listed";
    const int row = static_cast<int>(it - items.begin());
    CFoodListBox* list = v->FoodList();
    ScrollIntoView(list, [&] { return list->ItemParts(row).addMark; });
    ClickAt(list->viewport(), list->ItemParts(row).addMark.center());
  }
  int m_clicks = 0;
};

// A daily user's day by mouse: the foods are among the recent ones, as yesterday's entries
// left them, and each is one click on its line's add mark.
TEST_F(MouseEntryTest, TwelveFoodDayByMouse) {
  {
    // Yesterday, entered through the program: each food found and added with I Eat.
    CVekView* yesterday = MakeFramedView();
    const std::pair<const char*, int> found[] = {
        {"oa", 0}, {"m", 0},   {"ba r", 0}, {"cof", 0},   {"t san", 0}, {"a r", 0},
        {"y", 0},  {"chi", 0}, {"r c", 0},  {"br co", 0}, {"it", 0},    {"pop", 0}};
    for (const auto& [query, row] : found) {
      yesterday->FoodChooser()->StartTypeToFind(query);
      yesterday->FoodList()->SetCurSel(row);
      yesterday->EatButton()->click();
    }
    ASSERT_EQ(yesterday->Document()->Meal(0).Count(), 12u);
  }
  // Today's window, laid out for its size as on a desktop rather than at the fixed example.
  m_layout.reset();
  CVekView* v = MakeFramedView();
  Frame()->resize(1024, 700);
  v->resize(1000, 640);
  QApplication::setActiveWindow(v->window());
  QCoreApplication::processEvents();

  Choose(v->GroupChooser(), CFoodChooser::kRecentPosition);
  for (uint16_t f : {kOatmeal, kWholeMilk, kBanana, kCoffee}) AddByMark(v, f);
  Choose(v->MealChooser(), 2);
  for (uint16_t f : {157, 422, 2}) AddByMark(v, f);
  Choose(v->MealChooser(), 4);
  for (uint16_t f : {52, 310, 485, 593}) AddByMark(v, f);
  Choose(v->MealChooser(), 5);
  AddByMark(v, kPopcorn);
  // The toolbar's Save of the main frame is one click.
  SaveTheTwelveFoodDay(v, "twelve-by-mouse.ov3", &m_clicks, 30, "clicks");
}

}  // namespace
