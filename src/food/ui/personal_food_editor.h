#pragma once
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "food/personal_food_file.h"

class CPersonalFoodEvents;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Edit Personal Foods": lists the foods of the personal food file and adds, changes and
// deletes them. Every change is written at once, to the file as it is then (another program
// may have added to it meanwhile), under the lock every writer of it takes.
class CPersonalFoodEditor : public QDialog {
  Q_OBJECT
 public:
  // Edits the file of events' database, which then tells the day windows.
  CPersonalFoodEditor(CPersonalFoodEvents& events, QWidget* owner);

  QListWidget* List() const { return m_list; }
  QLineEdit* NameField() const { return m_name; }
  QLineEdit* ServingField() const { return m_serving; }
  // Serving grams, then energy to calcium.
  QLineEdit* ValueField(int i) const { return m_values[static_cast<size_t>(i)]; }
  QPushButton* SaveButton() const { return m_save; }
  QPushButton* DeleteButton() const { return m_delete; }

  // Empties the form for a new food.
  void NewFood();
  // Adds the form's food, or changes the selected one; false with a message when a field
  // is not valid or the file cannot be written.
  bool SaveFood();
  // Deletes the selected food after asking.
  bool DeleteFood();

 private:
  // A change of the file as it is now: it returns whether it was made, the line to select
  // after it and the problem when it was not.
  using Change = std::function<bool(CPersonalFoodFile& now, std::optional<size_t> line,
                                    std::optional<size_t>* select, SPersonalFoodProblem* problem)>;
  // Makes a change of the food at line (none: a new food) to the file as it is now, under
  // its lock: a food another program changed or removed meanwhile is not changed, and a file
  // that changed is said to have; the list then shows the file as it is.
  bool Apply(std::optional<size_t> line, const Change& change);
  void Reload(std::optional<size_t> select);
  // Lists m_file's foods, selecting the one of line select.
  void ShowFile(std::optional<size_t> select);
  void ShowSelected();
  // The line of the selected food.
  std::optional<size_t> SelectedLine() const;

  CPersonalFoodEvents& m_events;
  CPersonalFoodFile m_file;
  std::vector<size_t> m_lines;  // file line of each list row
  QListWidget* m_list;
  QLineEdit* m_name;
  QLineEdit* m_serving;
  std::array<QLineEdit*, 10> m_values{};
  QPushButton* m_save;
  QPushButton* m_delete;
};
