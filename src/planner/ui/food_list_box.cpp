#include "planner/ui/food_list_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

QString ListItemMeasureText(const QString& item) {
  const qsizetype semi = item.indexOf(QLatin1Char(';'));
  return semi <= 0 ? item : item.mid(semi - 1);
}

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

QString ListItemSpokenText(const QString& item) {
  return item.mid(item.indexOf(QLatin1Char(';')) + 1).trimmed();
}

int CListBoxModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count();
}

QVariant CListBoxModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  if (role == Qt::DisplayRole) return Text(index.row());
  if (role == Qt::AccessibleTextRole) {
    const QString spoken = m_spoken ? m_spoken(index.row()) : QString();
    return spoken.isEmpty() ? ListItemSpokenText(Text(index.row())) : spoken;
  }
  return {};
}

QString CListBoxModel::Text(int i) const {
  if (i < 0 || i >= Count()) return {};
  return m_source ? m_source(i) : m_items.at(i);
}

QStringList CListBoxModel::Items() const {
  if (!m_source) return m_items;
  QStringList texts;
  texts.reserve(m_sourceCount);
  for (int i = 0; i < m_sourceCount; ++i) texts.append(m_source(i));
  return texts;
}

void CListBoxModel::SetItems(QStringList items) {
  beginResetModel();
  m_source = nullptr;
  m_sourceCount = 0;
  m_items = std::move(items);
  endResetModel();
}

void CListBoxModel::SetSource(int count, ListTextSource source) {
  beginResetModel();
  m_items.clear();
  m_source = std::move(source);
  m_sourceCount = m_source ? std::max(count, 0) : 0;
  endResetModel();
}

void CListBoxModel::HoldTexts() {
  if (!m_source) return;
  m_items = Items();
  m_source = nullptr;
  m_sourceCount = 0;
}

void CListBoxModel::Insert(int pos, const QString& text) {
  HoldTexts();
  beginInsertRows(QModelIndex(), pos, pos);
  m_items.insert(pos, text);
  endInsertRows();
}

void CListBoxModel::Insert(int pos, const QStringList& texts) {
  if (texts.isEmpty()) return;
  HoldTexts();
  beginInsertRows(QModelIndex(), pos, pos + static_cast<int>(texts.size()) - 1);
  m_items = m_items.first(pos) + texts + m_items.sliced(pos);
  endInsertRows();
}

void CListBoxModel::Remove(int pos) {
  HoldTexts();
  beginRemoveRows(QModelIndex(), pos, pos);
  m_items.removeAt(pos);
  endRemoveRows();
}

namespace {
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
}

bool CListItemDelegate::SetWrapWidth(int width) {
  if (width == m_wrapWidth) return false;
  m_wrapWidth = width;
  m_heights.clear();
  return true;
}

QSize CListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  const QString text = ListItemMeasureText(index.data().toString());
  auto it = m_heights.constFind(text);
  int h;
  if (it != m_heights.constEnd()) {
    h = it.value();
  } else {
    const int w = std::max(m_wrapWidth, 1);
    h = option.fontMetrics.boundingRect(QRect(0, 0, w, 1 << 20), kTextFlags, text).height();
    m_heights.insert(text, h);
  }
  return {m_wrapWidth, h};
}

void CListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  if (index.row() < 0) return;
  const QString text = ListItemDrawText(index.data().toString());
  const QRect r = option.rect.translated(2, 0);
  painter->save();
  painter->setFont(option.font);
  painter->setPen(QColor(0, 0, 255));
  painter->drawText(r, kTextFlags, text);
  if (option.state & QStyle::State_Selected) {
    painter->setPen(QColor(255, 0, 0));
    painter->drawText(r, kTextFlags, text);
  }
  painter->restore();
  if (option.state & QStyle::State_HasFocus) {
    // Drawn here, not by the style: some styles show focus only after keyboard use.
    painter->save();
    painter->setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
}

CFoodListBox::CFoodListBox(QWidget* parent) : QListView(parent) {
  setModel(&m_model);
  setItemDelegate(&m_delegate);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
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
}

int CFoodListBox::AddString(const QString& text) {
  const int pos = Count();
  InsertString(pos, text);
  return pos;
}

void CFoodListBox::InsertString(int pos, const QString& text) {
  ++m_quiet;
  m_model.Insert(std::clamp(pos, 0, Count()), text);
  --m_quiet;
}

void CFoodListBox::InsertStrings(int pos, const QStringList& texts) {
  ++m_quiet;
  m_model.Insert(std::clamp(pos, 0, Count()), texts);
  --m_quiet;
}

void CFoodListBox::DeleteString(int pos) {
  if (pos < 0 || pos >= Count()) return;
  ++m_quiet;
  m_model.Remove(pos);
  --m_quiet;
}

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

void CFoodListBox::ResetContent() { SetItems({}); }

int CFoodListBox::CurSel() const {
  const QModelIndexList sel = selectionModel()->selectedIndexes();
  return sel.isEmpty() ? -1 : sel.first().row();
}

void CFoodListBox::SetCurSel(int i) {
  ++m_quiet;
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
  scrollTo(m_scrollTarget);
  m_scrollTarget = QPersistentModelIndex();
}

void CFoodListBox::timerEvent(QTimerEvent* e) {
  QListView::timerEvent(e);
  ScrollToPending();
}

QItemSelectionModel::SelectionFlags CFoodListBox::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* e) const {
  if (e != nullptr && e->type() == QEvent::MouseButtonRelease) return QItemSelectionModel::NoUpdate;
  if (e != nullptr && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove)) {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
  }
  return QListView::selectionCommand(index, e);
}

void CFoodListBox::resizeEvent(QResizeEvent* e) {
  QListView::resizeEvent(e);
  if (m_delegate.SetWrapWidth(viewport()->width())) scheduleDelayedItemsLayout();
}

void CFoodListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QListView::mouseDoubleClickEvent(e);
  if (indexAt(e->position().toPoint()).isValid()) emit DoubleClicked();
}
