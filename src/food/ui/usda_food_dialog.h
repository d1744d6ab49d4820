#pragma once
#include <QDialog>
#include <vector>

class CPersonalFoodEvents;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct SUsdaFood;

// "Add Food from USDA Table": searches the survey's foods as the user types, shows the
// ten values of one serving of the chosen portion and adds the food with that serving to
// the personal food file.
class CUsdaFoodDialog : public QDialog {
  Q_OBJECT
 public:
  // The food is added to the file of events' database, which then tells the day windows.
  CUsdaFoodDialog(CPersonalFoodEvents& events, QWidget* owner);

  // The survey food chosen, nullptr when none.
  const SUsdaFood* Chosen() const;
  // What a search shows at most; a longer query narrows it.
  static constexpr int kMaxShown = 500;

  QLineEdit* SearchField() const { return m_search; }
  QListWidget* Results() const { return m_results; }
  QComboBox* Portions() const { return m_portions; }
  QLineEdit* NameField() const { return m_name; }
  QPushButton* AddButton() const { return m_add; }
  QLabel* Values() const { return m_values; }

  // Adds the chosen food; false when nothing was added.
  bool AddChosen();

 private:
  void Search();
  void ShowChosen();
  void ShowValues();

  CPersonalFoodEvents& m_events;
  QLineEdit* m_search;
  QLabel* m_found;
  QListWidget* m_results;
  QComboBox* m_portions;
  QLabel* m_values;
  QLineEdit* m_name;
  QPushButton* m_add;
  std::vector<size_t> m_shown;  // positions in the table of the listed foods
};
