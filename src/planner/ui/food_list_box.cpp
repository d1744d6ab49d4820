/*
 * Shows lists of "index;name" texts in a QListView that takes the calls of a classic list box. The
 * model holds the texts or asks a source for them, the delegate measures and draws them, and the
 * list box owns both. Painting, the measuring of wrapped names, hit tests and tooltips share the
 * delegate's rectangle functions, so a click lands on what was drawn. The program's own edits and
 * selecting raise m_quiet while they run, which keeps SelectionChanged for the user's actions. A
 * change of width or of an item's parts drops the measured heights and schedules a new layout.
 */
#include "planner/ui/food_list_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include "base/ui/readable_color.h"
#include "base/ui/string_text.h"
#include "res/string_ids.h"

// "123;Apple" gives "3;Apple": two characters stay ahead of the name, as many as ListItemDrawText
// puts there. A text without ";" or starting with it comes back whole.
QString ListItemMeasureText(const QString& item) {
  const qsizetype semi = item.indexOf(QLatin1Char(';'));
  return semi <= 0 ? item : item.mid(semi - 1);
}

// "123;Apple" is cut to "3;Apple" and then becomes "- Apple". With nothing before the ";",
// ";Apple" becomes " Apple"; a text without ";" is drawn unchanged.
QString ListItemDrawText(const QString& item) {
  const qsizetype semi = item.indexOf(QLatin1Char(';'));
  if (semi < 0) return item;
  QString t = item.mid(semi > 0 ? semi - 1 : semi);
  if (semi > 0) {
    t[0] = QLatin1Char('-');
    t[1] = QLatin1Char(' ');
  } else {
    t[0] = QLatin1Char(' ');
  }
  return t;
}

// Without a ";" indexOf gives -1, so the text is taken from 0, whole. Later ";" characters belong
// to the name and stay.
QString ListItemSpokenText(const QString& item) {
  return item.mid(item.indexOf(QLatin1Char(';')) + 1).trimmed();
}

// A valid parent is an item of this flat list, and items have no children.
int CListBoxModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count();
}

QVariant CListBoxModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  if (role == Qt::DisplayRole) return Text(index.row());
  if (role == kListColumnRole) return m_column ? m_column(index.row()) : QString();
  if (role == kListColumnShortRole) {
    // Without a short form the whole column text serves for both roles.
    return m_brief ? m_brief(index.row()) : m_column ? m_column(index.row()) : QString();
  }
  if (role == Qt::AccessibleTextRole) {
    const QString spoken = m_spoken ? m_spoken(index.row()) : QString();
    // A spoken source may return an empty text for an item, which then reads as its own text
    // without the index.
    return spoken.isEmpty() ? ListItemSpokenText(Text(index.row())) : spoken;
  }
  return {};
}

QString CListBoxModel::Text(int i) const {
  if (i < 0 || i >= Count()) return {};
  return m_source ? m_source(i) : m_items.at(i);
}

// With a source this makes every text at once, so on a long list it costs what the source was
// meant to save.
QStringList CListBoxModel::Items() const {
  if (!m_source) return m_items;
  QStringList texts;
  texts.reserve(m_sourceCount);
  for (int i = 0; i < m_sourceCount; ++i) texts.append(m_source(i));
  return texts;
}

void CListBoxModel::SetItems(QStringList items) {
  beginResetModel();
  // Count and Text prefer the source to m_items, so it has to go for the held texts to be seen.
  m_source = nullptr;
  m_sourceCount = 0;
  m_items = std::move(items);
  endResetModel();
}

void CListBoxModel::SetSource(int count, ListTextSource source) {
  beginResetModel();
  m_items.clear();
  m_source = std::move(source);
  // An empty source or a negative count gives an empty list, so m_source is not called for rows it
  // does not have.
  m_sourceCount = m_source ? std::max(count, 0) : 0;
  endResetModel();
}

// Items() reads through m_source, so the texts are taken before the source is dropped. The row
// count stays the same, which is why no model signal is sent.
void CListBoxModel::HoldTexts() {
  if (!m_source) return;
  m_items = Items();
  m_source = nullptr;
  m_sourceCount = 0;
}

// pos must lie in 0 to Count(); the list box clamps it. The texts are held first, because under a
// source m_items is empty and has no position to insert at.
void CListBoxModel::Insert(int pos, const QString& text) {
  HoldTexts();
  beginInsertRows(QModelIndex(), pos, pos);
  m_items.insert(pos, text);
  endInsertRows();
}

