/*
 * Shows what a chosen set of entries adds up to, as a table of nutrients and a page on diet
 * quality. A choice of scope, a new person or a call from outside leads to Refresh, which refills
 * the tally, builds one report, hands it to the model and scores it. FillQuality then reads the
 * totals back from the model and the score from the window, so it has to run after both are set.
 * The nutrient rows are laid out once and only their data changes; the bars are painted by a
 * delegate from numbers the model gives under a role of its own.
 */
#include "quality/ui/nutrients_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "base/string_table.h"
#include "base/ui/readable_color.h"
#include "base/ui/string_text.h"
#include "food/food_profiles.h"
#include "quality/dri_targets.h"
#include "quality/nutrient_text.h"
#include "quality/quality_text.h"
#include "res/string_ids.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Amount(double v) { return Q(NutrientAmountText(v)); }

// A table of plain texts that a screen reader reads row by row.
QTableWidget* NewTextTable(const std::vector<int>& headers, QWidget* parent) {
  auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  QStringList names;
  for (int id : headers) names << Text(id);
  t->setHorizontalHeaderLabels(names);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  t->horizontalHeader()->setStretchLastSection(true);
  t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // With the scroll bar off, rows are fully in view only if FitHeight runs after the table is
  // filled.
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return t;
}

// The row must exist already, so callers set the row count first. The table owns the items and
// deletes the ones they replace, so a row can be filled again and again. The first column holds
// names and stays left aligned.
void SetRow(QTableWidget* t, int row, const QStringList& texts) {
  for (int c = 0; c < texts.size(); ++c) {
    auto* item = new QTableWidgetItem(texts[c]);
    if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(row, c, item);
  }
}

// A table as tall as its rows, so the page scrolls rather than each table.
void FitHeight(QTableWidget* t) {
  // The frame counts twice, for top and bottom: a header of 24, a frame of 1 and three rows of 20
  // give 24 + 2 + 60 = 86.
  int h = t->horizontalHeader()->height() + 2 * t->frameWidth();
  for (int r = 0; r < t->rowCount(); ++r) h += t->rowHeight(r);
  t->setFixedHeight(h);
}

}  // namespace

// Lays out the rows for good: a heading for each group, then its nutrients in id order. If the
// first group has three nutrients, its heading is row 0, they are rows 1 to 3 and the next heading
// is row 4. m_rowOfId is the way back from a nutrient to its row.
CNutrientsModel::CNutrientsModel(std::function<QString(uint16_t)> foodName, QObject* parent)
    : QAbstractTableModel(parent),
      m_rowOfId(kNutrientIdCount, -1),
      m_foodName(std::move(foodName)) {
  for (int g = 0; g < kNutrientGroupCount; ++g) {
    m_rows.push_back({true, static_cast<ENutrientGroup>(g), {}});
    for (const CNutrientId id : AllNutrientIds()) {
      if (id.Info().group != static_cast<ENutrientGroup>(g)) continue;
      // Taken before the push, the size is the index of the row about to be added.
      m_rowOfId[id.Index()] = static_cast<int>(m_rows.size());
      m_rows.push_back({false, {}, id});
    }
  }
  // Lines are looked up by id index without a range check, so they must be there before the first
  // SetReport.
  m_report.lines.resize(kNutrientIdCount);
  for (const CNutrientId id : AllNutrientIds()) m_report.lines[id.Index()].id = id;
}

// The report needs a line for each nutrient id, in id order. As the model is not reset, the view
// keeps its selection, and the heading spans that the window sets once still fit.
void CNutrientsModel::SetReport(const SNutrientReport& report) {
  m_report = report;
  if (!m_rows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

// A row out of range gives nothing too, so a caller that must tell it from a heading has to check
// the range itself.
std::optional<CNutrientId> CNutrientsModel::IdOfRow(int row) const {
  if (row < 0 || row >= rowCount() || m_rows[static_cast<size_t>(row)].group) return std::nullopt;
  return m_rows[static_cast<size_t>(row)].id;
}

int CNutrientsModel::RowOf(CNutrientId id) const { return m_rowOfId[id.Index()]; }

// A table's cells have no children, so a valid parent has to answer zero.
int CNutrientsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CNutrientsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant CNutrientsModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumnCount)
    return {};
  // The title strings follow each other in the order of EColumn, so a column added or moved there
  // needs its string added or moved too.
  return Text(IDS_NUTRIENTS_COL_NAME + section);
}

