/*
 * Presents the painted panel to assistive technology as a read-only table of 60 cells, which the
 * drawing alone could not offer. The widget draws nothing and forwards each question about text,
 * description and place to its source callbacks. A factory gives Qt the table interface for the
 * widget, and that interface makes cell interfaces on request. NotifyChanged compares the current
 * texts with those last told and reports the differences.
 */
#include "planner/ui/analysis_table.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "base/ui/string_text.h"
#include "planner/panel_geometry.h"
#include "planner/ui/panel_texts.h"
#include "res/string_ids.h"

namespace {

constexpr int kCells = kPanelRows * kPanelColumns;

// One cell, without an object of its own: it reads the table live, so it never goes stale
// while the table lives.
class CCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CCellAccessible(CAnalysisTable* table, int row, int column)
      : m_table(table), m_row(row), m_column(column) {}

  // The QPointer becomes null when the widget is destroyed, so a cell still held by a client
  // reports itself invalid and answers with empty values.
  bool isValid() const override { return !m_table.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_table ? m_table->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    // Qt keeps one interface per object, so this yields the same pointer each time; indexOfChild
    // compares against it.
    return m_table ? QAccessible::queryAccessibleInterface(m_table.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!m_table) return {};
    if (t == QAccessible::Name) return m_table->CellText(m_row, m_column);
    if (t == QAccessible::Description) return m_table->CellDescription(m_row, m_column);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return m_table ? m_table->CellScreenRect(m_row, m_column) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    if (!m_table || !m_table->isVisible()) s.invisible = true;
    // An empty rectangle means the cell is scrolled out of view or there is no layout.
    if (rect().isEmpty()) s.offscreen = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast matters: with two base classes, the table cell part lies at another address than
    // the object's start, and the caller gets only a void pointer.
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return m_column; }
  int rowIndex() const override { return m_row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<CAnalysisTable> m_table;
  int m_row, m_column;
};

class CTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit CTableAccessible(CAnalysisTable* w) : QAccessibleWidget(w, QAccessible::Table) {}
  // The cells have no QObject whose destruction would make Qt drop them, so the ones registered
  // are deleted here. An id of 0 marks a cell never asked for.
  ~CTableAccessible() override {
    for (QAccessible::Id id : m_ids) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  int childCount() const override { return kCells; }
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= kCells) return nullptr;
    // Children count row by row: child 27 is row 4, column 3, and indexOfChild turns that back
    // into 4 * 6 + 3 = 27.
    return cellAt(i / kPanelColumns, i % kPanelColumns);
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    if (const QAccessibleTableCellInterface* cell =
            const_cast<QAccessibleInterface*>(c)->tableCellInterface()) {
      // A cell of another table would have a plausible row and column too, so its owner is checked
      // first.
      if (cell->table() == this) return cell->rowIndex() * kPanelColumns + cell->columnIndex();
    }
    return -1;
  }
  // Takes screen coordinates, as rect gives them. Cells out of view have empty rectangles and
  // cannot match; a point in a gap between cells gives null.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < kCells; ++i) {
      QAccessibleInterface* c = child(i);
      if (c->rect().contains(x, y)) return c;
    }
    return nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= kPanelRows || column < 0 || column >= kPanelColumns) return nullptr;
    // A reference, so the id assigned below is stored in the array and the next call finds the
    // same cell. Qt owns the registered interface; only its id is kept.
    QAccessible::Id& id = m_ids[static_cast<size_t>(row * kPanelColumns + column)];
    if (id == 0) {
      id = QAccessible::registerAccessibleInterface(
          new CCellAccessible(static_cast<CAnalysisTable*>(widget()), row, column));
    }
    return QAccessible::accessibleInterface(id);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override { return PanelHeading(column); }
  QString rowDescription(int row) const override {
    // Column 0 holds the nutrient names, which serve as row headings.
    return static_cast<CAnalysisTable*>(widget())->CellText(row, 0);
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return kPanelColumns; }
  int rowCount() const override { return kPanelRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // The shape never changes and the cells read live: nothing to drop.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  mutable std::array<QAccessible::Id, kCells> m_ids{};
};

// Qt offers class names to every installed factory; null for any other class lets it go on
// looking.
QAccessibleInterface* TableFactory(const QString& key, QObject* object) {
  if (key == QLatin1String("CAnalysisTable")) {
    if (auto* table = qobject_cast<CAnalysisTable*>(object)) return new CTableAccessible(table);
  }
  return nullptr;
}

}  // namespace

CAnalysisTable::CAnalysisTable(QWidget* view, SSource source)
    : QWidget(view), m_source(std::move(source)) {
  // A static initializer runs once however many tables are made, so the factory is installed a
  // single time. The comma gives the void call a value to store.
  static const bool installed = (QAccessible::installFactory(TableFactory), true);
  (void)installed;
  // The table lies over the panel, so clicks must pass through to the view, and it must not become
  // a stop for the Tab key.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(Text(IDS_NAME_ANALYSIS_TABLE));
}

QString CAnalysisTable::CellText(int row, int column) const { return m_source.text(row, column); }

QString CAnalysisTable::CellDescription(int row, int column) const {
  return m_source.description(row, column);
}

QRect CAnalysisTable::CellScreenRect(int row, int column) const {
  // Only the part on screen: below its least size the view scrolls the panel away.
  const QRect r =
      m_source.rect(row, column).translated(-pos()).intersected(visibleRegion().boundingRect());
  if (r.isEmpty()) return {};
  return QRect(mapToGlobal(r.topLeft()), r.size());
}

void CAnalysisTable::NotifyChanged() {
  if (!QAccessible::isActive()) {
    // Forgetting the texts makes the next active call start afresh instead of reporting every
    // change made while nobody listened.
    m_told.clear();
    return;
  }
  QAccessibleInterface* self = QAccessible::queryAccessibleInterface(this);
  if (self == nullptr || self->tableInterface() == nullptr) return;
  // The first pass only records what is shown; with nothing told before, there is no change to
  // announce.
  const bool first = m_told.empty();
  if (first) m_told.resize(kCells);
  // The bounds start inside out, so the first change sets all four, and a lastRow still at -1
  // means nothing changed.
  int firstRow = kPanelRows, lastRow = -1, firstColumn = kPanelColumns, lastColumn = -1;
  for (int r = 0; r < kPanelRows; ++r) {
    for (int c = 0; c < kPanelColumns; ++c) {
      QString now = CellText(r, c);
      QString& told = m_told[static_cast<size_t>(r * kPanelColumns + c)];
      if (!first && now == told) continue;
      told = std::move(now);
      if (first) continue;
      // Each changed cell gets its own event, because its text is its accessible name.
      QAccessibleEvent e(self->tableInterface()->cellAt(r, c), QAccessible::NameChanged);
      QAccessible::updateAccessibility(&e);
      firstRow = std::min(firstRow, r);
      lastRow = std::max(lastRow, r);
      firstColumn = std::min(firstColumn, c);
      lastColumn = std::max(lastColumn, c);
    }
  }
  if (lastRow < 0) return;
  // One more event covers the smallest block around all changes, which may include unchanged
  // cells: changes at row 0, column 1 and row 3, column 2 report rows 0 to 3 and columns 1 to 2.
  QAccessibleTableModelChangeEvent e(this, QAccessibleTableModelChangeEvent::DataChanged);
  e.setFirstRow(firstRow);
  e.setLastRow(lastRow);
  e.setFirstColumn(firstColumn);
  e.setLastColumn(lastColumn);
  QAccessible::updateAccessibility(&e);
}