void CListBoxModel::Replace(int pos, const QString& text) {
  if (pos < 0 || pos >= Count()) return;
  HoldTexts();
  m_items[pos] = text;
  const QModelIndex at = index(pos, 0);
  emit dataChanged(at, at);
}

void CListBoxModel::Insert(int pos, const QStringList& texts) {
  if (texts.isEmpty()) return;
  HoldTexts();
  // Qt wants the last new row, not the one after it: two texts at 3 are rows 3 to 4.
  beginInsertRows(QModelIndex(), pos, pos + static_cast<int>(texts.size()) - 1);
  m_items = m_items.first(pos) + texts + m_items.sliced(pos);
  endInsertRows();
}

// pos must be an existing row; DeleteString checks it before calling.
void CListBoxModel::Remove(int pos) {
  HoldTexts();
  beginRemoveRows(QModelIndex(), pos, pos);
  m_items.removeAt(pos);
  endRemoveRows();
}

namespace {
// Shared by measuring and drawing: with different flags a name could wrap into more lines than its
// item has height for.
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
constexpr int kIndent = 2;     // of the text from the item's left edge
constexpr int kGap = 6;        // between the name and the second column
constexpr int kNameRoom = 12;  // characters a one-line name keeps before its column shortens
}  // namespace

// Returns whether anything changed, so that the caller lays the list out anew only then. The
// heights go because a name wraps differently at another width.
bool CListItemDelegate::SetWrapWidth(int width) {
  if (width == m_wrapWidth) return false;
  m_wrapWidth = width;
  m_heights.clear();
  return true;
}

bool CListItemDelegate::SetParts(bool column, bool addMark) {
  if (column == m_column && addMark == m_addMark) return false;
  m_column = column;
  m_addMark = addMark;
  m_heights.clear();
  return true;
}

// A square as high as a line, kIndent from the right edge. With an item from 0 to 199 and a line
// of 16 it covers 182 to 197. The pixel left above it is matched by one below, hence the 2 that
// sizeHint adds.
QRect CListItemDelegate::AddMarkRect(const QRect& item, const QFontMetrics& fm) const {
  if (!m_addMark) return {};
  const int side = fm.height();
  return {item.right() - kIndent - side + 1, item.top() + 1, side, side};
}

QString CListItemDelegate::FittedColumn(const QRect& item, const QFontMetrics& fm,
                                        const QModelIndex& index) const {
  if (!m_column) return {};
  const QString whole = index.data(kListColumnRole).toString();
  if (!m_oneLine) return whole;
  const QRect mark = AddMarkRect(item, fm);
  const int right = mark.isNull() ? item.right() - kIndent : mark.left() - kGap;
  // What the column may take once the name has its kNameRoom characters. For an item from 0 to 199
  // without a mark and characters 7 wide: 197 - 0 - 2 - 6 - 84 = 105, so a column text of 103
  // still shows whole and one of 104 gives way to the short form.
  const int room = right - item.left() - kIndent - kGap - kNameRoom * fm.averageCharWidth();
  // The 2 is the same as in ColumnRect, so the width tested here is the width the column then
  // gets.
  if (fm.horizontalAdvance(whole) + 2 <= room) return whole;
  return index.data(kListColumnShortRole).toString();
}

// For a wrapped item from 0 to 199 without a mark, the span is 197 and the column gets two fifths
// of it, 78, from 120 to 197. A one-line item asked without a column text gets half the span.
QRect CListItemDelegate::ColumnRect(const QRect& item, const QFontMetrics& fm,
                                    const QString* column) const {
  if (!m_column) return {};
  const QRect mark = AddMarkRect(item, fm);
  const int right = mark.isNull() ? item.right() - kIndent : mark.left() - kGap;
  const int span = std::max(0, right - item.left());
  // A wrapped name's height never depends on its column: at most a fixed share, so
  // measuring needs no column. A name of one line takes what its column, shown whole,
  // leaves (a pixel to spare: text is measured apart from the advance).
  const int width = m_oneLine && column != nullptr
                        ? std::min(span, fm.horizontalAdvance(*column) + 2)
                        : span * (m_oneLine ? 1 : 2) / (m_oneLine ? 2 : 5);
  return {right - width + 1, item.top(), width, fm.height()};
}

