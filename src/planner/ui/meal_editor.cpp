#include "planner/ui/meal_editor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "base/profile_keys.h"
#include "base/ui/command_target.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "day/ui/vek_doc.h"
#include "food/food_compute.h"
#include "planner/amount_input.h"
#include "planner/find_food.h"
#include "planner/food_list.h"
#include "planner/meal_clipboard.h"
#include "planner/personal_snapshot.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/popup_menu.h"
#include "planner/ui/vek_view.h"
#include "planner/view_state.h"
#include "res/command_ids.h"
#include "res/string_ids.h"

namespace {

QString GramsText(uint32_t grams) { return QString::number(grams) + QStringLiteral("g"); }

std::vector<SPopupItem> MenuOf(const SQuickAmount* first, const SQuickAmount* last, bool units) {
  std::vector<SPopupItem> items;
  for (const SQuickAmount* a = first; a != last; ++a)
    items.push_back({QString::fromLatin1(a->label), a->command});
  if (units) items.push_back({Text(IDS_UNITS), 0});
  return items;
}

}  // namespace

CMealEditor::CMealEditor(CVekView* view) : QObject(view), m_view(view) {
  connect(view->MealList(), &CFoodListBox::SelectionChanged, this, [this] { SelectEntry(); });
  connect(view->FoodList(), &CFoodListBox::DoubleClicked, this, [this] { AddFood(); });
  connect(view->EatButton(), &QAbstractButton::clicked, this, [this] { AddFood(); });
  connect(view->DeleteButton(), &QAbstractButton::clicked, this, [this] { DeleteEntry(); });
  connect(view->AmountOkButton(), &QAbstractButton::clicked, this, [this] { ApplyAmount(); });
  connect(view->Document(), &CVekDoc::Saved, this, [this] { m_history.MarkSaved(); });
}

bool CMealEditor::Perform(CDayChange change) {
  m_view->Document()->SetModified(true);
  if (!change.Apply(m_view->Document()->Day(), m_view->Analysis())) return false;
  m_history.Record(std::move(change));
  return true;
}

void CMealEditor::Undo() {
  ShowReplayed(m_history.Undo(m_view->Document()->Day(), m_view->Analysis()), false);
}

void CMealEditor::Redo() {
  ShowReplayed(m_history.Redo(m_view->Document()->Day(), m_view->Analysis()), true);
}

void CMealEditor::ShowReplayed(const CDayChange* change, bool applied) {
  if (change == nullptr) return;
  m_view->Document()->SetModified(!m_history.AtSaved());
  m_listedMeal = -1;
  m_view->MealChooser()->setCurrentIndex(change->Meal());
  ShowMeal();
  if (const std::optional<size_t> entry = change->ConcernedEntry(applied)) {
    m_view->MealList()->SetCurSel(static_cast<int>(*entry));
    SelectEntry();
  }
  PaintTotals();
}

void CMealEditor::ClearItemDisplay() {
  m_view->ClearItemColumn();
  m_view->AmountField()->clear();
  m_view->HideFatIndicator();
}

void CMealEditor::PaintTotals() {
  const CNutrientAnalysis& a = m_view->Analysis();
  m_view->PaintColumn(1, a.m_mealTotal[m_view->CurrentMeal()]);
  m_view->PaintColumn(2, a.m_dayTotal);
  m_view->PaintRecommendedBars();
}

bool CMealEditor::Listed(int m) const {
  return m == m_listedMeal &&
         static_cast<size_t>(m_view->MealList()->Count()) == m_view->Document()->Meal(m).Count();
}

QStringList CMealEditor::ItemTexts(const std::vector<CFood>& entries) const {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(entries.size()));
  CPersonalSnapshot personal;
  for (const CFood& e : entries) personal.Need(e.Food());
  for (const CFood& e : entries)
    texts.append(QString::fromStdString(MealListItemText(e.Food(), &personal)));
  return texts;
}

void CMealEditor::ShowMeal() {
  const int sel = m_view->MealChooser()->currentIndex();
  if (sel >= 0) {
    m_view->SetCurrentMeal(sel);
    ClearItemDisplay();
    CFoodListBox* list = m_view->MealList();
    // A list that already holds the meal is shown from its top without being built
    // anew: the same items, at a fraction of the cost for a long meal.
    if (Listed(sel)) {
      list->SetCurSel(-1);
      list->scrollToTop();
    } else {
      list->SetItems(ItemTexts(m_view->Document()->Meal(sel).Entries()));
      m_listedMeal = sel;
    }
    m_view->PaintColumn(1, m_view->Analysis().m_mealTotal[sel]);
  }
  m_view->NotifyCaloricValue(-1);
}

