#pragma once
#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

// Item texts start with a food index and ";". Measured from the index's last digit on;
// drawn with that digit as "-" and the ";" as a blank, so the index stays hidden.
QString ListItemMeasureText(const QString& item);
QString ListItemDrawText(const QString& item);
// What a screen reader says of an item: its text without the index.
QString ListItemSpokenText(const QString& item);

// Makes the text of item i of a list whose texts are made when shown.
using ListTextSource = std::function<QString(int)>;

// The role of an item's second column (a food's serving and calories), and of its short form
// for a narrow list (the calories alone).
inline constexpr int kListColumnRole = Qt::UserRole + 1;
inline constexpr int kListColumnShortRole = Qt::UserRole + 2;

// The item texts of a list box: held, or made on demand by a source, so that a list
// of tens of thousands of foods costs nothing until its items are looked at.
class CListBoxModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  int Count() const { return m_source ? m_sourceCount : static_cast<int>(m_items.size()); }
  QString Text(int i) const;
  QStringList Items() const;
  void SetItems(QStringList items);
  void SetSource(int count, ListTextSource source);
  // What item i reads as to a screen reader; unset: its text without the index.
  void SetSpokenText(ListTextSource spoken) { m_spoken = std::move(spoken); }
  // The second column of item i, made when the item is shown, and its short form; unset:
  // none.
  void SetColumnText(ListTextSource column, ListTextSource brief) {
    m_column = std::move(column);
    m_brief = std::move(brief);
  }
  bool HasColumn() const { return static_cast<bool>(m_column); }
  void Insert(int pos, const QString& text);
  void Insert(int pos, const QStringList& texts);
  void Replace(int pos, const QString& text);
  void Remove(int pos);

 private:
  // An edit of a list made by a source holds its texts from then on.
  void HoldTexts();

  QStringList m_items;
  ListTextSource m_source;
  ListTextSource m_spoken;
  ListTextSource m_column;
  ListTextSource m_brief;
  int m_sourceCount = 0;
};

// Measures and draws food list and meal list items: word-wrapped, blue, red when
// selected. Heights are measured when the view first needs them and kept per text, so
// a long list of the same few foods measures each food once. An item may have a second
// column on the right, of a fixed share of the width so that measuring never needs it,
// and an add mark at its right end. A one-line item's column is shown whole, or in its
// short form where the whole one would leave the name too little room: a name is cut,
// never a number.
class CListItemDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The item colours on a list of this palette: blue, red when selected, and the focus
  // frame's, each the nearest that reads on the list's background.
  struct SColors {
    QColor text, selected, focus;
  };
  static SColors Colors(const QPalette& palette);
  // The width of an item; a change forgets the measured heights.
  bool SetWrapWidth(int width);
  // A second column and the add mark; a change forgets the measured heights.
  bool SetParts(bool column, bool addMark);
  // Every item one line high, its name cut short with "..." where it is too long: no item
  // is measured, so a list of tens of thousands is placed at once.
  void SetOneLine() { m_oneLine = true; }
  bool OneLine() const { return m_oneLine; }
  // The column text an item of this rectangle shows: the whole one, or the short form where
  // the whole one leaves the name less than a few characters.
  QString FittedColumn(const QRect& item, const QFontMetrics& fm, const QModelIndex& index) const;
  // Where the parts of an item of this rectangle go, in the font of these metrics; a
  // column text given narrows a one-line item's column to it.
  QRect NameRect(const QRect& item, const QFontMetrics& fm, const QString* column = nullptr) const;
  QRect ColumnRect(const QRect& item, const QFontMetrics& fm,
                   const QString* column = nullptr) const;
  // Empty without the add mark.
  QRect AddMarkRect(const QRect& item, const QFontMetrics& fm) const;

 private:
  int m_wrapWidth = 0;
  bool m_column = false;
  bool m_addMark = false;
  bool m_oneLine = false;
  mutable QHash<QString, int> m_heights;
};

// The owner-drawn, variable-height list box of the planner view (meal list and food
// list), with the calls of a classic list box.
class CFoodListBox : public QListView {
  Q_OBJECT
 public:
  explicit CFoodListBox(QWidget* parent = nullptr);

  int Count() const { return m_model.Count(); }
  QString Text(int i) const { return m_model.Text(i); }
  QStringList Items() const { return m_model.Items(); }
  // Appends; returns the new item's position.
  int AddString(const QString& text);
  void InsertString(int pos, const QString& text);
  // Inserts several items in one step (a pasted meal into a long list).
  void InsertStrings(int pos, const QStringList& texts);
  void DeleteString(int pos);
  // The text of item pos, its selection kept.
  void SetString(int pos, const QString& text);
  void SetSpokenText(ListTextSource spoken) { m_model.SetSpokenText(std::move(spoken)); }
  // A second column made for the items shown, and the add mark at each item's right end,
  // whose click adds that item (AddClicked) in one click.
  void SetColumnText(ListTextSource column, ListTextSource brief = {});
  void ShowAddMarks();
  // Each item one line high, for long lists; the whole name shows as a tooltip.
  void ShowOneLinePerItem();
  // The column text item i shows at the list's width now (whole, or its short form).
  QString ShownColumn(int i) const;
  // What an empty list says of itself (how to fill it), shown in it and read as its
  // description while it is empty.
  void SetEmptyText(const QString& text);
  QString EmptyText() const { return m_emptyText; }
  // Where item i draws its name, its column and its add mark, in the viewport's
  // coordinates; a part it has not is empty.
  struct SItemParts {
    QRect name, column, addMark;
  };
  SItemParts ItemParts(int i) const;
  // Replaces all items at once (fast for long lists).
  void SetItems(QStringList items);
  // Replaces all items by count texts that source makes when they are shown.
  void SetItems(int count, ListTextSource source);
  void ResetContent();
  // -1 when nothing is selected.
  int CurSel() const;
  void SetCurSel(int i);

 signals:
  void SelectionChanged();
  void DoubleClicked();
  // The add mark of the item now selected was clicked.
  void AddClicked();

 protected:
  // As a classic list box: a click selects the item under it and nothing else; a click
  // below the last item or a Ctrl+click never leaves the list without a selection.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* e) const override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void timerEvent(QTimerEvent* e) override;

 private:
  // Scrolls to the pending item once the batched layout has placed it.
  void ScrollToPending();
  // The item whose add mark is at this point of the viewport, -1 when none.
  int AddMarkAt(QPoint p) const;

  QPersistentModelIndex m_scrollTarget;
  CListBoxModel m_model;
  CListItemDelegate m_delegate;
  // The empty text said while empty, the description kept for when it is not.
  void DescribeEmptiness();

  int m_quiet = 0;
  bool m_addMarks = false;
  QString m_emptyText;
};
