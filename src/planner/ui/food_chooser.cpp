/*
 * Runs the food list of the planner: it fills it from a group, recent foods, favourites, recipes,
 * the personal foods or a search, and sorts it. Every path changes m_list first and then calls
 * ShowList, which hands the new lines to the list box and brings the sort state up to date.
 * m_searchMode, m_personalShown and m_typing record what is shown, and m_modeBefore where Escape
 * leads back to. Those flags also decide whether a change of favourites or of personal foods must
 * refill the list, so a new way of filling it has to set them.
 */
#include "planner/ui/food_chooser.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <vector>

#include "base/ui/message_box.h"
#include "base/ui/popup_menu.h"
#include "base/ui/string_text.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/personal_foods.h"
#include "food/ranked_search.h"
#include "food/recipe_file.h"
#include "planner/food_history.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/picture_button.h"
#include "planner/view_state.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "res/string_ids.h"

namespace {

// Left edge and vertical middle of a list, where its pop-up menus open.
QPoint MenuPoint(const QWidget* list) { return list->mapToGlobal(QPoint(0, list->height() / 2)); }

}  // namespace

CFoodChooser::CFoodChooser(const SFoodChooserParts& parts, CPersonalFoods& personal,
                           SViewState& state, CFoodHistory& history, QObject* parent)
    : QObject(parent),
      m_parts(parts),
      m_personal(personal),
      m_state(state),
      m_history(history),
      m_list(personal, state) {
  connect(parts.normalOrder, &QAbstractButton::clicked, this, [this] { SetGroupOrder(false); });
  connect(parts.reverseOrder, &QAbstractButton::clicked, this, [this] { SetGroupOrder(true); });
  connect(parts.globalSearch, &QAbstractButton::clicked, this, [this] { GlobalSearch(); });
  connect(parts.searchButton, &QAbstractButton::clicked, this, [this] { GlobalSearch(); });
  connect(parts.localSearch, &QAbstractButton::clicked, this, [this] { LocalSearch(); });
  connect(parts.sortAscending, &QAbstractButton::clicked, this, [this] { SortMenu(true); });
  connect(parts.sortDescending, &QAbstractButton::clicked, this, [this] { SortMenu(false); });
  // activated comes only from the user's choice, not from setCurrentIndex. Code that changes the
  // chooser itself, such as SetGroupOrder, must therefore call FillFromGroup too.
  connect(parts.groupChooser, &QComboBox::activated, this, [this] {
    ClearTyped();
    FillFromGroup();
  });
  connect(parts.list, &CFoodListBox::SelectionChanged, this, [this] {
    // In a sorted list each change of selection reports the value sorted by in a pop-up.
    if (m_state.listSorted) ShowSortValue();
  });
  // Whatever is typed into the field finds as it is typed.
  parts.searchField->setPlaceholderText(Text(IDS_SEARCH_PLACEHOLDER));
  // textEdited is sent for the user's typing but not for setText or clear. So clearing the field
  // starts no search, and StartTypeToFind has to call FindAsTyped itself.
  connect(parts.searchField, &QLineEdit::textEdited, this, [this] {
    BeginTyping();
    FindAsTyped();
  });
  // Each line shows, beside the name, the serving and its calories (in a narrow list the
  // calories alone), or in a list sorted by a nutrient that nutrient per 100 g, made for the
  // lines shown.
  parts.list->SetColumnText([this](int i) { return ServingColumn(i, false); },
                            [this](int i) { return ServingColumn(i, true); });
  parts.list->SetSpokenText([this](int i) {
    const QString column = ServingColumn(i, false);
    if (column.isEmpty()) return QString();
    const auto k = static_cast<size_t>(i);
    QString name = ListItemSpokenText(QString::fromStdString(m_list.Text(k)));
    if (m_history.IsFavorite(m_list.At(k).food)) name += Text(IDS_FAVOURITE_SPOKEN);
    // In a sorted list the column already names the nutrient and its value, so it is read out in
    // place of the serving and calories.
    if (m_sortedBy != 0) return name + QStringLiteral(", ") + column;
    const SFoodListServing s = m_list.Serving(static_cast<size_t>(i));
    // One pass: a name or serving of the user's may hold "%1".
    return Text(IDS_FOOD_LINE_SPOKEN)
        .arg(name, QString::fromStdString(s.text), QString::number(s.kcal));
  });
  parts.list->ShowAddMarks();
  parts.list->ShowOneLinePerItem();
  // Both filters lead to eventFilter, which sees the keys before the two widgets do.
  parts.list->installEventFilter(this);
  parts.searchField->installEventFilter(this);
  if (parts.owner != nullptr) {
    auto* find = new QShortcut(QKeySequence::Find, parts.owner);
    // Limits the shortcut to times when the focus is in the owner or one of its children.
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, this, [this] { StartTypeToFind(QString()); });
    auto* favorite = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), parts.owner);
    favorite->setContext(Qt::WidgetWithChildrenShortcut);
    connect(favorite, &QShortcut::activated, this, [this] { ToggleFavorite(); });
  }
  parts.list->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(parts.list, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
    // The menu is about the selected food, not about the point clicked; with no selection none
    // opens.
    const std::optional<uint16_t> food = SelectedFood();
    if (!food) return;
    constexpr int kToggle = 1;
    const bool marked = m_history.IsFavorite(*food);
    const int chosen = RunPopupMenu(
        m_parts.owner, {{Text(marked ? IDS_UNMARK_FAVOURITE : IDS_MARK_FAVOURITE), kToggle}},
        m_parts.list->viewport()->mapToGlobal(at), EPopupPlace::kLeftTop);
    if (chosen == kToggle) ToggleFavorite();
  });
}

