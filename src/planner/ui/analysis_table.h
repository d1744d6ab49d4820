#pragma once
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

// The analysis panel as a screen reader reads it: a table of one row per nutrient and the
// panel's six columns, each cell holding the text the panel paints there and, where a colour
// says something, that in words. An invisible child of the view over the panel; clicks pass
// through to the view.
class CAnalysisTable : public QWidget {
  Q_OBJECT
 public:
  // What the cells read, by row and column; the rectangle in the view's coordinates.
  struct SSource {
    std::function<QString(int row, int column)> text;
    std::function<QString(int row, int column)> description;
    std::function<QRect(int row, int column)> rect;
  };
  CAnalysisTable(QWidget* view, SSource source);

  QString CellText(int row, int column) const;
  QString CellDescription(int row, int column) const;
  // In screen coordinates, as accessibility wants them.
  QRect CellScreenRect(int row, int column) const;
  // Tells a listening screen reader of the cells whose text changed since it last heard.
  void NotifyChanged();

 private:
  SSource m_source;
  // The texts last told, row by row; empty until a reader listens.
  std::vector<QString> m_told;
};