// The name ends kGap before the column, or before the mark when there is no column. With a column
// starting at 120 in an item from 0, it runs from 2 to 114, 113 wide.
QRect CListItemDelegate::NameRect(const QRect& item, const QFontMetrics& fm,
                                  const QString* column) const {
  const QRect columnRect = ColumnRect(item, fm, column);
  const QRect mark = AddMarkRect(item, fm);
  int right = item.right();
  if (!columnRect.isNull()) {
    right = columnRect.left() - kGap;
  } else if (!mark.isNull()) {
    right = mark.left() - kGap;
  }
  const int width = right - item.left() - kIndent + 1;
  // A one-line name gives way to its column's numbers, down to nothing.
  if (m_oneLine && width <= 0) return {};
  // A wrapped name keeps a width of at least 1 however narrow the list, so there is a rectangle to
  // measure in.
  return {item.left() + kIndent, item.top(), std::max(1, width), item.height()};
}

// One-line items have the same height whatever their text, which the uniform item sizes of
// ShowOneLinePerItem rely on. Wrapped heights are kept by measured text, so equal texts are
// measured once per width.
QSize CListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  if (m_oneLine) {
    const int line = option.fontMetrics.height();
    return {m_wrapWidth, m_addMark ? line + 2 : line};
  }
  const QString text = ListItemMeasureText(index.data().toString());
  auto it = m_heights.constFind(text);
  int h;
  if (it != m_heights.constEnd()) {
    h = it.value();
  } else {
    const QFontMetrics& fm = option.fontMetrics;
    const int w = NameRect(QRect(0, 0, std::max(m_wrapWidth, 1), 1), fm).width();
    // The rectangle is made far higher than a name needs, so the width alone decides the wrapping.
    h = fm.boundingRect(QRect(0, 0, w, 1 << 20), kTextFlags, text).height();
    if (m_addMark) h = std::max(h, fm.height() + 2);
    m_heights.insert(text, h);
  }
  return {m_wrapWidth, h};
}

CListItemDelegate::SColors CListItemDelegate::Colors(const QPalette& palette) {
  const QColor base = palette.color(QPalette::Base);
  return {ReadableOn(QColor(0, 0, 255), {base}), ReadableOn(QColor(255, 0, 0), {base}),
          ReadableOn(QColor(0, 0, 0), {base})};
}

void CListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  if (index.row() < 0) return;
  const QString text = ListItemDrawText(index.data().toString());
  const QFontMetrics& fm = option.fontMetrics;
  // The order matters: the column text chosen here sets the column's width, and that sets what is
  // left for the name.
  const QString column = FittedColumn(option.rect, fm, index);
  const QRect r = NameRect(option.rect, fm, &column);
  const QRect columnRect = ColumnRect(option.rect, fm, &column);
  const QRect mark = AddMarkRect(option.rect, fm);
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  const SColors colors = Colors(option.palette);
  painter->save();
  painter->setFont(option.font);
  painter->setPen(selected ? colors.selected : colors.text);
  if (m_oneLine) {
    if (r.isValid()) {
      painter->drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                        fm.elidedText(text, Qt::ElideRight, r.width()));
    }
  } else {
    painter->drawText(r, kTextFlags, text);
  }
  if (!column.isEmpty()) painter->drawText(columnRect, Qt::AlignRight | Qt::AlignTop, column);
  if (!mark.isNull()) {
    painter->setRenderHint(QPainter::Antialiasing);
    // The half pixel puts the one-pixel outline inside the mark's square rather than across its
    // edge.
    painter->drawRoundedRect(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const QPointF c = QRectF(mark).center();
    // A quarter of the side each way from the centre: a mark of 16 gets a plus 8 wide.
    const qreal arm = mark.width() / 4.0;
    painter->drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
    painter->drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
  }
  painter->restore();
  if (option.state & QStyle::State_HasFocus) {
    // Drawn here, not by the style: some styles show focus only after keyboard use.
    painter->save();
    painter->setPen(QPen(colors.focus, 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen reaches one pixel beyond the given width and height, which
    // would fall outside the item.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
}

CFoodListBox::CFoodListBox(QWidget* parent) : QListView(parent) {
  // Comes before the connections below, since the selection model they use is made by setModel.
  setModel(&m_model);
  setItemDelegate(&m_delegate);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A scroll bar that came and went would change the viewport's width, and with it the wrapping
  // and every measured height.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setUniformItemSizes(false);
  setWordWrap(true);
  // Items are laid out in batches as the list is shown, so filling a long list costs
  // nothing until its items are looked at.
  setLayoutMode(QListView::Batched);
  setBatchSize(256);
  // As with a classic list box, only the user's selections notify; the program's own
  // selecting and filling do not.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (m_quiet == 0) emit SelectionChanged();
  });
  // Filling and emptying reach the description through the model's signals, which m_quiet does not
  // hold back.
  connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { DescribeEmptiness(); });
  connect(&m_model, &QAbstractItemModel::rowsInserted, this, [this] { DescribeEmptiness(); });
  connect(&m_model, &QAbstractItemModel::rowsRemoved, this, [this] { DescribeEmptiness(); });
}