void CMealEditor::AddFood() {
  const std::optional<uint16_t> food = m_view->FoodChooser()->SelectedFood();
  if (!food) return;
  const int meal = m_view->CurrentMeal();
  const size_t pos = m_view->Document()->Meal(meal).Count();
  if (!Perform(CDayChange::AddFood(meal, pos, *food))) return;
  CFoodListBox* list = m_view->MealList();
  list->SetCurSel(list->AddString(QString::fromStdString(MealListItemText(*food))));
  const CNutrients& item = m_view->Analysis().m_itemValues;
  m_view->ShowFatIndicator(item);
  m_view->AmountField()->setText(GramsText(m_view->Document()->Meal(meal).At(pos).Grams()));
  m_view->PaintColumn(0, item);
  m_view->PaintServings(Text(IDS_ONE_UNIT));
  PaintTotals();
  m_view->NotifyCaloricValue(item[kEnergy]);
}

void CMealEditor::SelectEntry() {
  const int sel = m_view->MealList()->CurSel();
  const CMeal& meal = m_view->Document()->Meal(m_view->CurrentMeal());
  if (sel < 0 || static_cast<size_t>(sel) >= meal.Count()) return;
  const CFood& entry = meal.At(static_cast<size_t>(sel));
  const CNutrients& item = m_view->Analysis().SelectEntry(entry);
  m_view->AmountField()->setText(GramsText(entry.Grams()));
  m_view->PaintColumn(0, item);
  m_view->PaintServings(QString::fromStdString(ServingsText(entry.Food(), entry.Grams())));
  m_view->ShowFatIndicator(item);
  m_view->NotifyCaloricValue(item[kEnergy]);
}

void CMealEditor::ApplyAmount() {
  const int sel = m_view->MealList()->CurSel();
  const int meal = m_view->CurrentMeal();
  const uint16_t grams = ParseAmountField(m_view->AmountField()->text().toStdString());
  if (sel < 0 || !Perform(CDayChange::SetGrams(meal, static_cast<size_t>(sel), grams))) return;
  const CFood& entry = m_view->Document()->Meal(meal).At(static_cast<size_t>(sel));
  m_view->AmountField()->setText(GramsText(entry.Grams()));
  const CNutrients& item = m_view->Analysis().m_itemValues;
  m_view->PaintColumn(0, item);
  m_view->PaintServings(QString::fromStdString(ServingsText(entry.Food(), entry.Grams())));
  PaintTotals();
  m_view->NotifyCaloricValue(item[kEnergy]);
}

void CMealEditor::DeleteEntry() {
  const int sel = m_view->MealList()->CurSel();
  if (sel < 0 || !Perform(CDayChange::Remove(m_view->CurrentMeal(), static_cast<size_t>(sel))))
    return;
  m_view->MealList()->DeleteString(sel);
  m_view->MealList()->SetCurSel(-1);
  ClearItemDisplay();
  PaintTotals();
  m_view->NotifyCaloricValue(-1);
}

void CMealEditor::QuickAmount(int command) {
  const int sel = m_view->MealList()->CurSel();
  const CMeal& meal = m_view->Document()->Meal(m_view->CurrentMeal());
  const std::optional<SQuickAmount> amount = QuickAmountOfCommand(command);
  if (!amount || sel < 0 || static_cast<size_t>(sel) >= meal.Count()) return;
  const uint16_t food = meal.At(static_cast<size_t>(sel)).Food();
  m_view->AmountField()->setText(GramsText(QuickAmountGrams(*amount, ServingWeightOf(food))));
  ApplyAmount();
}

void CMealEditor::CopyMeal() {
  const CMeal& meal = m_view->Document()->Meal(m_view->CurrentMeal());
  if (meal.Empty()) {
    ShowMessage(m_view, Text(IDS_MEAL_EMPTY));
    return;
  }
  MealClipboard() = meal.Entries();
}

void CMealEditor::CutMeal() {
  if (m_view->Document()->Meal(m_view->CurrentMeal()).Empty()) {
    ShowMessage(m_view, Text(IDS_MEAL_EMPTY));
    return;
  }
  CopyMeal();
  ClearMeal();
}

void CMealEditor::ClearMeal() {
  const int meal = m_view->CurrentMeal();
  if (m_view->Document()->Meal(meal).Empty()) {
    ShowMessage(m_view, Text(IDS_MEAL_EMPTY));
    return;
  }
  if (!Perform(CDayChange::ClearMeal(meal))) return;
  m_view->MealList()->ResetContent();
  ClearItemDisplay();
  PaintTotals();
}

void CMealEditor::PasteMeal() {
  if (MealClipboard().empty()) {
    ShowMessage(m_view, Text(IDS_CLIPBOARD_EMPTY));
    return;
  }
  const int meal = m_view->CurrentMeal();
  const int sel = m_view->MealList()->CurSel();
  const size_t pos = sel < 0 ? 0 : static_cast<size_t>(sel) + 1;
  const bool listed = Listed(meal);
  if (!Perform(CDayChange::Insert(meal, pos, MealClipboard()))) return;
  ClearItemDisplay();
  // The pasted items go into the list where they went into the meal, so the list
  // holds the meal without being built anew.
  if (listed) m_view->MealList()->InsertStrings(static_cast<int>(pos), ItemTexts(MealClipboard()));
  m_view->MealChooser()->setCurrentIndex(meal);
  ShowMeal();
  PaintTotals();
  m_view->EatButton()->setFocus();
}

