#pragma once
#include <QDialog>
#include <functional>
#include <set>
#include <vector>

#include "day/food_entry.h"
#include "suggest/food_suggestion.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class CPersonalFoods;

// What the dialog works from: the day's total, the preferred ranges, the user's favourites and
// how many personal foods there are; eat adds the chosen entries to the day as one step.
struct SSuggestContext {
  CNutrients dayTotal;
  CNutrients low;
  CNutrients high;
  std::vector<uint16_t> favorites;
  uint16_t personalCount = 0;
  std::vector<SSuggestEntry> entries;  // the day's, for naming an excess
  int32_t energyTarget = 0;            // a loss goal's energy, never passed (0: none)
  std::function<void(const std::vector<CFood>&)> eat;
};

// Tools > Suggest Foods: the foods and amounts that close the day's gaps, what they change in
// the ten totals, and "I Eat" to add them.
class CSuggestFoodsDlg : public QDialog {
  Q_OBJECT
 public:
  // Foods' values and names come from personal.
  CSuggestFoodsDlg(CPersonalFoods& personal, SSuggestContext context, QWidget* parent = nullptr);

  const SSuggestion& Suggestion() const { return m_suggestion; }
  const std::vector<SSuggestFood>& Foods() const { return m_foods; }
  QTableWidget* SuggestionTable() const { return m_table; }
  QTableWidget* ChangeTable() const { return m_changes; }
  QLabel* Verdict() const { return m_verdict; }
  // The excesses, the ranges aimed at and why a gap stays open, in words.
  QLabel* Advice() const { return m_advice; }

  void SetPreferFavorites(bool on);
  void SetGroupIncluded(int group, bool on);
  // Excludes the food of suggestion row `row` and suggests again.
  void ExcludeRow(int row);
  void Eat();
  void Suggest();

 private:
  void BuildFoods();
  void Show();

  CPersonalFoods& m_personal;
  SSuggestContext m_context;
  std::set<uint16_t> m_excluded;
  std::vector<SSuggestFood> m_foods;
  SSuggestion m_suggestion;
  QCheckBox* m_preferFavorites = nullptr;
  QCheckBox* m_usePersonal = nullptr;
  QListWidget* m_groups = nullptr;
  QTableWidget* m_table = nullptr;
  QTableWidget* m_changes = nullptr;
  QLabel* m_verdict = nullptr;
  QLabel* m_advice = nullptr;
  SSuggestRequest m_request;
  QPushButton* m_eat = nullptr;
};
