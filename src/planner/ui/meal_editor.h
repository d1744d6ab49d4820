#pragma once
#include <QObject>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "food/nutrients.h"
#include "planner/day_change.h"
#include "planner/day_history.h"

class CAnalysisPanel;
class CFoodListBox;
class CMealClipboard;
class CNutrientAnalysis;
class CPersonalFoods;
class CProfile;
class CVekDoc;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
struct SViewState;

// What the meal editor works on: the day, its running analysis and panel, and the view's
// controls of the editing side.
struct SMealEditorParts {
  QWidget* owner = nullptr;  // of its messages and pop-up menus; quick input positions
  CVekDoc* doc = nullptr;
  CNutrientAnalysis* analysis = nullptr;
  CAnalysisPanel* panel = nullptr;
  QComboBox* mealChooser = nullptr;
  CFoodListBox* mealList = nullptr;
  QLineEdit* amountField = nullptr;
  QPushButton* eatButton = nullptr;
  QPushButton* deleteButton = nullptr;
  QPushButton* amountOkButton = nullptr;
  // The food chosen to be eaten, absent when none is.
  std::function<std::optional<uint16_t>()> selectedFood;
  // The grams the food list offers its selected food by (a recent food's last amount), 0 for
  // one serving.
  std::function<uint16_t()> selectedGrams;
};

// The editing side of a planner view: showing a meal, adding, selecting, changing and
// deleting entries, the quick input menus, the meal clipboard and finding the food
// lowest or highest in a nutrient. Every change to the day goes through Perform().
class CMealEditor : public QObject {
  Q_OBJECT
 public:
  // The most an amount typed in any unit may come to, as before amounts had units.
  static constexpr uint32_t kMaxTypedGrams = 10000;
  // Entries are of the built-in foods and those of personal; the quick input modes are kept
  // in state, shared by every day window, and in profile; cut and copied meals go to
  // clipboard.
  CMealEditor(const SMealEditorParts& parts, CProfile& profile, CPersonalFoods& personal,
              SViewState& state, CMealClipboard& clipboard, QObject* parent);

  // The meal chooser's six meals, the first chosen.
  void FillMealChooser();
  int CurrentMeal() const { return m_currentMeal; }
  int FindMeal() const { return m_findMeal; }
  // The servings text of the selected entry of the current meal; absent when none is.
  std::optional<QString> ShownServings() const;

  void ShowMeal();
  // Meal m chosen in the meal chooser and shown.
  void ChooseMeal(int meal);
  // The food chosen, one serving of it.
  void AddFood();
  // The food chosen with the amount typed into the amount field (one serving when none was
  // typed); false when nothing was added.
  bool AddSelectedFood(bool typedAmount);
  void SelectEntry();
  void ApplyAmount();
  void DeleteEntry();
  void QuickAmount(int command);
  void CopyMeal();
  void CutMeal();
  void ClearMeal();
  void PasteMeal();
  // Entries into the current meal after the selected entry (at its top without one), as one
  // step of the history: the meal clipboard's, or the suggested foods that "I Eat" adds.
  void InsertEntries(const std::vector<CFood>& entries);
  // The find menus of ID_FIND_LOWEST (lowest) and ID_FIND_HIGHEST (highest); then finds by the
  // nutrient chosen.
  void FindMenu(int mode);
  void Find(int nutrient);

  // A mouse button went down on the view's own area (pos in view coordinates).
  void LeftButtonDown(QPoint pos);
  void RightButtonDown(QPoint pos);

  // Undo (ID_EDIT_UNDO) and redo step back and forth through the changes of this day.
  void Undo();
  void Redo();
  const CDayHistory& History() const { return m_history; }

  // The quick input of the left mouse button (ID_QINPUT_LEFT_BUTTON) on or off, and the
  // right button's mode (ID_QINPUT_GRAMS + mode: 0 grams, 1 ounces, 2 servings); both kept
  // in the profile.
  void ToggleLeftQuickInput();
  void SetRightQuickInputMode(int mode);

 protected:
  // Return and Delete on the meal list, Return in the amount field.
  bool eventFilter(QObject* watched, QEvent* e) override;

 signals:
  // An entry's values are shown in the food item column, or none is shown any more.
  void EntryShown(const CNutrients& values);
  void EntryCleared();
  // The caloric value of the entry shown (-1: none).
  void CaloricValueChanged(int32_t value);
  // Grams of a food were eaten: added from the food list, or an entry changed to them.
  void FoodAdded(uint16_t food, uint16_t grams);

 private:
  // The grams the amount field's text gives for food; nothing after the message for a
  // text that is no amount of it.
  std::optional<uint16_t> TypedGrams(uint16_t food);
  // Sets the selected entry's grams.
  void ApplyGrams(uint16_t grams);
  // Marks the day modified and applies the change to it and to the totals; false when
  // the change did not fit (nothing changed).
  bool Perform(CDayChange change);
  // Blanks the food item column and the amount field and hides the fat indicator.
  void ClearItemDisplay();
  void PaintTotals();
  void QuickInputMenu(QPoint pos, int mode);
  // True when the meal list holds the entries of meal m as they are.
  bool Listed(int m) const;
  QStringList ItemTexts(const std::vector<CFood>& entries) const;
  // Shows what an undone or redone change left: its meal, its entry when there is one.
  void ShowReplayed(const CDayChange* change, bool applied);
  // The day was read again from its file: its totals and meal shown anew, no history.
  void ShowReloadedDay();

  SMealEditorParts m_parts;
  CProfile& m_profile;
  CPersonalFoods& m_personal;
  SViewState& m_state;
  CMealClipboard& m_clipboard;
  int m_currentMeal = 0;
  int m_findMode = 0;
  int m_findMeal = -1;
  int m_listedMeal = -1;
  CDayHistory m_history;
};
