/*
 * Creates the child widgets of a planner view, puts them at the places of a computed layout and
 * finds them by id. The constructor makes each widget through CMaker, which also enters it with
 * its id in m_controls, and then names, places and chains them for the Tab key. Naming and placing
 * go through the member pointers, so they can run only when the last widget is made. Later changes
 * to captions, tooltips and focus colours walk m_controls instead and pick the widgets by their
 * class. Some widgets share a place, and which of them is seen depends on visibility alone.
 */
#include "planner/ui/view_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "base/mnemonics.h"
#include "base/ui/readable_color.h"
#include "base/ui/string_text.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/picture_button.h"
#include "res/control_ids.h"
#include "res/string_ids.h"

namespace {

// QRect takes a width and a height here, not the right and bottom edges.
QRect ToQRect(const SRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// Makes the controls one kind at a time, each listed as it is made; Place() puts them.
class CMaker {
 public:
  // Keeps a reference to the caller's list, so it must not outlive it; it lives only within the
  // CViewControls constructor.
  CMaker(QWidget* view, std::vector<std::pair<int, QWidget*>>& controls)
      : m_view(view), m_controls(controls) {}

  QComboBox* Combo(int id) {
    auto* c = new QComboBox(m_view);
    // A classic drop-down list below the chooser, as tall as the layout and the screen let
    // it be, with a scroll bar: never a list over the chooser whose hidden entries only
    // come by hovering.
    c->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    return Add(id, c, true);
  }
  QPushButton* Button(int id, const QString& caption, bool visible) {
    auto* b = new QPushButton(caption, m_view);
    // An auto-default button in a dialog answers the Enter key pressed in another control.
    // Switched off, Enter does not press it from elsewhere.
    b->setAutoDefault(false);
    return Add(id, b, visible);
  }
  QLineEdit* Edit(int id, bool visible) { return Add(id, new QLineEdit(m_view), visible); }
  // The id goes to the button itself as well as into the list, and the two must agree.
  CPictureButton* Picture(int id, const QString& caption, int pic, bool visible) {
    return Add(id, new CPictureButton(id, caption, pic, m_view), visible);
  }
  CFoodListBox* List(int id) { return Add(id, new CFoodListBox(m_view), true); }

 private:
  template <typename T>
  T* Add(int id, T* w, bool visible) {
    // Set in both cases on purpose: a child hidden explicitly stays hidden when its parent is
    // shown, and one added to a parent already on screen appears only when it is shown.
    w->setVisible(visible);
    // The order of entry matters where two widgets share an id, since Control() returns the first.
    m_controls.emplace_back(id, w);
    return w;
  }

  QWidget* m_view;
  std::vector<std::pair<int, QWidget*>>& m_controls;
};

// Splits one rectangle in two: the top h15 pixels are the closed chooser, the rest is room for the
// list.
void PlaceCombo(QComboBox* c, const SRect& r, const SViewLayout& l) {
  // The rectangle's bottom includes the dropped list.
  const SRect closed = {r.left, r.top, r.right, r.top + l.h15};
  c->setGeometry(ToQRect(closed));
  // Room for every entry, the recent and favourite foods after the groups included.
  c->setMaxVisibleItems(std::max({1, (r.bottom - closed.bottom) / std::max(1, l.lh), c->count()}));
}

// Only moves the button, whose size is its own affair, and hands it the right edge of the layout
// as its limit.
void PlacePicture(CPictureButton* b, int left, int top, const SViewLayout& l) {
  b->move(left, top);
  b->SetRightLimit(l.r.right);
}

}  // namespace

// Made in tab order.
CViewControls::CViewControls(QWidget* view, const SViewLayout& l) : m_view(view) {
  CMaker make(view, m_controls);
  m_mealChooser = make.Combo(IDC_MEAL_CHOOSER);
  m_groupChooser = make.Combo(IDC_GROUP_CHOOSER);
  m_mealList = make.List(IDC_MEAL_LIST);
  m_foodList = make.List(IDC_FOOD_LIST);
  m_delete = make.Button(IDC_DELETE, Text(IDS_DELETE_BUTTON), true);
  m_search = make.Button(IDC_SEARCH, Text(IDS_SEARCH_BUTTON), false);
  m_searchText = make.Edit(IDC_SEARCH_TEXT, true);
  m_eat = make.Button(IDC_EAT, Text(IDS_EAT_BUTTON), true);
  m_amount = make.Edit(IDC_AMOUNT, true);
  m_amountOk = make.Button(IDC_AMOUNT_OK, Text(IDS_AMOUNT_OK_BUTTON), true);

  // These flags choose the pictures once, here. Place() with another layout moves the buttons but
  // does not choose again.
  const bool small = l.smallScreen, large = l.largeScreen, mono = l.monochrome;
  // Must be made before m_fatOk: both have the same id, and Control() falls back on the one
  // entered first.
  m_fatWarning = make.Picture(IDC_FAT_INDICATOR, QString(),
                              mono ? IDB_FAT_WARNING_MONO : IDB_FAT_WARNING, false);
  m_fatOk = make.Picture(IDC_FAT_INDICATOR, QString(), mono ? IDB_FAT_OK_MONO : IDB_FAT_OK, false);
  m_itemAnalysis = make.Picture(IDC_ITEM_ANALYSIS, QString(), IDB_ITEM_ANALYSIS, false);
  // The two search pictures start hidden because they lie on the same places as the two order
  // pictures, which start visible.
  m_globalSearch =
      make.Picture(IDC_GLOBAL_SEARCH, Text(IDS_GLOBAL_SEARCH_BUTTON), IDB_GLOBAL_SEARCH, false);
  m_localSearch =
      make.Picture(IDC_LOCAL_SEARCH, Text(IDS_LOCAL_SEARCH_BUTTON), IDB_LOCAL_SEARCH, false);
  m_normalOrder = make.Picture(IDC_NORMAL_ORDER, Text(IDS_NORMAL_ORDER_BUTTON),
                               small ? IDB_NORMAL_ACTIVE_SMALL : IDB_NORMAL_ACTIVE, true);
  m_reverseOrder = make.Picture(IDC_REVERSE_ORDER, Text(IDS_REVERSE_ORDER_BUTTON),
                                small ? IDB_REVERSE_SMALL : IDB_REVERSE, true);
  m_sortAscending =
      make.Picture(IDC_SORT_ASCENDING, QString(), large ? IDB_SORT_UP_LARGE : IDB_SORT_UP, true);
  m_sortDescending = make.Picture(IDC_SORT_DESCENDING, QString(),
                                  large ? IDB_SORT_DOWN_LARGE : IDB_SORT_DOWN, true);
  // Reaches through nearly all the member pointers, so every widget must exist by now.
  Name();
  Place(l);
  // Tab goes as one reads the layout: column by column from the left, each from the top,
  // side by side pictures from the left; the meal side first, then the food side.
  QWidget* const order[] = {m_mealChooser,  m_mealList,      m_delete,        m_amount,
                            m_amountOk,     m_groupChooser,  m_searchText,    m_foodList,
                            m_normalOrder,  m_globalSearch,  m_reverseOrder,  m_localSearch,
                            m_search,       m_eat,           m_fatWarning,    m_fatOk,
                            m_itemAnalysis, m_sortAscending, m_sortDescending};
  // Each call puts one widget right after the one before it, so the pairs must run from front to
  // back: 19 widgets make 18 calls. Hidden widgets can stand in the chain, as Tab passes over
  // them.
  for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// Covers what has no caption of its own or only a picture with a short one. The push buttons are
// left out, as Qt takes a button's caption for its name.
void CViewControls::Name() {
  const std::pair<QWidget*, int> names[] = {{m_mealChooser, IDS_NAME_MEAL_CHOOSER},
                                            {m_groupChooser, IDS_NAME_GROUP_CHOOSER},
                                            {m_mealList, IDS_NAME_MEAL_LIST},
                                            {m_foodList, IDS_NAME_FOOD_LIST},
                                            {m_amount, IDS_NAME_AMOUNT},
                                            {m_searchText, IDS_NAME_SEARCH_TEXT},
                                            {m_itemAnalysis, IDS_NAME_ITEM_ANALYSIS},
                                            {m_globalSearch, IDS_NAME_GLOBAL_SEARCH},
                                            {m_localSearch, IDS_NAME_LOCAL_SEARCH},
                                            {m_normalOrder, IDS_NAME_NORMAL_ORDER},
                                            {m_reverseOrder, IDS_NAME_REVERSE_ORDER},
                                            {m_sortAscending, IDS_NAME_SORT_ASCENDING},
                                            {m_sortDescending, IDS_NAME_SORT_DESCENDING}};
  for (const auto& [w, id] : names) w->setAccessibleName(Text(id));
  // Has to come last: it also copies the names set above into the tooltips. The level 30 stands
  // until the function is called with another.
  NameFatIndicator(30);
}

void CViewControls::KeepMnemonicsClearOf(const std::string& letters) {
  std::vector<QAbstractButton*> buttons;
  std::vector<std::string> captions;
  for (const auto& [id, w] : m_controls) {
    // Buttons without a caption, such as the sort pictures, have no letter to move and are
    // skipped.
    if (auto* b = qobject_cast<QAbstractButton*>(w); b != nullptr && !b->text().isEmpty()) {
      buttons.push_back(b);
      captions.push_back(b->text().toStdString());
    }
  }
  // The result is matched to the buttons by index below, so it must hold one caption for each one
  // given, in the same order.
  captions = ClearMnemonics(std::move(captions), letters);
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->setText(QString::fromStdString(captions[i]));
}

// Can be called again at any time with a new level; the names are built anew from the texts, not
// from the earlier names.
void CViewControls::NameFatIndicator(int level) {
  m_fatWarning->setAccessibleName(Text(IDS_NAME_FAT_WARNING).arg(level));
  m_fatOk->setAccessibleName(Text(IDS_NAME_FAT_OK).arg(level));
  // A picture tells nothing to one who does not know it: each shows its name on hovering.
  for (const auto& [id, w] : m_controls) {
    if (qobject_cast<CPictureButton*>(w) != nullptr) w->setToolTip(w->accessibleName());
  }
}

// One colour is worked out and given to the hidden picture buttons too, so one that appears later
// already fits the background.
void CViewControls::SetBackground(const QColor& screen) {
  const QColor frame = ReadableOn(Qt::black, {screen});
  for (const auto& [id, w] : m_controls) {
    if (auto* b = qobject_cast<CPictureButton*>(w)) b->SetFocusColor(frame);
  }
}

// Places hidden widgets as well, so showing one later needs no new layout.
void CViewControls::Place(const SViewLayout& l) {
  PlaceCombo(m_mealChooser, l.mealChooser, l);
  PlaceCombo(m_groupChooser, l.groupChooser, l);
  m_mealList->setGeometry(ToQRect(l.mealList));
  m_foodList->setGeometry(ToQRect(l.foodList));
  m_delete->setGeometry(ToQRect(l.deleteButton));
  m_search->setGeometry(ToQRect(l.searchButton));
  m_searchText->setGeometry(ToQRect(l.searchField));
  m_eat->setGeometry(ToQRect(l.eatButton));
  m_amount->setGeometry(ToQRect(l.amountField));
  m_amountOk->setGeometry(ToQRect(l.amountOk));
  // Both fat buttons get the same spot, which works because ShowFatIndicator() shows one and hides
  // the other.
  PlacePicture(m_fatWarning, l.fatPlace.left, l.fatPlace.top, l);
  PlacePicture(m_fatOk, l.fatPlace.left, l.fatPlace.top, l);
  PlacePicture(m_itemAnalysis, l.caloricAnalysisLeft, l.caloricAnalysisTop, l);
  // Global search lies on normal order and local search on reverse order. Whoever shows one pair
  // must hide the other, or they cover each other.
  PlacePicture(m_globalSearch, l.normalOrderLeft, l.normalOrderTop, l);
  PlacePicture(m_localSearch, l.reverseOrderLeft, l.reverseOrderTop, l);
  PlacePicture(m_normalOrder, l.normalOrderLeft, l.normalOrderTop, l);
  PlacePicture(m_reverseOrder, l.reverseOrderLeft, l.reverseOrderTop, l);
  PlacePicture(m_sortAscending, l.sortAscendingLeft, l.sortAscendingTop, l);
  PlacePicture(m_sortDescending, l.sortDescendingLeft, l.sortDescendingTop, l);
}

QWidget* CViewControls::Control(int id) const {
  // isVisibleTo() asks whether the button would show if the view did, so the answer is right even
  // while the window itself is hidden. After ShowFatIndicator(false) this gives m_fatOk.
  if (id == IDC_FAT_INDICATOR && m_fatOk->isVisibleTo(m_view)) return m_fatOk;
  for (const auto& [cid, w] : m_controls) {
    if (cid == id) return w;
  }
  // An id that no control has gives null, so callers must check.
  return nullptr;
}

// The item analysis button appears with either of the two, whatever warn says.
void CViewControls::ShowFatIndicator(bool warn) {
  m_fatWarning->setVisible(warn);
  m_fatOk->setVisible(!warn);
  m_itemAnalysis->show();
}

// Afterwards Control(IDC_FAT_INDICATOR) still gives the warning button, so a result from there
// does not mean that one is shown.
void CViewControls::HideFatIndicator() {
  m_fatWarning->hide();
  m_fatOk->hide();
  m_itemAnalysis->hide();
}

// Copies pointers only: the widgets stay children of the view, and what uses these parts must not
// outlive them.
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
  // The same flags chose the order and sort pictures in the constructor, so l should be the layout
  // the controls were made with.
  food.smallScreen = l.smallScreen;
  food.largeScreen = l.largeScreen;
  return food;
}
