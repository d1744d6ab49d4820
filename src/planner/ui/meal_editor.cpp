/*
 * Turns input in the day window into edits of the current meal and keeps the list, the amount
 * field and the nutrient panel in step with the day. An edit is built as a CDayChange and handed
 * to Perform(), which applies it to the day and the running analysis and records it for undo; the
 * caller then updates the controls it touched. List rows and meal entries share one index, so a
 * change to the meal needs the same change in the list. m_currentMeal says where edits go, and
 * m_listedMeal which meal the list was last filled with, so that showing it again can skip the
 * rebuild.
 */
#include "planner/ui/meal_editor.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "base/profile_keys.h"
#include "base/ui/message_box.h"
#include "base/ui/popup_menu.h"
#include "base/ui/string_text.h"
#include "day/ui/vek_doc.h"
#include "food/food_compute.h"
#include "planner/amount_input.h"
#include "planner/amount_text.h"
#include "planner/find_food.h"
#include "planner/food_list.h"
#include "planner/meal_clipboard.h"
#include "planner/nutrient_analysis.h"
#include "planner/personal_snapshot.h"
#include "planner/ui/analysis_panel.h"
#include "planner/ui/food_list_box.h"
#include "planner/view_state.h"
#include "res/command_ids.h"
#include "res/string_ids.h"

namespace {

QString GramsText(uint32_t grams) { return QString::number(grams) + QStringLiteral("g"); }

// Takes the half-open range from first to last. The units caption carries command 0, which
// QuickInputMenu() treats as nothing chosen.
std::vector<SPopupItem> MenuOf(const SQuickAmount* first, const SQuickAmount* last, bool units) {
  std::vector<SPopupItem> items;
  for (const SQuickAmount* a = first; a != last; ++a)
    items.push_back({QString::fromStdString(QuickAmountLabel(*a)), a->command});
  if (units) items.push_back({Text(IDS_UNITS), 0});
  return items;
}

}  // namespace

CMealEditor::CMealEditor(const SMealEditorParts& parts, CProfile& profile, CPersonalFoods& personal,
                         SViewState& state, CMealClipboard& clipboard, QObject* parent)
    : QObject(parent),
      m_parts(parts),
      m_profile(profile),
      m_personal(personal),
      m_state(state),
      m_clipboard(clipboard) {
  // activated comes from the user's choice and not from setCurrentIndex(), so code that moves the
  // chooser has to call ShowMeal() itself.
  connect(parts.mealChooser, &QComboBox::activated, this, [this] { ShowMeal(); });
  connect(parts.mealList, &CFoodListBox::SelectionChanged, this, [this] { SelectEntry(); });
  connect(parts.eatButton, &QAbstractButton::clicked, this, [this] { AddFood(); });
  connect(parts.deleteButton, &QAbstractButton::clicked, this, [this] { DeleteEntry(); });
  connect(parts.amountOkButton, &QAbstractButton::clicked, this, [this] { ApplyAmount(); });
  // The saved point lets undo and redo work out whether the day still equals its file.
  connect(parts.doc, &CVekDoc::Saved, this, [this] { m_history.MarkSaved(); });
  connect(parts.doc, &CVekDoc::Reloaded, this, &CMealEditor::ShowReloadedDay);
  // Key presses for these two controls pass through eventFilter() before the controls see them.
  parts.mealList->installEventFilter(this);
  parts.amountField->installEventFilter(this);
  if (parts.owner != nullptr) {
    // Alt+1 to Alt+6 choose the six meals from anywhere in the day window.
    for (int m = 0; m < kMealCount; ++m) {
      auto* key =
          new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + m)), parts.owner);
      // The key works while the focus is on owner or one of its children, so another window's
      // focus does not trigger it.
      key->setContext(Qt::WidgetWithChildrenShortcut);
      connect(key, &QShortcut::activated, this, [this, m] { ChooseMeal(m); });
    }
  }
}

void CMealEditor::ChooseMeal(int meal) {
  m_parts.mealChooser->setCurrentIndex(meal);
  ShowMeal();
}