bool CFoodChooser::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QObject::eventFilter(watched, e);
  const auto* key = static_cast<QKeyEvent*>(e);
  // Shift is left out on purpose of the test's result: a capital letter still counts as plain and
  // can start a search. Keys with Ctrl, Alt or Meta go on to the widget.
  const bool plain =
      (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
  // False lets the field handle the key itself, so ordinary letters still reach it.
  if (watched == m_parts.searchField) return plain && SearchFieldKey(key->key());
  if (watched != m_parts.list || !plain) return QObject::eventFilter(watched, e);
  // Enter adds the selected food; a letter or digit starts a search with it.
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    if (m_parts.addSelected) m_parts.addSelected();
    // Enter is consumed whether or not a food was added.
    return true;
  }
  const QString text = key->text();
  if (!text.isEmpty() && text.at(0).isLetterOrNumber()) {
    StartTypeToFind(text);
    return true;
  }
  return QObject::eventFilter(watched, e);
}

// Lets the list be used while the focus stays in the field. True means the key is used up and must
// not reach the field.
bool CFoodChooser::SearchFieldKey(int key) {
  CFoodListBox* list = m_parts.list;
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
      if (list->Count() == 0) return true;
      const int step = key == Qt::Key_Up ? -1 : 1;
      // Clamped, so the ends hold instead of wrapping round. With nothing selected CurSel is -1:
      // Down gives 0, and Up gives -2, which becomes 0 as well.
      list->SetCurSel(std::clamp(list->CurSel() + step, 0, list->Count() - 1));
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The best match, or the food chosen with the arrows. The field is cleared for the next
      // food; the list stays until it is typed.
      if (m_parts.addSelected && m_parts.addSelected()) {
        // clear sends no textEdited, which is why the list stays. m_typing stays set too, so
        // Escape can still lead back to the list shown before. If adding fails, the typed text is
        // kept.
        m_parts.searchField->clear();
        m_parts.searchField->setFocus();
      }
      return true;
    case Qt::Key_Escape:
      if (m_typing) {
        EndTypeToFind();
      } else {
        m_parts.searchField->clear();
      }
      return true;
    default:
      return false;
  }
}