// Gives the words of each column, the bar's included; data uses them for display, tips and screen
// readers. A heading has text in the name column only, the one that spans its row.
QString CNutrientsModel::CellText(int row, int column) const {
  if (row < 0 || row >= rowCount()) return {};
  const SRow& r = m_rows[static_cast<size_t>(row)];
  if (r.group) return column == kName ? Q(NutrientGroupName(r.groupId)) : QString();
  const SNutrientLine& l = m_report.Line(r.id);
  switch (column) {
    case kName:
      return Q(NutrientName(r.id));
    case kAmount:
      return Amount(l.amount);
    case kUnit:
      return Q(NutrientUnitText(r.id));
    case kPercent: {
      const auto p = l.PercentOfTarget();
      return p ? QString::number(std::lround(*p)) : QString();
    }
    case kBar: {
      // The bar in words: what its marks show.
      QStringList parts;
      const QString unit = Q(NutrientUnitText(r.id));
      // A percentage is taken to mean that there is a target, which is read below without a
      // further check.
      if (const auto p = l.PercentOfTarget()) {
        const int kind = r.id == CNutrientId::Of("energy") ? IDS_NUTRIENTS_ENERGY_TARGET
                         : l.adequateIntake                ? IDS_NUTRIENTS_AI
                                                           : IDS_NUTRIENTS_RDA;
        parts << Q(FormatString(IDS_NUTRIENTS_OF_TARGET,
                                {std::to_string(std::lround(*p)), StringOrEmpty(kind),
                                 NutrientAmountText(*l.target), unit.toStdString()}));
      } else {
        parts << Text(IDS_NUTRIENTS_NO_TARGET);
      }
      // The order of the cases matters. A guideline limit comes first, whatever upperLimitOf
      // holds, and an empty upperLimitOf is dealt with before the next case reads it. The amount
      // held against the limit is named only when it belongs to another nutrient, since otherwise
      // it is the row's own.
      if (l.upperLimit) {
        const std::string most = NutrientAmountText(*l.upperLimit);
        if (l.guidelineLimit) {
          parts << Q(FormatString(IDS_NUTRIENTS_GUIDELINE, {most, unit.toStdString()}));
        } else if (!l.upperLimitOf) {
          parts << Q(FormatString(IDS_NUTRIENTS_UPPER_SUPPLEMENTS, {most, unit.toStdString()}));
        } else if (*l.upperLimitOf != r.id) {
          parts << Q(FormatString(IDS_NUTRIENTS_UPPER_OF,
                                  {most, unit.toStdString(), NutrientName(*l.upperLimitOf),
                                   NutrientAmountText(l.upperAmount)}));
        } else {
          parts << Q(FormatString(IDS_NUTRIENTS_UPPER, {most, unit.toStdString()}));
        }
        if (l.overUpper) parts << Text(IDS_NUTRIENTS_OVER_UPPER);
      }
      return parts.join(QStringLiteral("; "));
    }
    case kKnown:
      return Q(KnownForText(l.unknownFoods, m_report.entries));
    case kTop: {
      QStringList foods;
      for (const STopFood& t : l.top) {
        foods << Q(FormatString(IDS_NUTRIENTS_TOP_FOOD,
                                {m_foodName(t.food).toStdString(),
                                 NutrientAmountText(t.amount) + " " + NutrientUnitText(r.id)}));
      }
      return foods.join(QStringLiteral(", "));
    }
    default:
      return {};
  }
}

