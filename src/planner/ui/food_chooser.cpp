#include "planner/ui/food_chooser.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "food/food_names.h"
#include "food/food_search.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/picture_button.h"
#include "planner/ui/popup_menu.h"
#include "planner/ui/vek_view.h"
#include "planner/view_state.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "res/string_ids.h"

namespace {

// Left edge and vertical middle of a list, where its pop-up menus open.
QPoint MenuPoint(const QWidget* list) { return list->mapToGlobal(QPoint(0, list->height() / 2)); }

}  // namespace

CFoodChooser::CFoodChooser(CVekView* view) : QObject(view), m_view(view) {
  connect(view->NormalOrderButton(), &QAbstractButton::clicked, this,
          [this] { SetGroupOrder(false); });
  connect(view->ReverseOrderButton(), &QAbstractButton::clicked, this,
          [this] { SetGroupOrder(true); });
  connect(view->GlobalSearchButton(), &QAbstractButton::clicked, this, [this] { GlobalSearch(); });
  connect(view->SearchButton(), &QAbstractButton::clicked, this, [this] { GlobalSearch(); });
  connect(view->LocalSearchButton(), &QAbstractButton::clicked, this, [this] { LocalSearch(); });
  connect(view->SortAscendingButton(), &QAbstractButton::clicked, this, [this] { SortMenu(true); });
  connect(view->SortDescendingButton(), &QAbstractButton::clicked, this,
          [this] { SortMenu(false); });
  connect(view->FoodList(), &CFoodListBox::SelectionChanged, this, [this] {
    if (ViewState().listSorted) ShowSortValue();
  });
}

std::optional<uint16_t> CFoodChooser::SelectedFood() const {
  const int sel = m_view->FoodList()->CurSel();
  if (sel < 0 || static_cast<size_t>(sel) >= m_list.Count()) return std::nullopt;
  return m_list.At(static_cast<size_t>(sel)).food;
}

void CFoodChooser::ShowList(bool selectFirst) {
  CFoodListBox* box = m_view->FoodList();
  // The texts are made from the list when shown; the list box is given the new list
  // right after every change of it.
  box->SetItems(static_cast<int>(m_list.Count()), [this](int i) {
    const auto k = static_cast<size_t>(i);
    return k < m_list.Count() ? QString::fromStdString(m_list.Text(k)) : QString();
  });
  if (selectFirst && box->Count() > 0) box->SetCurSel(0);
  ShowSortPictures();
}

void CFoodChooser::FillFromGroup() {
  const int p = m_view->GroupChooser()->currentIndex();
  if (p < 0) return;
  m_list.FillFromGroup(GroupAtChooserPosition(p, m_view->ReverseGroupOrder()));
  ShowList(true);
}

void CFoodChooser::SetGroupOrder(bool reverse) {
  if (m_view->ReverseGroupOrder() == reverse) return;
  m_view->SetReverseGroupOrder(reverse);
  const bool small = CVekView::Layout() && CVekView::Layout()->smallScreen;
  m_view->NormalOrderButton()->SetPicture(
      reverse ? (small ? IDB_NORMAL_SMALL : IDB_NORMAL)
              : (small ? IDB_NORMAL_ACTIVE_SMALL : IDB_NORMAL_ACTIVE));
  m_view->ReverseOrderButton()->SetPicture(
      reverse ? (small ? IDB_REVERSE_ACTIVE_SMALL : IDB_REVERSE_ACTIVE)
              : (small ? IDB_REVERSE_SMALL : IDB_REVERSE));
  QComboBox* chooser = m_view->GroupChooser();
  chooser->clear();
  for (int p = 0; p < kFoodGroupCount; ++p) {
    chooser->addItem(Text(kFoodGroupNameBase + GroupAtChooserPosition(p, reverse)));
  }
  chooser->setCurrentIndex(0);
  FillFromGroup();
}

void CFoodChooser::FocusSearchField() {
  QLineEdit* field = m_view->SearchField();
  field->selectAll();
  field->setFocus();
}