void CFoodListBox::SetEmptyText(const QString& text) {
  m_emptyText = text;
  DescribeEmptiness();
  viewport()->update();
}

void CFoodListBox::DescribeEmptiness() {
  setAccessibleDescription(Count() == 0 ? m_emptyText : QString());
}

void CFoodListBox::paintEvent(QPaintEvent* e) {
  QListView::paintEvent(e);
  if (Count() != 0 || m_emptyText.isEmpty()) return;
  QPainter p(viewport());
  const QColor base = palette().color(QPalette::Base);
  p.setPen(ReadableOn(palette().color(QPalette::PlaceholderText), {base}));
  const int margin = fontMetrics().averageCharWidth() * 2;
  p.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_emptyText);
}

int CFoodListBox::AddString(const QString& text) {
  const int pos = Count();
  InsertString(pos, text);
  return pos;
}

// A position outside the list is clamped: in a list of 5, -2 inserts at 0 and 9 appends. m_quiet
// is a counter rather than a flag, so nested quiet calls work; each increment needs its decrement.
void CFoodListBox::InsertString(int pos, const QString& text) {
  ++m_quiet;
  m_model.Insert(std::clamp(pos, 0, Count()), text);
  --m_quiet;
}

void CFoodListBox::SetString(int pos, const QString& text) {
  ++m_quiet;
  m_model.Replace(pos, text);
  --m_quiet;
}

void CFoodListBox::InsertStrings(int pos, const QStringList& texts) {
  ++m_quiet;
  m_model.Insert(std::clamp(pos, 0, Count()), texts);
  --m_quiet;
}

void CFoodListBox::DeleteString(int pos) {
  if (pos < 0 || pos >= Count()) return;
  // Removing the selected row changes the selection, which would otherwise be reported as the
  // user's doing.
  ++m_quiet;
  m_model.Remove(pos);
  --m_quiet;
}

// The model reset drops the selection and, with the persistent index, any scroll still pending.
// Callers that want an item selected call SetCurSel afterwards.
void CFoodListBox::SetItems(QStringList items) {
  ++m_quiet;
  m_model.SetItems(std::move(items));
  --m_quiet;
}

void CFoodListBox::SetItems(int count, ListTextSource source) {
  ++m_quiet;
  m_model.SetSource(count, std::move(source));
  --m_quiet;
}

void CFoodListBox::SetColumnText(ListTextSource column, ListTextSource brief) {
  m_model.SetColumnText(std::move(column), std::move(brief));
  // Exchanging one column source for another needs no new layout, as heights do not depend on the
  // column's text.
  if (m_delegate.SetParts(m_model.HasColumn(), m_addMarks)) scheduleDelayedItemsLayout();
}

void CFoodListBox::ShowAddMarks() {
  m_addMarks = true;
  if (m_delegate.SetParts(m_model.HasColumn(), true)) scheduleDelayedItemsLayout();
}

// Finds the column text the way paint does, so the rectangles match those drawn at the present
// width.
CFoodListBox::SItemParts CFoodListBox::ItemParts(int i) const {
  if (i < 0 || i >= Count()) return {};
  const QRect item = visualRect(m_model.index(i));
  const QFontMetrics fm = fontMetrics();
  const QString column = ShownColumn(i);
  return {m_delegate.NameRect(item, fm, &column), m_delegate.ColumnRect(item, fm, &column),
          m_delegate.AddMarkRect(item, fm)};
}

QString CFoodListBox::ShownColumn(int i) const {
  if (i < 0 || i >= Count() || !m_model.HasColumn()) return {};
  return m_delegate.FittedColumn(visualRect(m_model.index(i)), fontMetrics(), m_model.index(i));
}

void CFoodListBox::ShowOneLinePerItem() {
  m_delegate.SetOneLine();
  setWordWrap(false);
  setUniformItemSizes(true);
  // Placing items of one height is cheap: all at once, never a list blank until its last
  // batch is placed.
  setLayoutMode(QListView::SinglePass);
  scheduleDelayedItemsLayout();
}

int CFoodListBox::AddMarkAt(QPoint p) const {
  const QModelIndex idx = indexAt(p);
  if (!m_addMarks || !idx.isValid()) return -1;
  return m_delegate.AddMarkRect(visualRect(idx), fontMetrics()).contains(p) ? idx.row() : -1;
}

