#pragma once
#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "food/personal_food_file.h"

class CPersonalFoodEvents;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Edit Personal Foods": lists the foods of the personal food file and adds, changes and
// deletes them. Every change is written to the file at once.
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
  void Reload(std::optional<size_t> select);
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