void CFoodChooser::ToggleFavorite() {
  const std::optional<uint16_t> food = SelectedFood();
  if (!food) return;
  m_history.ToggleFavorite(*food);
  // The mark shows at once.
  if (const int selected = m_parts.list->CurSel(); selected >= 0) {
    // Handing over the lines again makes the list box ask for texts with the new mark; the
    // selection is then put back by its position.
    ShowList(false);
    m_parts.list->SetCurSel(selected);
  }
  // A favourites list shown follows at once.
  if (!m_typing && !m_searchMode && !m_personalShown &&
      m_parts.groupChooser->currentIndex() == kFavoritePosition) {
    // Read before FillFromGroup, which selects the first line. When the last of five favourites is
    // unmarked, position 4 is clamped to 3, so the selection stays near its old place.
    const int selected = m_parts.list->CurSel();
    FillFromGroup();
    if (m_parts.list->Count() > 0)
      m_parts.list->SetCurSel(std::clamp(selected, 0, m_parts.list->Count() - 1));
  }
}

QString CFoodChooser::ServingColumn(int i, bool brief) const {
  if (i < 0 || static_cast<size_t>(i) >= m_list.Count()) return {};
  // A line without a serving text shows no column at all, in a sorted list too, and the spoken
  // text then comes back empty as well.
  const SFoodListServing s = m_list.Serving(static_cast<size_t>(i));
  if (s.text.empty()) return {};
  if (m_sortedBy != 0) {
    // The value the list is in the order of, so that the order can be seen.
    const QString value =
        QString::number(SortValue(m_personal, m_list.At(static_cast<size_t>(i)).food, m_sortedBy));
    const QString unit = Text(kNutrientShortUnitBase + m_sortedBy);
    return brief
               ? Text(IDS_FOOD_LINE_SORTED_SHORT).arg(value, unit)
               : Text(IDS_FOOD_LINE_SORTED).arg(Text(kNutrientNameBase + m_sortedBy), value, unit);
  }
  if (brief) return Text(IDS_FOOD_LINE_KCAL).arg(s.kcal);
  return Text(IDS_FOOD_LINE_COLUMN).arg(QString::fromStdString(s.text), QString::number(s.kcal));
}

void CFoodChooser::FoodAdded(uint16_t food, uint16_t grams) { m_history.NoteAdded(food, grams); }

void CFoodChooser::BeginTyping() {
  // Only the first letter records the mode. A second call would find m_personalShown already
  // cleared by FindAsTyped and lose the way back to the personal foods.
  if (m_typing) return;
  // The personal foods come first, because they can be shown while the search controls are
  // visible, and m_searchMode is then set as well.
  m_modeBefore = m_personalShown ? EMode::kPersonal
                 : m_searchMode  ? EMode::kSearch
                                 : EMode::kGroups;
  m_typing = true;
}

void CFoodChooser::ClearTyped() {
  m_typing = false;
  m_parts.searchField->clear();
}

// Starts typing from outside the field. A letter typed in the list replaces any old text; the Find
// shortcut passes an empty string, which leaves the list as it is but already lets Escape lead
// back.
void CFoodChooser::StartTypeToFind(const QString& typed) {
  BeginTyping();
  QLineEdit* field = m_parts.searchField;
  field->setText(typed);
  field->setFocus();
  // Puts the cursor after the typed letter with nothing selected, so the next letter follows it
  // and does not replace it.
  field->end(false);
  FindAsTyped();
}

void CFoodChooser::FindAsTyped() {
  const std::string query = m_parts.searchField->text().toStdString();
  // An emptied field keeps the list: the next letter filters anew.
  if (query.find_first_not_of(' ') == std::string::npos) return;
  m_personalShown = false;
  if (m_list.GlobalSearch(query) == EFoodListResult::kOutOfMemory)
    ShowMessage(m_parts.owner, Text(IDS_LIST_OUT_OF_MEMORY));
  // Runs after a failure too, since the list box must match whatever m_list now holds.
  ShowList(true);
}

void CFoodChooser::EndTypeToFind() {
  if (!m_typing) return;
  // Ends typing first; m_modeBefore is untouched by it and still tells which list to bring back.
  ClearTyped();
  switch (m_modeBefore) {
    case EMode::kGroups:
      FoodGroupsMode();
      break;
    case EMode::kPersonal:
      FillPersonal();
      break;
    case EMode::kSearch:
      SearchMode();
      // The other modes go on to give the focus to the list.
      return;  // the search field keeps the focus
  }
  m_parts.list->setFocus();
}

