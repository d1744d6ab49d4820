#include "planner/ui/view_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "base/ui/string_text.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/picture_button.h"
#include "res/control_ids.h"
#include "res/string_ids.h"

namespace {

QRect ToQRect(const SRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// Makes the controls one kind at a time, each placed and listed as it is made.
class CMaker {
 public:
  CMaker(QWidget* view, const SViewLayout& l, std::vector<std::pair<int, QWidget*>>& controls)
      : m_view(view), m_l(l), m_controls(controls) {}

  QComboBox* Combo(int id, const SRect& r) {
    auto* c = new QComboBox(m_view);
    // The rectangle's bottom includes the dropped list.
    const SRect closed = {r.left, r.top, r.right, r.top + m_l.h15};
    Place(c, id, closed, true);
    c->setMaxVisibleItems(std::max(1, (r.bottom - closed.bottom) / std::max(1, m_l.lh)));
    return c;
  }
  QPushButton* Button(int id, const QString& caption, const SRect& r, bool visible) {
    auto* b = new QPushButton(caption, m_view);
    b->setAutoDefault(false);
    Place(b, id, r, visible);
    return b;
  }
  QLineEdit* Edit(int id, const SRect& r, bool visible) {
    auto* e = new QLineEdit(m_view);
    Place(e, id, r, visible);
    return e;
  }
  CPictureButton* Picture(int id, const QString& caption, int pic, int left, int top,
                          bool visible) {
    auto* b = new CPictureButton(id, caption, pic, m_view);
    b->move(left, top);
    b->SetRightLimit(m_l.r.right);
    b->setVisible(visible);
    m_controls.emplace_back(id, b);
    return b;
  }
  CFoodListBox* List(int id, const SRect& r) {
    auto* lb = new CFoodListBox(m_view);
    Place(lb, id, r, true);
    return lb;
  }

 private:
  void Place(QWidget* w, int id, const SRect& r, bool visible) {
    w->setGeometry(ToQRect(r));
    w->setVisible(visible);
    m_controls.emplace_back(id, w);
  }

  QWidget* m_view;
  const SViewLayout& m_l;
  std::vector<std::pair<int, QWidget*>>& m_controls;
};

}  // namespace

// Made in tab order.
CViewControls::CViewControls(QWidget* view, const SViewLayout& l) : m_view(view) {
  CMaker make(view, l, m_controls);
  m_mealChooser = make.Combo(IDC_MEAL_CHOOSER, l.mealChooser);
  m_groupChooser = make.Combo(IDC_GROUP_CHOOSER, l.groupChooser);
  m_mealList = make.List(IDC_MEAL_LIST, l.mealList);
  m_foodList = make.List(IDC_FOOD_LIST, l.foodList);
  m_delete = make.Button(IDC_DELETE, Text(IDS_DELETE_BUTTON), l.deleteButton, true);
  m_search = make.Button(IDC_SEARCH, Text(IDS_SEARCH_BUTTON), l.searchButton, false);
  m_searchText = make.Edit(IDC_SEARCH_TEXT, l.searchField, false);
  m_eat = make.Button(IDC_EAT, Text(IDS_EAT_BUTTON), l.eatButton, true);
  m_amount = make.Edit(IDC_AMOUNT, l.amountField, true);
  m_amountOk = make.Button(IDC_AMOUNT_OK, Text(IDS_AMOUNT_OK_BUTTON), l.amountOk, true);

  const bool small = l.smallScreen, large = l.largeScreen, mono = l.monochrome;
  m_fatWarning =
      make.Picture(IDC_FAT_INDICATOR, QString(), mono ? IDB_FAT_WARNING_MONO : IDB_FAT_WARNING,
                   l.fatPlace.left, l.fatPlace.top, false);
  m_fatOk = make.Picture(IDC_FAT_INDICATOR, QString(), mono ? IDB_FAT_OK_MONO : IDB_FAT_OK,
                         l.fatPlace.left, l.fatPlace.top, false);
  m_itemAnalysis = make.Picture(IDC_ITEM_ANALYSIS, QString(), IDB_ITEM_ANALYSIS,
                                l.caloricAnalysisLeft, l.caloricAnalysisTop, false);
  m_globalSearch = make.Picture(IDC_GLOBAL_SEARCH, Text(IDS_GLOBAL_SEARCH_BUTTON),
                                IDB_GLOBAL_SEARCH, l.normalOrderLeft, l.normalOrderTop, false);
  m_localSearch = make.Picture(IDC_LOCAL_SEARCH, Text(IDS_LOCAL_SEARCH_BUTTON), IDB_LOCAL_SEARCH,
                               l.reverseOrderLeft, l.reverseOrderTop, false);
  m_normalOrder = make.Picture(IDC_NORMAL_ORDER, Text(IDS_NORMAL_ORDER_BUTTON),
                               small ? IDB_NORMAL_ACTIVE_SMALL : IDB_NORMAL_ACTIVE,
                               l.normalOrderLeft, l.normalOrderTop, true);
  m_reverseOrder = make.Picture(IDC_REVERSE_ORDER, Text(IDS_REVERSE_ORDER_BUTTON),
                                small ? IDB_REVERSE_SMALL : IDB_REVERSE, l.reverseOrderLeft,
                                l.reverseOrderTop, true);
  m_sortAscending =
      make.Picture(IDC_SORT_ASCENDING, QString(), large ? IDB_SORT_UP_LARGE : IDB_SORT_UP,
                   l.sortAscendingLeft, l.sortAscendingTop, true);
  m_sortDescending =
      make.Picture(IDC_SORT_DESCENDING, QString(), large ? IDB_SORT_DOWN_LARGE : IDB_SORT_DOWN,
                   l.sortDescendingLeft, l.sortDescendingTop, true);
}

QWidget* CViewControls::Control(int id) const {
  if (id == IDC_FAT_INDICATOR && m_fatOk->isVisibleTo(m_view)) return m_fatOk;
  for (const auto& [cid, w] : m_controls) {
    if (cid == id) return w;
  }
  return nullptr;
}

void CViewControls::ShowFatIndicator(bool warn) {
  m_fatWarning->setVisible(warn);
  m_fatOk->setVisible(!warn);
  m_itemAnalysis->show();
}

void CViewControls::HideFatIndicator() {
  m_fatWarning->hide();
  m_fatOk->hide();
  m_itemAnalysis->hide();
}

SFoodChooserParts FoodChooserParts(const CViewControls& c, const SViewLayout& l, QWidget* owner) {
  SFoodChooserParts food;
  food.owner = owner;
  food.list = c.FoodList();
  food.groupChooser = c.GroupChooser();
  food.searchField = c.SearchField();
  food.searchButton = c.SearchButton();
  food.globalSearch = c.GlobalSearchButton();
  food.localSearch = c.LocalSearchButton();
  food.normalOrder = c.NormalOrderButton();
  food.reverseOrder = c.ReverseOrderButton();
  food.sortAscending = c.SortAscendingButton();
  food.sortDescending = c.SortDescendingButton();
  food.smallScreen = l.smallScreen;
  food.largeScreen = l.largeScreen;
  return food;
}