QVariant CNutrientsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const SRow& r = m_rows[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      // The bar paints itself; its words are for a screen reader and the tip.
      return index.column() == kBar && !r.group ? QVariant()
                                                : QVariant(CellText(index.row(), index.column()));
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: {
      const QString t = CellText(index.row(), index.column());
      // An empty tip is given as no value at all, so that no tip appears; a screen reader gets the
      // empty text.
      return t.isEmpty() && role == Qt::ToolTipRole ? QVariant() : QVariant(t);
    }
    case Qt::TextAlignmentRole:
      if (index.column() == kAmount || index.column() == kPercent)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    case Qt::FontRole:
      if (r.group) {
        QFont f;
        f.setBold(true);
        return f;
      }
      return {};
    case kBarRole: {
      if (r.group || index.column() != kBar) return {};
      const SNutrientLine& l = m_report.Line(r.id);
      const double nan = std::numeric_limits<double>::quiet_NaN();
      // The amount held against the limit is the limit's own (retinol for vitamin A).
      const bool ownLimit = l.upperLimit && l.upperLimitOf && *l.upperLimitOf == r.id;
      // The delegate reads these four by position, so both sides must change together; NaN means
      // no mark. overUpper goes along even when the limit's mark is withheld, so a bar with a
      // target can turn red without showing a limit.
      return QVariantList{l.amount, l.target ? *l.target : nan, ownLimit ? *l.upperLimit : nan,
                          l.overUpper};
    }
    default:
      return {};
  }
}

void CNutrientBarDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  // The base class draws the background and selection first. It adds no text under the bar, as the
  // model gives this column no display value.
  QStyledItemDelegate::paint(p, option, index);
  const QVariantList v = index.data(CNutrientsModel::kBarRole).toList();
  // A heading row has no bar numbers, so its list is empty and it ends here.
  if (v.size() != 4) return;
  const double amount = v[0].toDouble(), target = v[1].toDouble(), most = v[2].toDouble();
  const bool over = v[3].toBool();
  if (std::isnan(target) && std::isnan(most)) return;
  // The scale reaches past the largest of the three, so every mark stays inside.
  double top = amount;
  // With an amount of 50, a target of 100 and a limit of 120, the scale ends at max(50, 150, 132)
  // = 150, so the bar fills a third and the target's mark stands at two thirds.
  if (!std::isnan(target)) top = std::max(top, target * 1.5);
  if (!std::isnan(most)) top = std::max(top, most * 1.1);
  // Guards the divisions by top below; written this way round, it also stops a NaN.
  if (!(top > 0)) return;
  const QRect r = option.rect.adjusted(4, option.rect.height() / 4, -4, -option.rect.height() / 4);
  const QPalette& pal = option.palette;
  const QColor base = pal.color(QPalette::Base);
  const QColor green = ReadableOn(QColor(0x2e, 0x9d, 0x4a), {base}, 3.0);
  const QColor amber = ReadableOn(QColor(0xd8, 0x8c, 0x1a), {base}, 3.0);
  const QColor red = ReadableOn(QColor(0xd0, 0x30, 0x30), {base}, 3.0);
  // The view paints other cells with the same painter, so the pen and brush set here must be put
  // back.
  p->save();
  p->setPen(pal.color(QPalette::Mid));
  p->setBrush(Qt::NoBrush);
  // Qt draws an outline one pixel wider and taller than its rectangle, hence the one taken off.
  p->drawRect(r.adjusted(0, 0, -1, -1));
  const int w = static_cast<int>(std::lround(r.width() * std::min(1.0, amount / top)));
  // Without a target this stays false, so such a bar is amber until it is over its limit. Being
  // over wins over having met the target.
  const bool met = !std::isnan(target) && amount >= target;
  p->fillRect(QRect(r.left(), r.top(), w, r.height()), over ? red : met ? green : amber);
  // A mark is three pixels wide, centred on its value, and taller than the bar so that it shows
  // over the fill. On a bar 150 wide with a scale to 150, a target of 100 covers pixels 99 to 101
  // from the left edge.
  const auto mark = [&](double at, const QColor& c) {
    const int x = r.left() + static_cast<int>(std::lround(r.width() * at / top));
    p->fillRect(QRect(x - 1, option.rect.top() + 2, 3, option.rect.height() - 4), c);
  };
  if (!std::isnan(target)) mark(target, pal.color(QPalette::Text));
  if (!std::isnan(most)) mark(most, red);
  p->restore();
}