bool CMealEditor::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QObject::eventFilter(watched, e);
  const auto* key = static_cast<QKeyEvent*>(e);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // Return on the numeric keypad arrives with KeypadModifier, so that one is let through;
  // combinations with Shift, Ctrl or Alt stay with the control.
  if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
    return QObject::eventFilter(watched, e);
  if (watched == m_parts.mealList && m_parts.mealList->CurSel() >= 0) {
    if (enter) {
      // The selected entry's amount, ready to be typed over.
      m_parts.amountField->selectAll();
      m_parts.amountField->setFocus();
      return true;
    }
    if (key->key() == Qt::Key_Delete) {
      DeleteEntry();
      return true;
    }
  }
  if (watched == m_parts.amountField && enter) {
    ApplyAmount();
    return true;
  }
  return QObject::eventFilter(watched, e);
}

void CMealEditor::FillMealChooser() {
  // Titles are added in meal order because ShowMeal() uses the chooser's index as the meal number.
  for (int m = 0; m < kMealCount; ++m) m_parts.mealChooser->addItem(Text(kMealTitleBase + m));
  m_parts.mealChooser->setCurrentIndex(0);
}

std::optional<QString> CMealEditor::ShownServings() const {
  const int sel = m_parts.mealList->CurSel();
  const CMeal& meal = m_parts.doc->Meal(m_currentMeal);
  // CurSel() is negative without a selection, and the row is also checked against the meal before
  // At() is called with it.
  if (sel < 0 || static_cast<size_t>(sel) >= meal.Count()) return std::nullopt;
  const CFood& e = meal.At(static_cast<size_t>(sel));
  return QString::fromStdString(ServingsText(m_personal, e.Food(), e.Grams()));
}

bool CMealEditor::Perform(CDayChange change) {
  m_parts.doc->SetModified(true);
  if (!change.Apply(m_parts.doc->Day(), *m_parts.analysis)) return false;
  // Recorded after Apply() succeeded, so a change that did not fit never becomes an undo step. The
  // change is moved away here, which is why callers read the result back from the day.
  m_history.Record(std::move(change));
  return true;
}

void CMealEditor::Undo() {
  ShowReplayed(m_history.Undo(m_parts.doc->Day(), *m_parts.analysis), false);
}

void CMealEditor::Redo() {
  ShowReplayed(m_history.Redo(m_parts.doc->Day(), *m_parts.analysis), true);
}

// Receives the change just replayed, or null when there was nothing to undo or redo. applied is
// false after an undo and true after a redo, and tells ConcernedEntry() which side of the change
// is now in force.
void CMealEditor::ShowReplayed(const CDayChange* change, bool applied) {
  if (change == nullptr) return;
  // Stepping back to the state last saved clears the modified flag; stepping away from it sets the
  // flag again.
  m_parts.doc->SetModified(!m_history.AtSaved());
  // Forces ShowMeal() to rebuild the list. Undoing an amount, say from 150 back to 100 grams,
  // leaves the number of entries the same, so Listed() would accept rows with outdated text.
  m_listedMeal = -1;
  m_parts.mealChooser->setCurrentIndex(change->Meal());
  ShowMeal();
  if (const std::optional<size_t> entry = change->ConcernedEntry(applied)) {
    // The row is set first because SelectEntry() reads it from the list.
    m_parts.mealList->SetCurSel(static_cast<int>(*entry));
    SelectEntry();
  }
  PaintTotals();
}

void CMealEditor::ClearItemDisplay() {
  m_parts.panel->ClearItemColumn();
  m_parts.amountField->clear();
  emit EntryCleared();
}

// Column 1 is the current meal and column 2 the day. Column 0, the selected entry, is left to the
// callers.
void CMealEditor::PaintTotals() {
  const CNutrientAnalysis& a = *m_parts.analysis;
  m_parts.panel->PaintColumn(1, a.m_mealTotal[m_currentMeal]);
  m_parts.panel->PaintColumn(2, a.m_dayTotal);
  m_parts.panel->PaintRecommendedBars();
}

// Compares the meal number and the item count, not the texts. Code that changes an entry in place
// must therefore update its row or reset m_listedMeal.
bool CMealEditor::Listed(int m) const {
  return m == m_listedMeal &&
         static_cast<size_t>(m_parts.mealList->Count()) == m_parts.doc->Meal(m).Count();
}

