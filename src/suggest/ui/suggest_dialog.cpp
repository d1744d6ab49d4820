/*
 * Lets the user choose which foods may be suggested, runs the search and shows its result. Each
 * change of a choice goes through Suggest, which rebuilds the food list, fills a new request from
 * the context, solves it on the calling thread and redraws both tables and the texts. The food
 * list, the request and the suggestion belong to the same run, since suggested foods are indexes
 * into that list. Eating hands the foods to the context's callback and closes the dialog.
 */
#include "suggest/ui/suggest_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ui/string_text.h"
#include "food/food_names.h"
#include "food/food_table.h"
#include "res/string_ids.h"
#include "suggest/suggest_foods.h"
#include "suggest/suggestion_text.h"

namespace {

// Turns "12;Milk[1 cup" into "Milk (1 cup)". Only built-in names have their bracket rewritten; a
// bracket in a personal food's name stays as it is.
QString FoodText(CPersonalFoods& personal, uint16_t food) {
  // The name text is "index;Name[serving": the list shows the name and the serving.
  QString t = QString::fromStdString(FoodName(personal, food));
  const int semi = t.indexOf(QLatin1Char(';'));
  if (semi >= 0) t = t.mid(semi + 1);
  if (food < kBuiltInFoodCount) {
    const int bracket = t.indexOf(QLatin1Char('['));
    if (bracket >= 0) t = t.left(bracket) + QStringLiteral(" (") + t.mid(bracket + 1) + ")";
  }
  return t;
}

QTableWidgetItem* Number(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

CSuggestFoodsDlg::CSuggestFoodsDlg(CPersonalFoods& personal, SSuggestContext context,
                                   QWidget* parent)
    : QDialog(parent), m_personal(personal), m_context(std::move(context)) {
  setWindowTitle(Text(IDS_SUGGEST_TITLE));
  setSizeGripEnabled(true);
  m_preferFavorites = new QCheckBox(Text(IDS_SUGGEST_PREFER_FAVOURITES), this);
  m_usePersonal = new QCheckBox(Text(IDS_SUGGEST_USE_PERSONAL), this);
  // With no personal foods the box is both cleared and disabled. The state is set before the
  // signals are connected, so it starts no search while widgets are still missing.
  m_usePersonal->setChecked(m_context.personalCount > 0);
  m_usePersonal->setEnabled(m_context.personalCount > 0);
  m_groups = new QListWidget(this);
  m_groups->setAccessibleName(Text(IDS_SUGGEST_GROUPS));
  // One row per group in group order: the row number is the group number, which BuildFoods and
  // SetGroupIncluded rely on.
  for (int g = 0; g < kFoodGroupCount; ++g) {
    auto* item = new QListWidgetItem(QString::fromStdString(FoodGroupName(g)), m_groups);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  m_table = new QTableWidget(0, 3, this);
  m_table->setAccessibleName(Text(IDS_SUGGEST_FOODS));
  m_table->setHorizontalHeaderLabels(
      {Text(IDS_SUGGEST_FOOD), Text(IDS_SUGGEST_SERVINGS), Text(IDS_SUGGEST_GRAMS)});
  m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->verticalHeader()->hide();
  m_changes = new QTableWidget(kNutrientCount, 4, this);
  m_changes->setAccessibleName(Text(IDS_SUGGEST_CHANGES));
  m_changes->setHorizontalHeaderLabels({Text(IDS_SUGGEST_NUTRIENT), Text(IDS_SUGGEST_NOW),
                                        Text(IDS_SUGGEST_WITH), Text(IDS_SUGGEST_RANGE)});
  m_changes->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_changes->verticalHeader()->hide();
  m_verdict = new QLabel(this);
  m_verdict->setWordWrap(true);
  // Plain text keeps characters in a name from being read as markup.
  m_verdict->setTextFormat(Qt::PlainText);
  m_advice = new QLabel(this);
  m_advice->setWordWrap(true);
  m_advice->setTextFormat(Qt::PlainText);
  m_advice->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* buttons = new QDialogButtonBox(this);
  m_eat = buttons->addButton(Text(IDS_SUGGEST_EAT), QDialogButtonBox::AcceptRole);
  QPushButton* exclude =
      buttons->addButton(Text(IDS_SUGGEST_EXCLUDE), QDialogButtonBox::ActionRole);
  QPushButton* again = buttons->addButton(Text(IDS_SUGGEST_AGAIN), QDialogButtonBox::ActionRole);
  QPushButton* close = buttons->addButton(Text(IDS_SUGGEST_CLOSE), QDialogButtonBox::RejectRole);
  m_eat->setDefault(true);
  // The click is connected rather than the button box's accepted signal, so the dialog closes
  // through Eat, after the entries are handed over.
  connect(m_eat, &QPushButton::clicked, this, &CSuggestFoodsDlg::Eat);
  connect(exclude, &QPushButton::clicked, this, [this] {
    // The current row is -1 when the table has none.
    const int row = m_table->currentRow();
    if (row >= 0) ExcludeRow(row);
  });
  connect(again, &QPushButton::clicked, this, &CSuggestFoodsDlg::Suggest);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_preferFavorites, &QCheckBox::toggled, this, [this] { Suggest(); });
  connect(m_usePersonal, &QCheckBox::toggled, this, [this] { Suggest(); });
  // Connected after the groups were filled, because setting an item's flags or check state also
  // raises itemChanged.
  connect(m_groups, &QListWidget::itemChanged, this, [this] { Suggest(); });

  auto* left = new QVBoxLayout;
  left->addWidget(m_preferFavorites);
  left->addWidget(m_usePersonal);
  left->addWidget(new QLabel(Text(IDS_SUGGEST_GROUPS), this));
  left->addWidget(m_groups, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(m_verdict);
  right->addWidget(m_advice);
  right->addWidget(m_table, 1);
  right->addWidget(new QLabel(Text(IDS_SUGGEST_CHANGES), this));
  right->addWidget(m_changes, 1);
  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addLayout(right, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
  resize(820, 560);
  // Must come last: it reads the check boxes and groups and writes to the labels, both tables and
  // the eat button.
  Suggest();
}

// A real change raises toggled and so suggests again; setting the state it already has does
// nothing.
void CSuggestFoodsDlg::SetPreferFavorites(bool on) { m_preferFavorites->setChecked(on); }

void CSuggestFoodsDlg::SetGroupIncluded(int group, bool on) {
  // The change of check state raises itemChanged, which runs the search. The group must be a row
  // of the list, as item() gives null for any other.
  m_groups->item(group)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void CSuggestFoodsDlg::ExcludeRow(int row) {
  if (row < 0 || row >= static_cast<int>(m_suggestion.foods.size())) return;
  // The row leads to a suggested food, that to an index into m_foods, and that to the key. The key
  // is what is kept, because the next Suggest rebuilds m_foods and the indexes change.
  m_excluded.insert(
      static_cast<uint16_t>(m_foods[m_suggestion.foods[static_cast<size_t>(row)].food].key));
  Suggest();
}

// Collects the foods the current choices allow, built-in first and then personal. Exclusions last
// as long as the dialog and apply to both kinds.
void CSuggestFoodsDlg::BuildFoods() {
  m_foods.clear();
  const std::set<uint16_t> favorites(m_context.favorites.begin(), m_context.favorites.end());
  auto add = [&](uint16_t f) {
    if (m_excluded.count(f) != 0) return;
    m_foods.push_back(SuggestFoodOf(m_personal, f, favorites.count(f) != 0));
  };
  for (uint16_t f = 0; f < kBuiltInFoodCount; ++f) {
    const int g = GroupOfFood(f);
    // A food without a group has no row to look up and is left out.
    if (g >= 0 && m_groups->item(g)->checkState() == Qt::Checked) add(f);
  }
  if (m_usePersonal->isChecked())
    for (int k = 0; k < m_context.personalCount; ++k)
      add(static_cast<uint16_t>(kBuiltInFoodCount + k));
}

void CSuggestFoodsDlg::Suggest() {
  BuildFoods();
  SSuggestRequest& r = m_request;
  // Starting from a default request keeps nothing of the previous run and restores the default
  // limits of the search.
  r = SSuggestRequest();
  r.dayTotal = m_context.dayTotal;
  r.low = m_context.low;
  r.high = m_context.high;
  // Needs the ranges copied above; it narrows the request's copy and leaves the context's as
  // given.
  CapEnergyAtTarget(&r, m_context.energyTarget);
  r.entries = m_context.entries;
  // Copied in the same order, so an index in the suggestion fits both m_foods and the request.
  r.foods = m_foods;
  r.preferFavorites = m_preferFavorites->isChecked();
  // The function refers to m_personal, so the personal foods must outlive the dialog.
  r.amountOf = SuggestedEntryAmounts(m_personal);
  m_suggestion = SuggestFoods(r);
  Show();
}

void CSuggestFoodsDlg::Show() {
  const SSuggestion& s = m_suggestion;
  QStringList unmet;
  for (int n : s.unmet) unmet << Text(kNutrientNameBase + n);
  // Nothing short before the search, everything closed, or the nutrients still open, tested in
  // that order.
  QString verdict = s.shortBefore.empty() ? Text(IDS_SUGGEST_NOTHING_SHORT)
                    : unmet.isEmpty()     ? Text(IDS_SUGGEST_ALL_MET)
                                          : Text(IDS_SUGGEST_UNMET).arg(unmet.join(", "));
  // Without a gap there was nothing to prove best, so the note on a stopped search is left out.
  if (!s.optimal && !s.shortBefore.empty())
    verdict += QStringLiteral(" ") + Text(IDS_SUGGEST_STOPPED);
  m_verdict->setText(verdict);
  QStringList advice;
  const SuggestFoodName name = [this](uint32_t key) {
    return FoodText(m_personal, static_cast<uint16_t>(key)).toStdString();
  };
  // Works from the request, so energy is measured against the capped high.
  for (const SExcess& e : Excesses(m_request))
    advice << QString::fromStdString(ExcessText(m_request, e, name));
  for (const SUnmet& u : s.why) advice << QString::fromStdString(UnmetText(u));
  advice << QString::fromStdString(RangesText(m_request.low, m_request.high));
  advice << Text(IDS_SUGGEST_RULES);
  m_advice->setText(advice.join(QLatin1Char('\n')));

  // The rows must exist before items are set. The table owns its items and deletes those that are
  // replaced.
  m_table->setRowCount(static_cast<int>(s.foods.size()));
  for (size_t i = 0; i < s.foods.size(); ++i) {
    const SSuggestedFood& f = s.foods[i];
    const int row = static_cast<int>(i);
    m_table->setItem(
        row, 0,
        new QTableWidgetItem(FoodText(m_personal, static_cast<uint16_t>(m_foods[f.food].key))));
    m_table->setItem(row, 1, Number(QString::number(f.Servings())));
    m_table->setItem(row, 2, Number(QString::number(f.grams)));
  }
  // Gives the exclude button a current row to act on at once.
  if (!s.foods.empty()) m_table->selectRow(0);
  for (int n = 0; n < kNutrientCount; ++n) {
    m_changes->setItem(n, 0, new QTableWidgetItem(Text(kNutrientNameBase + n)));
    m_changes->setItem(n, 1, Number(QString::number(m_context.dayTotal[n])));
    auto* with = Number(QString::number(s.total[n]));
    // Bold marks the totals the suggested foods change.
    if (s.total[n] != m_context.dayTotal[n]) {
      QFont bold = with->font();
      bold.setBold(true);
      with->setFont(bold);
    }
    m_changes->setItem(n, 2, with);
    m_changes->setItem(
        n, 3,
        Number(n == 0 ? QString()
                      : Text(IDS_SUGGEST_RANGE_TEXT).arg(m_context.low[n]).arg(m_context.high[n])));
  }
  m_changes->resizeColumnsToContents();
  m_eat->setEnabled(!s.foods.empty() && static_cast<bool>(m_context.eat));
}

void CSuggestFoodsDlg::Eat() {
  // Checked here as well as by the button's state, because Eat can be called directly.
  if (m_suggestion.foods.empty() || !m_context.eat) return;
  std::vector<CFood> entries;
  // An entry takes the suggestion's grams; the quarter servings are only for display.
  for (const SSuggestedFood& f : m_suggestion.foods)
    entries.emplace_back(static_cast<uint16_t>(m_foods[f.food].key), f.grams);
  m_context.eat(entries);
  accept();
}