// Builds both tabs empty; SetScopes brings the first data. The pointers in parts are not owned and
// each Refresh reads through them, so they must be set and outlive their use here.
CNutrientsWindow::CNutrientsWindow(SParts parts, SNutrientPerson person, QWidget* parent)
    : QWidget(parent, Qt::Window), m_parts(std::move(parts)), m_person(person) {
  setWindowTitle(Text(IDS_NUTRIENTS_TITLE));
  // Closing only hides the window, so pointers to it stay valid and it can be shown again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* top = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  auto* showLabel = new QLabel(Text(IDS_NUTRIENTS_SHOW), this);
  m_scopeChooser = new QComboBox(this);
  showLabel->setBuddy(m_scopeChooser);
  m_heading = new QLabel(this);
  // A scope's name is shown as it is, even if it holds characters that would pass for rich text.
  m_heading->setTextFormat(Qt::PlainText);
  row->addWidget(showLabel);
  row->addWidget(m_scopeChooser);
  row->addWidget(m_heading, 1);
  top->addLayout(row);
  m_tabs = new QTabWidget(this);
  top->addWidget(m_tabs, 1);

  // The name function comes from m_parts because parts itself has been moved from by now.
  m_model = new CNutrientsModel(m_parts.foodName, this);
  m_table = new QTableView(this);
  m_table->setModel(m_model);
  // The view does not take ownership of a delegate, so the table is made its parent to have it
  // deleted.
  m_table->setItemDelegateForColumn(CNutrientsModel::kBar, new CNutrientBarDelegate(m_table));
  m_table->setAccessibleName(Text(IDS_NUTRIENTS_TITLE));
  m_table->verticalHeader()->hide();
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setWordWrap(false);
  m_table->horizontalHeader()->setStretchLastSection(true);
  m_table->setColumnWidth(CNutrientsModel::kBar, m_table->fontMetrics().averageCharWidth() * 24);
  for (int r = 0; r < m_model->rowCount(); ++r) {
    // Once is enough, as the model's rows never move.
    if (!m_model->IdOfRow(r)) m_table->setSpan(r, 0, 1, CNutrientsModel::kColumnCount);
  }
  m_tabs->addTab(m_table, Text(IDS_NUTRIENTS_TAB));

  // Has no parent yet; the scroll area takes ownership of it in setWidget.
  auto* page = new QWidget;
  auto* q = new QVBoxLayout(page);
  m_score = new QLabel(page);
  QFont big = m_score->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  m_score->setFont(big);
  m_score->setTextFormat(Qt::PlainText);
  q->addWidget(m_score);
  m_components = NewTextTable({IDS_HEI_COL_COMPONENT, IDS_HEI_COL_SCORE, IDS_HEI_COL_POINTS,
                               IDS_HEI_COL_EATEN, IDS_HEI_COL_FULL},
                              page);
  m_components->setAccessibleName(Text(IDS_QUALITY_TAB));
  q->addWidget(m_components);
  m_changes = new QLabel(page);
  m_changes->setTextFormat(Qt::PlainText);
  m_changes->setWordWrap(true);
  q->addWidget(m_changes);
  m_withoutValues = new QLabel(page);
  m_withoutValues->setTextFormat(Qt::PlainText);
  q->addWidget(m_withoutValues);
  m_groupsHeading = new QLabel(page);
  m_groupsHeading->setTextFormat(Qt::PlainText);
  q->addWidget(m_groupsHeading);
  m_groups = NewTextTable(
      {IDS_GROUPS_COL_GROUP, IDS_GROUPS_COL_EATEN, IDS_NUTRIENTS_COL_UNIT, IDS_GROUPS_COL_PATTERN},
      page);
  m_groupsHeading->setBuddy(m_groups);
  q->addWidget(m_groups);
  auto* limitsHeading = new QLabel(Text(IDS_LIMITS_TITLE), page);
  q->addWidget(limitsHeading);
  m_limits = NewTextTable(
      {IDS_LIMITS_COL_LIMIT, IDS_LIMITS_COL_EATEN, IDS_LIMITS_COL_MOST, IDS_LIMITS_COL_STATE},
      page);
  m_limits->setAccessibleName(Text(IDS_LIMITS_TITLE));
  q->addWidget(m_limits);
  q->addStretch(1);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(page);
  // Lets the page follow the width of the view and grow when FitHeight changes the height of its
  // tables.
  scroll->setWidgetResizable(true);
  m_tabs->addTab(scroll, Text(IDS_QUALITY_TAB));

  connect(m_scopeChooser, &QComboBox::currentIndexChanged, this, &CNutrientsWindow::SetScope);
  const int w = fontMetrics().averageCharWidth();
  resize(w * 150, fontMetrics().height() * 40);
}