uint16_t CFoodChooser::SelectedGrams() const {
  const int sel = m_parts.list->CurSel();
  // The list box and m_list are separate, so the selection is checked against m_list before it is
  // used as an index. Without a valid selection the answer is 0 grams.
  if (sel < 0 || static_cast<size_t>(sel) >= m_list.Count()) return 0;
  return m_list.At(static_cast<size_t>(sel)).grams;
}

std::optional<uint16_t> CFoodChooser::SelectedFood() const {
  const int sel = m_parts.list->CurSel();
  if (sel < 0 || static_cast<size_t>(sel) >= m_list.Count()) return std::nullopt;
  return m_list.At(static_cast<size_t>(sel)).food;
}

// Must follow every change of m_list, because the list box keeps its own count of lines and asks
// for each text by index. Pass false where the caller sets the selection itself.
void CFoodChooser::ShowList(bool selectFirst) {
  CFoodListBox* box = m_parts.list;
  // The texts are made from the list when shown; the list box is given the new list
  // right after every change of it.
  box->SetItems(static_cast<int>(m_list.Count()), [this](int i) {
    const auto k = static_cast<size_t>(i);
    // Covers a text asked for after m_list has become shorter but before the box has its new
    // count.
    if (k >= m_list.Count()) return QString();
    QString text = QString::fromStdString(m_list.Text(k));
    // A favourite carries its mark in every list, after the hidden index.
    if (m_history.IsFavorite(m_list.At(k).food)) {
      // In "12;Milk" the semicolon is at 2 and the mark goes in at 3, before the name. Without a
      // semicolon indexOf gives -1, and the mark goes to the very start.
      const qsizetype semi = text.indexOf(QLatin1Char(';'));
      text.insert(semi + 1, Text(IDS_FAVOURITE_MARK));
    }
    return text;
  });
  if (selectFirst && box->Count() > 0) box->SetCurSel(0);
  // Filling the list anew can end its sorted state; the column then goes back from the nutrient to
  // the calories.
  if (!m_state.listSorted) m_sortedBy = 0;
  ShowSortPictures();
}

// Builds the entries by position: recent, favourites and recipes, then the food groups.
// FillFromGroup tells them apart by the position constants, so both must change together. This
// does not fill the food list.
void CFoodChooser::FillGroupChooser() {
  QComboBox* chooser = m_parts.groupChooser;
  chooser->clear();
  // Ours first, whichever the groups' order.
  chooser->addItem(Text(IDS_RECENT_FOODS));
  chooser->addItem(Text(IDS_FAVOURITE_FOODS));
  chooser->addItem(Text(IDS_RECIPES));
  for (int p = 0; p < kFoodGroupCount; ++p) {
    chooser->addItem(Text(kFoodGroupNameBase + GroupAtChooserPosition(p, m_reverseGroupOrder)));
  }
  // Raises the limit to show all entries without scrolling, and never lowers it.
  chooser->setMaxVisibleItems(std::max(chooser->maxVisibleItems(), chooser->count()));
  // A day starts on the foods eaten last when there are any; a change of order shows the
  // first group of the new order.
  chooser->setCurrentIndex(m_history.Recent().empty() || m_groupOrderChanged ? kFirstGroupPosition
                                                                             : kRecentPosition);
}

std::vector<uint16_t> CFoodChooser::RecipeFoods() const {
  std::vector<uint16_t> foods;
  // One table is held for the whole loop, so the count and the removed marks tested belong
  // together.
  const std::shared_ptr<const CPersonalTable> table = m_personal.Table();
  for (const SRecipe& r : m_personal.Recipes()->Recipes()) {
    if (r.line && *r.line < table->Count() && !table->Removed(*r.line))
      foods.push_back(static_cast<uint16_t>(kFirstPersonalFood + *r.line));
  }
  return foods;
}

void CFoodChooser::FillFromGroup() {
  const int p = m_parts.groupChooser->currentIndex();
  // An empty chooser has the index -1; the list is then left alone.
  if (p < 0) return;
  if (p == kRecentPosition) {
    // Recent foods come with the amount last noted for them, which SelectedGrams can pass on.
    m_list.FillFoods(m_history.Recent(), [this](uint16_t f) { return m_history.RecentGrams(f); });
  } else if (p == kFavoritePosition) {
    m_list.FillFoods(m_history.Favorites());
  } else if (p == kRecipesPosition) {
    m_list.FillFoods(RecipeFoods());
  } else {
    // Group positions are counted from 0 after the fixed entries, and the order chosen decides
    // which group stands there.
    m_list.FillFromGroup(GroupAtChooserPosition(p - kFirstGroupPosition, m_reverseGroupOrder));
  }
  m_personalShown = false;
  ShowList(true);
}

