#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "day/food_entry.h"
#include "quality/food_groups.h"
#include "quality/hei.h"
#include "quality/nutrient_report.h"

class CDriTable;
class CFoodProfiles;
class QComboBox;
class QLabel;
class QTableView;
class QTableWidget;
class QTabWidget;

// Every nutrient of a report, one row each under a row per group: name, amount, unit,
// % of target, a bar that shows the target and the upper limit (in words for a screen
// reader), the known-for note and the top foods.
class CNutrientsModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum EColumn { kName, kAmount, kUnit, kPercent, kBar, kKnown, kTop, kColumnCount };
  // The role that holds a bar's numbers for its painter: amount, target, most (or NaN).
  static constexpr int kBarRole = Qt::UserRole + 1;

  explicit CNutrientsModel(std::function<QString(uint16_t food)> foodName,
                           QObject* parent = nullptr);

  // Shows a report; rows stay where they are, so a change is a change of data only.
  void SetReport(const SNutrientReport& report);
  const SNutrientReport& Report() const { return m_report; }
  // The nutrient of a row; nothing for a group's row.
  std::optional<CNutrientId> IdOfRow(int row) const;
  int RowOf(CNutrientId id) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

  QString CellText(int row, int column) const;

 private:
  struct SRow {
    bool group = false;
    ENutrientGroup groupId{};
    CNutrientId id;
  };
  std::vector<SRow> m_rows;
  std::vector<int> m_rowOfId;
  SNutrientReport m_report;
  std::function<QString(uint16_t)> m_foodName;
};

// Paints the bar of a nutrient: the amount against its target, with a mark at the target
// and one at the upper limit.
class CNutrientBarDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

// What the window can show: a name and the entries, asked again whenever it refreshes.
struct SNutrientsScope {
  QString name;
  std::function<std::vector<CFood>()> entries;
};

// View > Nutrients: every nutrient of the day, a meal, an entry or a range of days, and
// how good the diet is (the Healthy Eating Index, the food groups against the pattern for
// the person's energy target, the Guidelines' limits). It follows what it shows: whoever
// changes the entries calls Refresh.
class CNutrientsWindow : public QWidget {
  Q_OBJECT
 public:
  struct SParts {
    const CFoodProfiles* profiles = nullptr;
    const CDriTable* dri = nullptr;
    const CFoodPattern* pattern = nullptr;
    std::function<QString(uint16_t food)> foodName;
  };
  CNutrientsWindow(SParts parts, SNutrientPerson person, QWidget* parent = nullptr);

  // The choices of the Show list; `current` is chosen.
  void SetScopes(std::vector<SNutrientsScope> scopes, int current = 0);
  void SetScope(int index);
  int Scope() const { return m_scope; }
  void SetPerson(const SNutrientPerson& person);
  // Asks the scope for its entries and shows them anew.
  void Refresh();

  QTableView* Table() const { return m_table; }
  CNutrientsModel* Model() const { return m_model; }
  QTabWidget* Tabs() const { return m_tabs; }
  QLabel* ScoreLabel() const { return m_score; }
  QTableWidget* ComponentTable() const { return m_components; }
  QTableWidget* GroupTable() const { return m_groups; }
  QTableWidget* LimitTable() const { return m_limits; }
  QLabel* ChangesLabel() const { return m_changes; }
  const std::optional<SHeiScore>& Score() const { return m_hei; }

 private:
  void FillQuality();

  SParts m_parts;
  SNutrientPerson m_person;
  std::vector<SNutrientsScope> m_scopes;
  int m_scope = -1;
  CFoodTally m_tally;
  std::optional<SHeiScore> m_hei;
  QComboBox* m_scopeChooser = nullptr;
  QLabel* m_heading = nullptr;
  QTabWidget* m_tabs = nullptr;
  QTableView* m_table = nullptr;
  CNutrientsModel* m_model = nullptr;
  QLabel* m_score = nullptr;
  QTableWidget* m_components = nullptr;
  QLabel* m_changes = nullptr;
  QLabel* m_groupsHeading = nullptr;
  QTableWidget* m_groups = nullptr;
  QTableWidget* m_limits = nullptr;
  QLabel* m_withoutValues = nullptr;
};