void CNutrientsWindow::SetScopes(std::vector<SNutrientsScope> scopes, int current) {
  m_scopes = std::move(scopes);
  {
    // Clearing the list and adding its first item both change the current index. Unblocked, the
    // first item would run SetScope and a whole Refresh before the wanted scope is chosen.
    const QSignalBlocker block(m_scopeChooser);
    m_scopeChooser->clear();
    for (const SNutrientsScope& s : m_scopes) m_scopeChooser->addItem(s.name);
  }
  // Drops the old index, which may lie past the end of the new list, so that Refresh cannot use it
  // even if current is out of range and SetScope returns at once.
  m_scope = -1;
  SetScope(current);
}

void CNutrientsWindow::SetScope(int index) {
  if (index < 0 || index >= static_cast<int>(m_scopes.size())) return;
  m_scope = index;
  // When the user picks from the list, the indexes already agree. When code calls this, the list
  // is moved silently, so that Refresh runs once and not twice.
  if (m_scopeChooser->currentIndex() != index) {
    const QSignalBlocker block(m_scopeChooser);
    m_scopeChooser->setCurrentIndex(index);
  }
  Refresh();
}

// The person decides the targets, the pattern and the limits, so both tabs are built anew.
void CNutrientsWindow::SetPerson(const SNutrientPerson& person) {
  m_person = person;
  Refresh();
}

void CNutrientsWindow::Refresh() {
  // The tally is kept between calls, so without this the entries would add to those of the last
  // Refresh. With no scope chosen it stays empty, and the report is built from nothing.
  m_tally.Clear();
  if (m_scope >= 0)
    m_tally.Add(*m_parts.profiles, m_scopes[static_cast<size_t>(m_scope)].entries());
  const SNutrientReport report =
      BuildNutrientReport(m_tally, *m_parts.profiles, *m_parts.dri, m_person);
  m_model->SetReport(report);
  m_heading->setText(
      m_scope < 0 ? QString()
                  : Q(FormatString(IDS_NUTRIENTS_ENTRIES,
                                   {m_scopes[static_cast<size_t>(m_scope)].name.toStdString(),
                                    std::to_string(report.entries)})));
  // The score may be missing, which FillQuality handles; it must be set before that call.
  m_hei = ScoreHei(report.totals);
  FillQuality();
}

