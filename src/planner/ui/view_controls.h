#pragma once
#include <string>
#include <utility>
#include <vector>

#include "planner/view_layout.h"

class CFoodListBox;
class CPictureButton;
class QColor;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
struct SFoodChooserParts;

// The child controls of a planner view, created on the view at the places of its layout,
// in tab order. The view owns them (they are its children).
class CViewControls {
 public:
  CViewControls(QWidget* view, const SViewLayout& layout);

  // Puts every control at its place in the layout (again after a resize).
  void Place(const SViewLayout& layout);

  // By id; the fat OK and fat warning buttons share IDC_FAT_INDICATOR: it gives the one
  // shown, else the fat warning button.
  QWidget* Control(int id) const;
  // Every control with its id, in creation order.
  const std::vector<std::pair<int, QWidget*>>& All() const { return m_controls; }

  // Moves the buttons' mnemonics off `letters` (the menu titles'), so Alt and a title's
  // letter always opens its menu.
  void KeepMnemonicsClearOf(const std::string& letters);

  // The fat indicators' names and tooltips with the warning level.
  void NameFatIndicator(int level);

  // The picture buttons' focus frames in a colour that reads on the view's background.
  void SetBackground(const QColor& screen);

  // The fat OK or the fat warning button, and the item analysis button.
  void ShowFatIndicator(bool warn);
  // Hides both fat buttons and the item analysis button.
  void HideFatIndicator();

  QComboBox* MealChooser() const { return m_mealChooser; }
  QComboBox* GroupChooser() const { return m_groupChooser; }
  CFoodListBox* MealList() const { return m_mealList; }
  CFoodListBox* FoodList() const { return m_foodList; }
  QPushButton* DeleteButton() const { return m_delete; }
  QPushButton* SearchButton() const { return m_search; }
  QLineEdit* SearchField() const { return m_searchText; }
  QPushButton* EatButton() const { return m_eat; }
  QLineEdit* AmountField() const { return m_amount; }
  QPushButton* AmountOkButton() const { return m_amountOk; }
  CPictureButton* FatWarningButton() const { return m_fatWarning; }
  CPictureButton* FatOkButton() const { return m_fatOk; }
  CPictureButton* ItemAnalysisButton() const { return m_itemAnalysis; }
  CPictureButton* GlobalSearchButton() const { return m_globalSearch; }
  CPictureButton* LocalSearchButton() const { return m_localSearch; }
  CPictureButton* NormalOrderButton() const { return m_normalOrder; }
  CPictureButton* ReverseOrderButton() const { return m_reverseOrder; }
  CPictureButton* SortAscendingButton() const { return m_sortAscending; }
  CPictureButton* SortDescendingButton() const { return m_sortDescending; }

 private:
  // Accessible names, and the picture buttons' tooltips.
  void Name();

  QWidget* m_view;
  std::vector<std::pair<int, QWidget*>> m_controls;
  QComboBox* m_mealChooser = nullptr;
  QComboBox* m_groupChooser = nullptr;
  CFoodListBox* m_mealList = nullptr;
  CFoodListBox* m_foodList = nullptr;
  QPushButton* m_delete = nullptr;
  QPushButton* m_search = nullptr;
  QLineEdit* m_searchText = nullptr;
  QPushButton* m_eat = nullptr;
  QLineEdit* m_amount = nullptr;
  QPushButton* m_amountOk = nullptr;
  CPictureButton* m_fatWarning = nullptr;
  CPictureButton* m_fatOk = nullptr;
  CPictureButton* m_itemAnalysis = nullptr;
  CPictureButton* m_globalSearch = nullptr;
  CPictureButton* m_localSearch = nullptr;
  CPictureButton* m_normalOrder = nullptr;
  CPictureButton* m_reverseOrder = nullptr;
  CPictureButton* m_sortAscending = nullptr;
  CPictureButton* m_sortDescending = nullptr;
};

// The controls of the food list side, for a food chooser whose messages `owner` owns.
SFoodChooserParts FoodChooserParts(const CViewControls& c, const SViewLayout& l, QWidget* owner);