QStringList CMealEditor::ItemTexts(const std::vector<CFood>& entries) const {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(entries.size()));
  // Two passes over the entries: the snapshot is told of every food needed before the first text
  // is made from it.
  CPersonalSnapshot personal(m_personal);
  for (const CFood& e : entries) personal.Need(e.Food());
  for (const CFood& e : entries)
    texts.append(QString::fromStdString(MealListItemText(personal, e.Food(), e.Grams())));
  return texts;
}

void CMealEditor::ShowMeal() {
  // A chooser with nothing chosen gives -1; the current meal and the list then stay as they are.
  const int sel = m_parts.mealChooser->currentIndex();
  if (sel >= 0) {
    m_currentMeal = sel;
    ClearItemDisplay();
    CFoodListBox* list = m_parts.mealList;
    // A list that already holds the meal is shown from its top without being built
    // anew: the same items, at a fraction of the cost for a long meal.
    if (Listed(sel)) {
      list->SetCurSel(-1);
      list->scrollToTop();
    } else {
      list->SetItems(ItemTexts(m_parts.doc->Meal(sel).Entries()));
      m_listedMeal = sel;
    }
    // Switching meals changes the meal's total alone, so the day's column and the bars need no
    // repaint here.
    m_parts.panel->PaintColumn(1, m_parts.analysis->m_mealTotal[sel]);
  }
  emit CaloricValueChanged(-1);
}

void CMealEditor::ShowReloadedDay() {
  // The recorded changes refer to positions in the day as it was before the reload, so they cannot
  // be replayed on the new one.
  m_history = CDayHistory();
  m_findMeal = -1;
  // The totals must be rebuilt before ShowMeal() and PaintTotals() paint from them.
  m_parts.analysis->Build(m_parts.doc->Day());
  // The reloaded meal may have as many entries as the old one, which Listed() could not tell
  // apart.
  m_listedMeal = -1;
  ShowMeal();
  PaintTotals();
}

void CMealEditor::AddFood() { AddSelectedFood(false); }

// The amount is chosen in this order: what the user typed, then the grams offered with the food,
// then one serving. The entry goes to the end of the meal: with three entries there, pos is 3.
bool CMealEditor::AddSelectedFood(bool typedAmount) {
  const std::optional<uint16_t> food = m_parts.selectedFood();
  if (!food) return false;
  const int meal = m_currentMeal;
  const size_t pos = m_parts.doc->Meal(meal).Count();
  // Only what the user typed is an amount for the new entry: the field shows the grams of
  // the selected entry otherwise, and those belong to another food.
  QLineEdit* field = m_parts.amountField;
  CDayChange change = CDayChange::AddFood(m_personal, meal, pos, *food);
  // setText() resets the field's modified flag, so grams put there by SelectEntry() do not count
  // as typed.
  const bool typed = typedAmount && field->isModified() && !field->text().trimmed().isEmpty();
  // A recent food comes with the amount last eaten of it.
  const uint16_t offered = m_parts.selectedGrams ? m_parts.selectedGrams() : 0;
  if (typed) {
    // An amount that cannot be used ends the call before the day is touched; TypedGrams() has
    // already shown the message.
    const std::optional<uint16_t> grams = TypedGrams(*food);
    if (!grams) return false;
    change = CDayChange::Insert(meal, pos, {CFood(*food, *grams)});
  } else if (offered != 0) {
    change = CDayChange::Insert(meal, pos, {CFood(*food, offered)});
  }
  if (!Perform(std::move(change))) return false;
  CFoodListBox* list = m_parts.mealList;
  // AddFood() settles the amount of a plain serving itself, so the grams are read back from the
  // day.
  const CFood& added = m_parts.doc->Meal(meal).At(pos);
  emit FoodAdded(*food, added.Grams());
  // The row is appended just as the entry was, which keeps row and entry on the same index.
  list->SetCurSel(
      list->AddString(QString::fromStdString(MealListItemText(m_personal, *food, added.Grams()))));
  // Perform() handed the analysis to the change, which leaves the values of the entry concerned in
  // m_itemValues.
  const CNutrients& item = m_parts.analysis->m_itemValues;
  emit EntryShown(item);
  field->setText(GramsText(added.Grams()));
  m_parts.panel->PaintColumn(0, item);
  m_parts.panel->PaintServings(
      typed || offered != 0 ? QString::fromStdString(ServingsText(m_personal, *food, added.Grams()))
                            : Text(IDS_ONE_UNIT));
  PaintTotals();
  emit CaloricValueChanged(item[kEnergy]);
  return true;
}