void CNutrientsWindow::FillQuality() {
  const CNutrientTotals& totals = m_model->Report().totals;
  // Rows must exist before SetRow fills them; with no score, zero rows clear the old ones.
  m_components->setRowCount(m_hei ? kHeiComponentCount : 0);
  if (!m_hei) {
    m_score->setText(Text(IDS_HEI_NONE));
    m_changes->clear();
  } else {
    m_score->setText(Q(FormatString(IDS_HEI_TOTAL, {HeiScoreText(m_hei->total)})));
    for (int i = 0; i < kHeiComponentCount; ++i) {
      const SHeiComponentScore& c = m_hei->components[static_cast<size_t>(i)];
      // Score and standard are matched by position. The eaten density and the one for full points
      // both go through HeiDensityText, so the two columns can be compared directly.
      const SHeiStandard& s = HeiStandards()[static_cast<size_t>(i)];
      SetRow(m_components, i,
             {Q(HeiComponentName(c.component)), Q(HeiScoreText(c.score)), QString::number(s.points),
              Q(HeiDensityText(c.component, c.density)), Q(HeiDensityText(c.component, s.best))});
    }
    QStringList lines{Text(IDS_HEI_CHANGES)};
    for (const SHeiChange& ch : HeiBestChanges(*m_hei)) lines << Q(HeiChangeText(ch));
    // The heading is the first line, so a size of one means that no change was found, and the
    // heading gives way to a single message.
    if (lines.size() == 1) lines = QStringList{Text(IDS_HEI_NO_CHANGES)};
    m_changes->setText(lines.join('\n'));
  }
  m_withoutValues->setVisible(m_hei && m_hei->foodsWithoutValues > 0);
  if (m_hei && m_hei->foodsWithoutValues > 0) {
    m_withoutValues->setText(
        Q(FormatString(IDS_HEI_WITHOUT_VALUES,
                       {std::to_string(m_hei->foodsWithoutValues), std::to_string(m_hei->foods)})));
  }
  FitHeight(m_components);

  const double target = m_person.energyTarget ? *m_person.energyTarget : 2000.0;
  // There may be no level; the empty report then leaves the groups table without rows.
  const SPatternLevel* level = m_parts.pattern->LevelFor(target);
  const SPatternGroupReport groups =
      level ? PatternGroupsOf(totals, *level, m_person.female) : SPatternGroupReport{};
  // Names the energy of the pattern in the report, which need not equal the person's target.
  m_groupsHeading->setText(
      Q(FormatString(IDS_GROUPS_TITLE, {NutrientAmountText(groups.patternEnergy)})));
  // This name follows the heading, which changes with the pattern, so it is set here rather than
  // once in the constructor.
  m_groups->setAccessibleName(m_groupsHeading->text());
  m_groups->setRowCount(static_cast<int>(groups.groups.size()));
  for (size_t i = 0; i < groups.groups.size(); ++i) {
    const SPatternGroupLine& g = groups.groups[i];
    SetRow(m_groups, static_cast<int>(i),
           {Q(PatternGroupName(g.group)), Amount(g.eaten), Q(NutrientUnitText(g.unit)),
            Q(PatternAmountText(g))});
  }
  FitHeight(m_groups);
  const std::vector<SGuidelineLimitLine> limits = GuidelineLimitsOf(totals, m_person.female);
  m_limits->setRowCount(static_cast<int>(limits.size()));
  for (size_t i = 0; i < limits.size(); ++i) {
    const SGuidelineLimitLine& l = limits[i];
    // These two are shares of energy and are shown as percentages; their empty unit below is not
    // used.
    const bool share =
        l.limit == EGuidelineLimit::kAddedSugars || l.limit == EGuidelineLimit::kSaturatedFat;
    const QString unit =
        l.limit == EGuidelineLimit::kSodium    ? Q(NutrientUnitText(ENutrientUnit::kMilligram))
        : l.limit == EGuidelineLimit::kAlcohol ? Q(NutrientUnitText(ENutrientUnit::kDrinks))
                                               : QString();
    const auto text = [&](double v) {
      return share ? Q(FormatString(IDS_LIMITS_PERCENT, {NutrientAmountText(v)}))
                   : Amount(v) + ' ' + unit;
    };
    // A limit without a value keeps its row and its most, but leaves the eaten and state cells
    // empty rather than claiming it is met. Alcohol's limit may be reached, so it is shown as a
    // plain amount, while the others are worded as under theirs.
    SetRow(m_limits, static_cast<int>(i),
           {Q(GuidelineLimitName(l.limit)), l.value ? text(*l.value) : QString(),
            l.limit == EGuidelineLimit::kAlcohol
                ? text(l.most)
                : Q(FormatString(IDS_LIMITS_UNDER, {text(l.most).toStdString()})),
            !l.value ? QString()
            : l.over ? Text(IDS_LIMITS_OVER)
                     : Text(IDS_LIMITS_WITHIN)});
  }
  FitHeight(m_limits);
}