void CFoodListBox::ResetContent() { SetItems({}); }

// Reads the selection, not the current index, which Qt tracks separately. In single selection the
// first entry is the one there is.
int CFoodListBox::CurSel() const {
  const QModelIndexList sel = selectionModel()->selectedIndexes();
  return sel.isEmpty() ? -1 : sel.first().row();
}

void CFoodListBox::SetCurSel(int i) {
  ++m_quiet;
  // Any position outside the list, such as -1, clears the selection and forgets a pending scroll.
  if (i < 0 || i >= Count()) {
    m_scrollTarget = QPersistentModelIndex();
    selectionModel()->clear();
  } else {
    const QModelIndex idx = m_model.index(i);
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
    // Every change of a long list lays it out anew in batches; an item not placed yet
    // is scrolled to when it is.
    m_scrollTarget = idx;
    ScrollToPending();
  }
  --m_quiet;
}

void CFoodListBox::ScrollToPending() {
  // Only once the whole list is placed: the end of a batched layout puts the scroll bar
  // back where it was when the layout began.
  if (!m_scrollTarget.isValid() || visualRect(m_model.index(Count() - 1)).isEmpty()) return;
  // Scrolls once and then forgets the target, so later timer events do not pull the list back from
  // where the user moved it.
  scrollTo(m_scrollTarget);
  m_scrollTarget = QPersistentModelIndex();
}

// QListView places its batches from a timer, so the base class runs first and the pending scroll
// is tried after each step.
void CFoodListBox::timerEvent(QTimerEvent* e) {
  QListView::timerEvent(e);
  ScrollToPending();
}

QItemSelectionModel::SelectionFlags CFoodListBox::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* e) const {
  if (e != nullptr && e->type() == QEvent::MouseButtonRelease) return QItemSelectionModel::NoUpdate;
  // Ctrl and Shift are not looked at, so they select like a plain click. Moving with the button
  // held takes the selection along.
  if (e != nullptr && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove)) {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
  }
  return QListView::selectionCommand(index, e);
}

// The width comes from the viewport, which leaves out the scroll bar, and is read once the base
// class has handled the resize.
void CFoodListBox::resizeEvent(QResizeEvent* e) {
  QListView::resizeEvent(e);
  if (m_delegate.SetWrapWidth(viewport()->width())) scheduleDelayedItemsLayout();
}

void CFoodListBox::mousePressEvent(QMouseEvent* e) {
  const int row = e->button() == Qt::LeftButton ? AddMarkAt(e->position().toPoint()) : -1;
  if (row < 0) {
    QListView::mousePressEvent(e);
    return;
  }
  // The mark's item becomes the selected one, then is added. Quietly: a click meant to add
  // is no click to read the sort value by, whose pop-up would take the next click.
  setFocus(Qt::MouseFocusReason);
  // Comes before the signal, because AddClicked carries no row: its receiver goes by the selected
  // item.
  SetCurSel(row);
  emit AddClicked();
}

// Qt sends this event in place of the second press, so a quick pair of clicks on a mark has to be
// passed on as a press to count twice. Such a pair does not emit DoubleClicked.
void CFoodListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  // A second click on an add mark adds again, as every click on it does.
  if (e->button() == Qt::LeftButton && AddMarkAt(e->position().toPoint()) >= 0) {
    mousePressEvent(e);
    return;
  }
  QListView::mouseDoubleClickEvent(e);
  if (indexAt(e->position().toPoint()).isValid()) emit DoubleClicked();
}

bool CFoodListBox::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(e);
    if (AddMarkAt(help->pos()) >= 0) {
      // The :: is needed, as the member Text(int) hides the global function of that name.
      QToolTip::showText(help->globalPos(), ::Text(IDS_ADD_MARK_TIP), viewport());
      return true;
    }
    // A name cut short shows whole.
    const QModelIndex idx = indexAt(help->pos());
    if (m_delegate.OneLine() && idx.isValid()) {
      const QRect name = ItemParts(idx.row()).name;
      const QString text = ListItemDrawText(Text(idx.row()));
      // Compares the text as drawn, with its "- " in front, to the room it has; a name that fits
      // gets no tooltip here. The tooltip itself shows the text without the index.
      if (name.contains(help->pos()) && fontMetrics().horizontalAdvance(text) > name.width()) {
        QToolTip::showText(help->globalPos(), PlainTipText(ListItemSpokenText(Text(idx.row()))),
                           viewport());
        return true;
      }
    }
  }
  return QListView::viewportEvent(e);
}
