#pragma once
#include <QObject>
#include <QPoint>

#include "planner/day_change.h"
#include "planner/day_history.h"

class CVekView;
struct SCommandState;

// The editing side of a planner view: showing a meal, adding, selecting, changing and
// deleting entries, the quick input menus, the meal clipboard and finding the food
// lowest or highest in a nutrient. Every change to the day goes through Perform().
class CMealEditor : public QObject {
  Q_OBJECT
 public:
  explicit CMealEditor(CVekView* view);

  void ShowMeal();
  void AddFood();
  void SelectEntry();
  void ApplyAmount();
  void DeleteEntry();
  void QuickAmount(int command);
  void CopyMeal();
  void CutMeal();
  void ClearMeal();
  void PasteMeal();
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

  bool OnCommand(int id);
  bool OnUpdateCommand(int id, SCommandState* state);

 private:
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

  CVekView* m_view;
  int m_listedMeal = -1;
  CDayHistory m_history;
};