void CFoodChooser::GlobalSearch() {
  const CFoodSearch search(m_view->SearchField()->text().toStdString());
  if (search.Empty()) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const EFoodListResult result = m_list.GlobalSearch(search);
  ShowList(false);
  QGuiApplication::restoreOverrideCursor();
  if (result == EFoodListResult::kOutOfMemory) {
    ShowMessage(m_view, Text(IDS_LIST_OUT_OF_MEMORY));
  }
  if (m_list.Count() > 0) {
    m_view->FoodList()->SetCurSel(0);
  } else {
    ShowMessage(m_view, Text(IDS_NO_ENTRY_FOUND));
  }
  FocusSearchField();
}

void CFoodChooser::LocalSearch() {
  const CFoodSearch search(m_view->SearchField()->text().toStdString());
  if (m_list.LocalSearch(search) == EFoodListResult::kNothingToDo) return;
  ShowList(true);
  FocusSearchField();
}

void CFoodChooser::FillPersonal() {
  if (m_list.FillPersonal() == EFoodListResult::kNoDatabase) {
    ShowMessage(m_view, Text(IDS_NO_PERSONAL_FOODS));
    return;
  }
  ShowList(true);
}

void CFoodChooser::SortMenu(bool ascending) {
  std::vector<SPopupItem> items = {{Text(ascending ? IDS_SORT_ASCENDING : IDS_SORT_DESCENDING), 0},
                                   {Text(IDS_PER_100G), 0}};
  for (int k = 1; k <= 9; ++k)
    items.push_back({Text(kNutrientNameBase + k), ID_SORT_FIRST + k - 1});
  const int chosen =
      RunPopupMenu(m_view, items, MenuPoint(m_view->FoodList()), EPopupPlace::kLeftTop);
  ViewState().sortAscending = ascending;
  if (chosen != 0) OnCommand(chosen);
}

void CFoodChooser::Sort(int nutrient) {
  const EFoodListResult result = m_list.SortBy(nutrient, ViewState().sortAscending);
  if (result == EFoodListResult::kOutOfMemory) {
    ShowMessage(m_view, Text(IDS_SORT_OUT_OF_MEMORY).arg(m_list.FailedSortCount()));
  }
  if (result == EFoodListResult::kDone) ShowList(false);
}

void CFoodChooser::ShowSortPictures() {
  const SViewState& s = ViewState();
  const bool large = CVekView::Layout() && CVekView::Layout()->largeScreen;
  const bool up = s.listSorted && s.sortAscending, down = s.listSorted && !s.sortAscending;
  m_view->SortAscendingButton()->SetPicture(
      up ? (large ? IDB_SORT_UP_ACTIVE_LARGE : IDB_SORT_UP_ACTIVE)
         : (large ? IDB_SORT_UP_LARGE : IDB_SORT_UP));
  m_view->SortDescendingButton()->SetPicture(
      down ? (large ? IDB_SORT_DOWN_ACTIVE_LARGE : IDB_SORT_DOWN_ACTIVE)
           : (large ? IDB_SORT_DOWN_LARGE : IDB_SORT_DOWN));
}

void CFoodChooser::ShowSortValue() {
  const std::optional<uint16_t> food = SelectedFood();
  const int k = ViewState().sortNutrient;
  if (!food || k < 1 || k > 9) return;
  ViewState().leftClickArmed = false;
  const std::vector<SPopupItem> items = {
      {Text(kNutrientNameBase + k) + QStringLiteral(":"), 0},
      {QString::number(SortValue(*food, k)) + QStringLiteral(" ") +
           Text(kNutrientShortUnitBase + k),
       0}};
  RunPopupMenu(m_view, items, MenuPoint(m_view->FoodList()), EPopupPlace::kRightTop);
  // Where the toolkit hands the click that closed the pop-up on to the view, it has been
  // posted by now and is swallowed first; where it keeps that click (X11), or the pop-up
  // closed without one, the next click must not be lost: armed again after either.
  QMetaObject::invokeMethod(
      this, [] { ViewState().leftClickArmed = true; }, Qt::QueuedConnection);
}

bool CFoodChooser::OnCommand(int id) {
  if (id >= ID_SORT_FIRST && id <= ID_SORT_LAST) {
    Sort(id - ID_SORT_FIRST + 1);
    return true;
  }
  if (id == ID_OPTIONS_REVERSE_GROUPS) {
    SetGroupOrder(!m_view->ReverseGroupOrder());
    return true;
  }
  return false;
}