void CFoodChooser::SetGroupOrder(bool reverse) {
  // Pressing the button of the order already in use keeps the chosen group and the list.
  if (m_reverseGroupOrder == reverse) return;
  m_reverseGroupOrder = reverse;
  const bool small = m_parts.smallScreen;
  m_parts.normalOrder->SetPicture(reverse ? (small ? IDB_NORMAL_SMALL : IDB_NORMAL)
                                          : (small ? IDB_NORMAL_ACTIVE_SMALL : IDB_NORMAL_ACTIVE));
  m_parts.reverseOrder->SetPicture(reverse ? (small ? IDB_REVERSE_ACTIVE_SMALL : IDB_REVERSE_ACTIVE)
                                           : (small ? IDB_REVERSE_SMALL : IDB_REVERSE));
  // Set before FillGroupChooser, which reads it to start on the first group and not on the recent
  // foods.
  m_groupOrderChanged = true;
  FillGroupChooser();
  FillFromGroup();
}

void CFoodChooser::ShowModeControls(bool search) {
  // Kept even while personal foods or typed results are shown, since it tells which controls are
  // visible.
  m_searchMode = search;
  const std::vector<QWidget*> groups = {m_parts.groupChooser, m_parts.normalOrder,
                                        m_parts.reverseOrder};
  const std::vector<QWidget*> searches = {m_parts.globalSearch, m_parts.localSearch};
  // Hidden before the others show: a focused control that leaves passes the focus on as
  // it always has.
  for (QWidget* w : search ? groups : searches) w->hide();
  for (QWidget* w : search ? searches : groups) w->show();
}

// Changes the controls and the focus only; the foods listed stay until a search is made.
void CFoodChooser::SearchMode() {
  ClearTyped();
  ShowModeControls(true);
  m_parts.searchField->setFocus();
}

void CFoodChooser::FoodGroupsMode() {
  ClearTyped();
  // FillFromGroup follows, as the chooser's position alone does not say what the list holds after
  // a search.
  ShowModeControls(false);
  FillFromGroup();
}

void CFoodChooser::FocusSearchField() {
  QLineEdit* field = m_parts.searchField;
  // Selected whole, so the next text typed replaces the old query.
  field->selectAll();
  field->setFocus();
}

void CFoodChooser::GlobalSearch() {
  const std::string query = m_parts.searchField->text().toStdString();
  // A query with nothing to look for leaves the list and its mode as they are.
  if (CFoodQuery(query).Empty()) return;
  m_personalShown = false;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const EFoodListResult result = m_list.GlobalSearch(query);
  ShowList(false);
  // Restored before a message can open, so the message box does not show the wait cursor. Each
  // override needs its own restore.
  QGuiApplication::restoreOverrideCursor();
  if (result == EFoodListResult::kOutOfMemory) {
    ShowMessage(m_parts.owner, Text(IDS_LIST_OUT_OF_MEMORY));
  }
  if (m_list.Count() > 0) {
    m_parts.list->SetCurSel(0);
  } else {
    ShowMessage(m_parts.owner, Text(IDS_NO_ENTRY_FOUND));
  }
  FocusSearchField();
}

void CFoodChooser::LocalSearch() {
  // With nothing to do, neither the list nor the selection changes. Any other result is shown, as
  // m_list may differ by then.
  if (m_list.LocalSearch(m_parts.searchField->text().toStdString()) ==
      EFoodListResult::kNothingToDo)
    return;
  ShowList(true);
  FocusSearchField();
}

void CFoodChooser::FillPersonal() {
  // Without a database the method stops before ClearTyped, so the typed text and the mode flags
  // stay as they were.
  if (m_list.FillPersonal() == EFoodListResult::kNoDatabase) {
    ShowMessage(m_parts.owner, Text(IDS_NO_PERSONAL_FOODS));
    return;
  }
  ClearTyped();
  m_personalShown = true;
  ShowList(true);
}