// Without a valid selection this returns early and leaves the display as it is; blanking it is the
// job of ClearItemDisplay().
void CMealEditor::SelectEntry() {
  const int sel = m_parts.mealList->CurSel();
  const CMeal& meal = m_parts.doc->Meal(m_currentMeal);
  if (sel < 0 || static_cast<size_t>(sel) >= meal.Count()) return;
  const CFood& entry = meal.At(static_cast<size_t>(sel));
  const CNutrients& item = m_parts.analysis->SelectEntry(entry);
  m_parts.amountField->setText(GramsText(entry.Grams()));
  m_parts.panel->PaintColumn(0, item);
  m_parts.panel->PaintServings(
      QString::fromStdString(ServingsText(m_personal, entry.Food(), entry.Grams())));
  emit EntryShown(item);
  emit CaloricValueChanged(item[kEnergy]);
}

std::optional<uint16_t> CMealEditor::TypedGrams(uint16_t food) {
  QLineEdit* field = m_parts.amountField;
  const std::string text = field->text().toStdString();
  // The units depend on the food, so the same text can give different grams for two foods.
  const CAmountText units = CAmountText::OfFood(m_personal, food);
  const std::optional<uint32_t> grams = units.Grams(text);
  // The limit is tested on the 32-bit value before it is narrowed: 70000 cast straight to 16 bits
  // would become 4464 and pass as a valid amount.
  if (grams && *grams <= kMaxTypedGrams) return static_cast<uint16_t>(*grams);
  // grams holds a value here when the text was readable but too large, and is empty when it could
  // not be read; the message follows from that.
  ShowMessage(m_parts.owner,
              grams ? Text(IDS_AMOUNT_TOO_LARGE).arg(field->text()).arg(*grams)
                    : Text(IDS_AMOUNT_UNREADABLE)
                          .arg(field->text(), QString::fromStdString(units.UnitNames())));
  // The rejected text stays in the field, selected, so that typing replaces it.
  field->selectAll();
  field->setFocus();
  return std::nullopt;
}

void CMealEditor::ApplyAmount() {
  const int sel = m_parts.mealList->CurSel();
  const CMeal& meal = m_parts.doc->Meal(m_currentMeal);
  if (sel < 0 || static_cast<size_t>(sel) >= meal.Count()) return;
  // The selected entry's food decides how the text is read, so the row has to be checked before
  // parsing.
  if (const std::optional<uint16_t> grams = TypedGrams(meal.At(static_cast<size_t>(sel)).Food()))
    ApplyGrams(*grams);
}

void CMealEditor::ApplyGrams(uint16_t grams) {
  const int sel = m_parts.mealList->CurSel();
  const int meal = m_currentMeal;
  // The row is not compared with the meal's size here: Perform() returns false for a change that
  // does not fit.
  if (sel < 0 || !Perform(CDayChange::SetGrams(meal, static_cast<size_t>(sel), grams))) return;
  const CFood& entry = m_parts.doc->Meal(meal).At(static_cast<size_t>(sel));
  emit FoodAdded(entry.Food(), entry.Grams());
  // The line says the amount eaten: it changes with it.
  m_parts.mealList->SetString(
      sel, QString::fromStdString(MealListItemText(m_personal, entry.Food(), entry.Grams())));
  // An amount typed in another unit comes back as grams, such as "150g". Setting the text also
  // resets the modified flag, so AddSelectedFood() will not take it for the next food's amount.
  m_parts.amountField->setText(GramsText(entry.Grams()));
  const CNutrients& item = m_parts.analysis->m_itemValues;
  m_parts.panel->PaintColumn(0, item);
  m_parts.panel->PaintServings(
      QString::fromStdString(ServingsText(m_personal, entry.Food(), entry.Grams())));
  PaintTotals();
  emit CaloricValueChanged(item[kEnergy]);
}