void CMealEditor::FindMenu(int mode) {
  std::vector<SPopupItem> items = {
      {Text(mode == kFindLowest ? IDS_FIND_LOWEST_IN : IDS_FIND_HIGHEST_IN), 0}};
  for (int k = 1; k <= 9; ++k)
    items.push_back({Text(kNutrientNameBase + k), ID_FIND_NUTRIENT_FIRST + k - 1});
  const QWidget* list = m_view->MealList();
  const int chosen = RunPopupMenu(m_view, items, list->mapToGlobal(QPoint(0, list->height() / 2)),
                                  EPopupPlace::kLeftTop);
  SFindState state{m_view->FindMode(), m_view->FindMeal()};
  FindMenuClosed(state, mode);
  m_view->SetFindMode(state.mode);
  m_view->SetFindMeal(state.lastFoundMeal);
  // The menu's commands go to this view alone, never through the routing.
  if (chosen >= ID_FIND_NUTRIENT_FIRST && chosen <= ID_FIND_NUTRIENT_LAST)
    Find(chosen - ID_FIND_NUTRIENT_FIRST + 1);
}

void CMealEditor::Find(int nutrient) {
  SFindState state{m_view->FindMode(), m_view->FindMeal()};
  const std::optional<SFoundEntry> found = FindFood(m_view->Document()->Day(), nutrient, state);
  if (!found) {
    ShowMessage(m_view, Text(IDS_NO_FOOD_IN_FILE));
    return;
  }
  m_view->SetFindMeal(state.lastFoundMeal);
  CFoodListBox* list = m_view->MealList();
  m_view->MealChooser()->setCurrentIndex(found->meal);
  list->setUpdatesEnabled(false);
  ShowMeal();
  list->SetCurSel(static_cast<int>(found->pos));
  SelectEntry();
  list->setUpdatesEnabled(true);
  m_view->AmountField()->selectAll();
  m_view->AmountField()->setFocus();
}

void CMealEditor::QuickInputMenu(QPoint pos, int mode) {
  std::vector<SPopupItem> items;
  switch (mode) {
    case 0:
      items = MenuOf(std::begin(kGramAmounts), std::end(kGramAmounts), false);
      break;
    case 1:
      items = MenuOf(std::begin(kOunceAmounts), std::end(kOunceAmounts), false);
      break;
    default:
      items = MenuOf(std::begin(kServingMultiples), std::end(kServingMultiples), true);
      break;
  }
  const int chosen =
      RunPopupMenu(m_view, items, m_view->mapToGlobal(pos), EPopupPlace::kCentredTop);
  if (chosen != 0) QuickAmount(chosen);
}

void CMealEditor::LeftButtonDown(QPoint pos) {
  SViewState& s = ViewState();
  if (!s.leftClickArmed) {
    s.leftClickArmed = true;  // the click that closed the sort value pop-up
    return;
  }
  if (s.leftQuickInput) QuickInputMenu(pos, 2);
}

void CMealEditor::RightButtonDown(QPoint pos) {
  QuickInputMenu(pos, ViewState().rightQuickInputMode);
}

bool CMealEditor::OnCommand(int id) {
  if (QuickAmountOfCommand(id)) {
    QuickAmount(id);
    return true;
  }
  SViewState& s = ViewState();
  switch (id) {
    case ID_EDIT_COPY_MEAL:
      CopyMeal();
      return true;
    case ID_EDIT_CUT_MEAL:
      CutMeal();
      return true;
    case ID_EDIT_CLEAR_MEAL:
      ClearMeal();
      return true;
    case ID_EDIT_PASTE_MEAL:
      PasteMeal();
      return true;
    case ID_FIND_LOWEST:
      FindMenu(kFindLowest);
      return true;
    case ID_FIND_HIGHEST:
      FindMenu(kFindHighest);
      return true;
    case ID_EDIT_UNDO:
      Undo();
      return true;
    case ID_EDIT_REDO:
      Redo();
      return true;
    case ID_QINPUT_LEFT_BUTTON:
      s.leftQuickInput = !s.leftQuickInput;
      WriteProfileInt(kLeftButtonQInput, s.leftQuickInput ? 1 : 0);
      return true;
    case ID_QINPUT_GRAMS:
    case ID_QINPUT_OUNCES:
    case ID_QINPUT_SERVINGS:
      s.rightQuickInputMode = id - ID_QINPUT_GRAMS;
      WriteProfileInt(kRightButton, s.rightQuickInputMode);
      return true;
    default:
      return false;
  }
}

bool CMealEditor::OnUpdateCommand(int id, SCommandState* state) {
  if (QuickAmountOfCommand(id)) return true;
  switch (id) {
    case ID_EDIT_UNDO:
      state->enabled = m_history.CanUndo();
      return true;
    case ID_EDIT_REDO:
      state->enabled = m_history.CanRedo();
      return true;
    default:
      return false;
  }
}