void CFoodChooser::PersonalFoodsChanged() {
  const int selected = m_parts.list->CurSel();
  if (m_personalShown) m_list.FillPersonal();
  // Other lists are not refilled but still handed over again, because a personal food in them may
  // have a new name or new values.
  ShowList(false);
  const int count = m_parts.list->Count();
  if (count > 0) m_parts.list->SetCurSel(std::clamp(selected, 0, count - 1));
}

void CFoodChooser::SortMenu(bool ascending) {
  // The first two entries are headings: their id 0 is also what the test below takes as no choice.
  std::vector<SPopupItem> items = {{Text(ascending ? IDS_SORT_ASCENDING : IDS_SORT_DESCENDING), 0},
                                   {Text(IDS_PER_100G), 0}};
  for (int k = 1; k <= 9; ++k)
    items.push_back({Text(kNutrientNameBase + k), ID_SORT_FIRST + k - 1});
  const int chosen =
      RunPopupMenu(m_parts.owner, items, MenuPoint(m_parts.list), EPopupPlace::kLeftTop);
  // Stored before Sort, which reads the direction from the state.
  m_state.sortAscending = ascending;
  // Undoes the numbering above: nutrient 3 has the id ID_SORT_FIRST + 2, which gives 3 again.
  if (chosen != 0) Sort(chosen - ID_SORT_FIRST + 1);
}

void CFoodChooser::Sort(int nutrient) {
  const EFoodListResult result = m_list.SortBy(nutrient, m_state.sortAscending);
  if (result == EFoodListResult::kOutOfMemory) {
    ShowMessage(m_parts.owner, Text(IDS_SORT_OUT_OF_MEMORY).arg(m_list.FailedSortCount()));
  }
  if (result != EFoodListResult::kDone) return;
  // Set only after a sort that succeeded, and before ShowList, so the lines are drawn with the new
  // nutrient's column.
  m_sortedBy = nutrient;
  ShowList(false);
}

void CFoodChooser::ShowSortPictures() {
  const SViewState& s = m_state;
  const bool large = m_parts.largeScreen;
  // At most one of the two is true, and neither in an unsorted list, so both buttons then show
  // their plain pictures.
  const bool up = s.listSorted && s.sortAscending, down = s.listSorted && !s.sortAscending;
  m_parts.sortAscending->SetPicture(up ? (large ? IDB_SORT_UP_ACTIVE_LARGE : IDB_SORT_UP_ACTIVE)
                                       : (large ? IDB_SORT_UP_LARGE : IDB_SORT_UP));
  m_parts.sortDescending->SetPicture(
      down ? (large ? IDB_SORT_DOWN_ACTIVE_LARGE : IDB_SORT_DOWN_ACTIVE)
           : (large ? IDB_SORT_DOWN_LARGE : IDB_SORT_DOWN));
}

void CFoodChooser::ShowSortValue() {
  const std::optional<uint16_t> food = SelectedFood();
  const int k = m_state.sortNutrient;
  // Outside 1 to 9 there is no nutrient name or unit to look up, so no pop-up opens.
  if (!food || k < 1 || k > 9) return;
  // Cleared before the pop-up opens and set again by the queued call below, which cannot run
  // before this method has returned to the event loop.
  m_state.leftClickArmed = false;
  const std::vector<SPopupItem> items = {
      {Text(kNutrientNameBase + k) + QStringLiteral(":"), 0},
      {QString::number(SortValue(m_personal, *food, k)) + QStringLiteral(" ") +
           Text(kNutrientShortUnitBase + k),
       0}};
  RunPopupMenu(m_parts.owner, items, MenuPoint(m_parts.list), EPopupPlace::kRightTop);
  // Where the toolkit hands the click that closed the pop-up on to the view, it has been
  // posted by now and is swallowed first; where it keeps that click (X11), or the pop-up
  // closed without one, the next click must not be lost: armed again after either.
  QMetaObject::invokeMethod(
      this, [this] { m_state.leftClickArmed = true; }, Qt::QueuedConnection);
}