void CMealEditor::DeleteEntry() {
  const int sel = m_parts.mealList->CurSel();
  if (sel < 0 || !Perform(CDayChange::Remove(m_currentMeal, static_cast<size_t>(sel)))) return;
  // Removing the row after the entry keeps both counts equal, so Listed() still holds for this
  // meal.
  m_parts.mealList->DeleteString(sel);
  // With no row selected, a further Delete key does nothing until the user selects another entry.
  m_parts.mealList->SetCurSel(-1);
  ClearItemDisplay();
  PaintTotals();
  emit CaloricValueChanged(-1);
}

void CMealEditor::QuickAmount(int command) {
  const int sel = m_parts.mealList->CurSel();
  const CMeal& meal = m_parts.doc->Meal(m_currentMeal);
  const std::optional<SQuickAmount> amount = QuickAmountOfCommand(command);
  if (!amount || sel < 0 || static_cast<size_t>(sel) >= meal.Count()) return;
  const uint16_t food = meal.At(static_cast<size_t>(sel)).Food();
  // The quick amounts keep the amount field's four digits, as they always have.
  const QString text = GramsText(QuickAmountGrams(*amount, ServingWeightOf(m_personal, food)));
  // The computed grams are turned into field text and parsed again because that route applies the
  // field's limit. No message can appear here, unlike with a typed amount.
  ApplyGrams(ParseAmountField(text.toStdString()));
}

void CMealEditor::CopyMeal() {
  const CMeal& meal = m_parts.doc->Meal(m_currentMeal);
  // An empty meal leaves the clipboard alone, so what was copied earlier can still be pasted.
  if (meal.Empty()) {
    ShowMessage(m_parts.owner, Text(IDS_MEAL_EMPTY));
    return;
  }
  m_clipboard.Copy(meal.Entries());
}

void CMealEditor::CutMeal() {
  // Tested here although both calls below test it too, as an empty meal would otherwise bring up
  // the same message twice.
  if (m_parts.doc->Meal(m_currentMeal).Empty()) {
    ShowMessage(m_parts.owner, Text(IDS_MEAL_EMPTY));
    return;
  }
  // Copying has to come first, since ClearMeal() removes the entries it reads.
  CopyMeal();
  ClearMeal();
}

void CMealEditor::ClearMeal() {
  const int meal = m_currentMeal;
  if (m_parts.doc->Meal(meal).Empty()) {
    ShowMessage(m_parts.owner, Text(IDS_MEAL_EMPTY));
    return;
  }
  if (!Perform(CDayChange::ClearMeal(meal))) return;
  // List and meal are now both empty, so m_listedMeal remains valid without a rebuild.
  m_parts.mealList->ResetContent();
  ClearItemDisplay();
  PaintTotals();
}

void CMealEditor::PasteMeal() {
  if (m_clipboard.Empty()) {
    ShowMessage(m_parts.owner, Text(IDS_CLIPBOARD_EMPTY));
    return;
  }
  InsertEntries(m_clipboard.Entries());
}

void CMealEditor::InsertEntries(const std::vector<CFood>& entries) {
  const int meal = m_currentMeal;
  const int sel = m_parts.mealList->CurSel();
  // With row 2 selected the entries start at position 3; without a selection sel is -1 and they
  // start at 0.
  const size_t pos = sel < 0 ? 0 : static_cast<size_t>(sel) + 1;
  // Asked before Perform(), because afterwards the meal has more entries than the list and the
  // answer would be false.
  const bool listed = Listed(meal);
  if (!Perform(CDayChange::Insert(meal, pos, entries))) return;
  ClearItemDisplay();
  // The inserted items go into the list where they went into the meal, so the list
  // holds the meal without being built anew.
  if (listed) m_parts.mealList->InsertStrings(static_cast<int>(pos), ItemTexts(entries));
  m_parts.mealChooser->setCurrentIndex(meal);
  ShowMeal();
  PaintTotals();
  m_parts.eatButton->setFocus();
}

