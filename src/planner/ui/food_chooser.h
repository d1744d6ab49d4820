#pragma once
#include <QObject>
#include <cstdint>
#include <optional>

#include "planner/food_list.h"

class CVekView;

// The food list side of a planner view: filling from a group (in either order), the
// global and local searches, the personal food list, sorting by a nutrient and the
// sort value of the selected food. The list box shows the texts of m_list's items.
class CFoodChooser : public QObject {
  Q_OBJECT
 public:
  explicit CFoodChooser(CVekView* view);

  const CFoodList& List() const { return m_list; }
  // The food of the selected item, absent when nothing is selected.
  std::optional<uint16_t> SelectedFood() const;

  void FillFromGroup();
  void SetGroupOrder(bool reverse);
  void GlobalSearch();
  void LocalSearch();
  void FillPersonal();
  // The sort pop-up of button 114 (ascending) or 115; then sorts by the nutrient chosen.
  void SortMenu(bool ascending);
  void Sort(int nutrient);

  bool OnCommand(int id);

 private:
  // Puts m_list's texts into the list box and selects the first item when asked.
  void ShowList(bool selectFirst);
  void ShowSortPictures();
  void ShowSortValue();
  void FocusSearchField();

  CVekView* m_view;
  CFoodList m_list;
};
