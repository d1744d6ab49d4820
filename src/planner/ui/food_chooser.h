#pragma once
#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

#include "food/food_names.h"
#include "planner/food_list.h"

class CFoodHistory;
class CFoodListBox;
class CPersonalFoods;
class CPictureButton;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
struct SViewState;

// The controls the food chooser works with, all of them the view's.
struct SFoodChooserParts {
  QWidget* owner = nullptr;  // of its messages and pop-up menus
  CFoodListBox* list = nullptr;
  QComboBox* groupChooser = nullptr;
  QLineEdit* searchField = nullptr;
  QPushButton* searchButton = nullptr;
  CPictureButton* globalSearch = nullptr;
  CPictureButton* localSearch = nullptr;
  CPictureButton* normalOrder = nullptr;
  CPictureButton* reverseOrder = nullptr;
  CPictureButton* sortAscending = nullptr;
  CPictureButton* sortDescending = nullptr;
  // Adds the selected food to the current meal with the amount typed, one serving when none
  // was; false when nothing was added.
  std::function<bool()> addSelected;
  // The layout's screen size, which picks the pictures' sizes.
  bool smallScreen = false;
  bool largeScreen = false;
};

// The food list side of a planner view: filling from a group (in either order), the
// search mode with its global and local searches, the personal food list, sorting by a
// nutrient and the sort value of the selected food. The list box shows the texts of
// m_list's items.
class CFoodChooser : public QObject {
  Q_OBJECT
 public:
  // Lists the built-in foods and those of personal; the sort and the click state are kept in
  // state, shared by every day window, the recent and favourite foods in history.
  CFoodChooser(const SFoodChooserParts& parts, CPersonalFoods& personal, SViewState& state,
               CFoodHistory& history, QObject* parent);

  const CFoodList& List() const { return m_list; }
  // The food of the selected item, absent when nothing is selected.
  std::optional<uint16_t> SelectedFood() const;
  // The grams the list offers the selected food by (a recent food's last amount), 0: one
  // serving.
  uint16_t SelectedGrams() const;

  // The group chooser's names in the current order, the first chosen.
  void FillGroupChooser();
  void FillFromGroup();
  bool ReverseGroupOrder() const { return m_reverseGroupOrder; }
  void SetGroupOrder(bool reverse);
  // The search field and its buttons in place of the group chooser and its, and back.
  void SearchMode();
  void FoodGroupsMode();
  bool InSearchMode() const { return m_searchMode; }
  void GlobalSearch();
  void LocalSearch();
  void FillPersonal();
  // The personal food file was edited: a personal list is read anew, any other list
  // shows the foods' names as they now are.
  void PersonalFoodsChanged();
  // The sort pop-up of IDC_SORT_ASCENDING or IDC_SORT_DESCENDING; then sorts by the
  // nutrient chosen.
  void SortMenu(bool ascending);
  void Sort(int nutrient);

  // Type-to-find: the search field (always shown) holds typed and the list every food that
  // answers it, best first and selected; Enter adds the selected one, Escape returns to the
  // list of before.
  void StartTypeToFind(const QString& typed);
  void EndTypeToFind();
  bool InTypeToFind() const { return m_typing; }

  // The group chooser's positions: the recent and the favourite foods come first, for daily
  // use.
  static constexpr int kRecentPosition = 0;
  static constexpr int kFavoritePosition = 1;
  // The recipes of the personal food file, and then the 51 groups in the order chosen.
  static constexpr int kRecipesPosition = 2;
  static constexpr int kFirstGroupPosition = 3;
  // Ctrl+D or the list's menu: the selected food marked or unmarked as a favourite.
  void ToggleFavorite();
  // Grams of a food went into a meal (or an entry changed to them): the first of the recent
  // foods now, remembered by those grams.
  void FoodAdded(uint16_t food, uint16_t grams);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  enum class EMode { kGroups, kSearch, kPersonal };
  // The personal foods that are recipes, in the recipe file's order.
  std::vector<uint16_t> RecipeFoods() const;
  // Typing starts: the list of before is noted, to come back on Escape.
  void BeginTyping();
  // The field emptied, and what was typed forgotten.
  void ClearTyped();
  void FindAsTyped();
  // The keys of the search field during type-to-find; true when taken.
  bool SearchFieldKey(int key);

  // Shows the search field and its buttons, or the group chooser and its.
  void ShowModeControls(bool search);
  // Puts m_list's texts into the list box and selects the first item when asked.
  void ShowList(bool selectFirst);
  void ShowSortPictures();
  void ShowSortValue();
  void FocusSearchField();
  // The second column of list item i: its serving and calories (brief: the calories alone),
  // or the value per 100 g the list is sorted by; empty for a deleted food.
  QString ServingColumn(int i, bool brief) const;

  SFoodChooserParts m_parts;
  CPersonalFoods& m_personal;
  SViewState& m_state;
  CFoodHistory& m_history;
  CFoodList m_list;
  bool m_reverseGroupOrder = false;
  bool m_searchMode = false;
  bool m_personalShown = false;
  bool m_typing = false;
  bool m_groupOrderChanged = false;
  // The nutrient (1 to 9) this list is sorted by; 0 while it is in no nutrient's order.
  int m_sortedBy = 0;
  EMode m_modeBefore = EMode::kGroups;
};