void CMealEditor::FindMenu(int mode) {
  std::vector<SPopupItem> items = {
      {Text(mode == kFindLowest ? IDS_FIND_LOWEST_IN : IDS_FIND_HIGHEST_IN), 0}};
  // Nutrient k gets the command k - 1 above the first one; the Find() call at the end reverses
  // this, so the first command gives nutrient 1 again.
  for (int k = 1; k <= 9; ++k)
    items.push_back({Text(kNutrientNameBase + k), ID_FIND_NUTRIENT_FIRST + k - 1});
  const QWidget* list = m_parts.mealList;
  const int chosen =
      RunPopupMenu(m_parts.owner, items, list->mapToGlobal(QPoint(0, list->height() / 2)),
                   EPopupPlace::kLeftTop);
  // The remembered search is updated even when the menu was dismissed, and written back before
  // Find() runs, because Find() starts from these members.
  SFindState state{m_findMode, m_findMeal};
  FindMenuClosed(state, mode);
  m_findMode = state.mode;
  m_findMeal = state.lastFoundMeal;
  // The menu's commands go to this view alone, never through the routing.
  if (chosen >= ID_FIND_NUTRIENT_FIRST && chosen <= ID_FIND_NUTRIENT_LAST)
    Find(chosen - ID_FIND_NUTRIENT_FIRST + 1);
}

void CMealEditor::Find(int nutrient) {
  SFindState state{m_findMode, m_findMeal};
  const std::optional<SFoundEntry> found =
      FindFood(m_personal, m_parts.doc->Day(), nutrient, state);
  // On failure the local state is dropped, so m_findMeal keeps the meal of the last successful
  // search.
  if (!found) {
    ShowMessage(m_parts.owner, Text(IDS_NO_FOOD_IN_FILE));
    return;
  }
  m_findMeal = state.lastFoundMeal;
  CFoodListBox* list = m_parts.mealList;
  m_parts.mealChooser->setCurrentIndex(found->meal);
  // Repainting is held back because ShowMeal() first shows the list without a selection, and the
  // found row is selected after that.
  list->setUpdatesEnabled(false);
  // Must precede the selection: the found position counts within the found meal, and SelectEntry()
  // looks it up in m_currentMeal.
  ShowMeal();
  list->SetCurSel(static_cast<int>(found->pos));
  SelectEntry();
  list->setUpdatesEnabled(true);
  m_parts.amountField->selectAll();
  m_parts.amountField->setFocus();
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
    // Mode 2 and any value other than 0 or 1 end up with the serving multiples.
    default:
      items = MenuOf(std::begin(kServingMultiples), std::end(kServingMultiples), true);
      break;
  }
  const int chosen =
      RunPopupMenu(m_parts.owner, items, m_parts.owner->mapToGlobal(pos), EPopupPlace::kCentredTop);
  if (chosen != 0) QuickAmount(chosen);
}

void CMealEditor::LeftButtonDown(QPoint pos) {
  SViewState& s = m_state;
  // One click is swallowed while the flag is off; it sets the flag, so the next click works
  // normally.
  if (!s.leftClickArmed) {
    s.leftClickArmed = true;  // the click that closed the sort value pop-up
    return;
  }
  if (s.leftQuickInput) QuickInputMenu(pos, 2);
}

void CMealEditor::RightButtonDown(QPoint pos) { QuickInputMenu(pos, m_state.rightQuickInputMode); }

void CMealEditor::ToggleLeftQuickInput() {
  // The shared state changes first and the profile is written from it, so the running windows and
  // the stored setting agree.
  m_state.leftQuickInput = !m_state.leftQuickInput;
  WriteProfileInt(kLeftButtonQInput, m_state.leftQuickInput ? 1 : 0, m_profile);
}

// The mode is stored as given, without a range check; QuickInputMenu() copes with unknown values.
void CMealEditor::SetRightQuickInputMode(int mode) {
  m_state.rightQuickInputMode = mode;
  WriteProfileInt(kRightButton, mode, m_profile);
}
