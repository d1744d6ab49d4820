/*
 * Lets the user find a survey food, choose a household portion and copy that serving into the
 * personal food file. Control runs down a chain: Search fills m_shown and the list row for row,
 * ShowChosen offers the portions of the chosen row, and ShowValues shows the serving and suggests
 * a name. Chosen turns the list's row back into a table entry through m_shown, so the two must
 * stay in step. AddChosen builds the serving again from the same choice and hands it to
 * ChangePersonalFoodFile.
 */
#include "food/ui/usda_food_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "base/ui/dialog_colors.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "food/food_search_tables.h"
#include "food/number_text.h"
#include "food/personal_food_file.h"
#include "food/ranked_search.h"
#include "food/ui/personal_food_events.h"
#include "food/usda_table.h"
#include "res/string_ids.h"

namespace {

// Four significant digits: 28.349 becomes "28.35" and 100 stays "100", while 12340 turns into
// "1.234e+04".
QString GramsText(double grams) { return QString::number(grams, 'g', 4); }

// One serving of the chosen portion, grams rounded to whole grams (at least 1).
SPersonalFood ServingOf(const SUsdaFood& food, const SFoodPortion& portion) {
  SPersonalFood p;
  // The nutrients are computed from the rounded weight, so they agree with the weight stored
  // beside them: a portion of 28.35 g gets the amounts of 28 g, and one of 0.4 g those of 1 g.
  const double grams = std::max(1.0, std::round(portion.grams));
  const CNutrients a = UsdaAmounts(food, grams);
  for (int i = 0; i < kNutrientCount; ++i) p.values[static_cast<size_t>(i)] = a[i];
  p.serving = portion.text;
  // Every nutrient of the survey food follows the personal one.
  p.source = SFoodSource::Survey(food.code);
  return p;
}

// A food without household portions is offered by 100 g.
std::vector<SFoodPortion> PortionsOf(const SUsdaFood& food) {
  // ShowChosen, ShowValues and AddChosen share this list, so an index of the portions box means
  // the same portion in each of them.
  if (!food.portions.empty()) return food.portions;
  return {{"100 " + StringOrEmpty(kNutrientShortUnitBase), 100}};
}

}  // namespace

CUsdaFoodDialog::CUsdaFoodDialog(CPersonalFoodEvents& events, QWidget* owner)
    : QDialog(owner), m_events(events) {
  setWindowTitle(Text(IDS_USDA_DIALOG_TITLE));
  ApplyDialogColors(this);
  m_search = new QLineEdit(this);
  m_found = new QLabel(this);
  m_results = new QListWidget(this);
  m_portions = new QComboBox(this);
  m_values = new QLabel(this);
  // Names and units are shown as they are, even if a character in them looks like markup.
  m_values->setTextFormat(Qt::PlainText);
  m_values->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Keeps the column from shrinking when the values are short or cleared.
  m_values->setMinimumWidth(m_values->fontMetrics().horizontalAdvance(QString(30, 'x')));
  m_name = new QLineEdit(this);
  m_add = new QPushButton(Text(IDS_USDA_ADD), this);
  auto* close = new QPushButton(Text(IDS_PERSONAL_CLOSE), this);

  auto* form = new QFormLayout;
  form->addRow(Text(IDS_USDA_SEARCH), m_search);
  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(m_found);
  left->addWidget(m_results, 1);
  middle->addLayout(left, 3);
  auto* right = new QFormLayout;
  right->addRow(Text(IDS_USDA_PORTION), m_portions);
  right->addRow(m_values);
  right->addRow(Text(IDS_PERSONAL_NAME_LABEL), m_name);
  middle->addLayout(right, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_add);
  buttons->addWidget(close);
  auto* all = new QVBoxLayout(this);
  all->addLayout(form);
  all->addLayout(middle, 1);
  all->addLayout(buttons);
  resize(900, 520);

  connect(m_search, &QLineEdit::textChanged, this, [this] { Search(); });
  // Enter in the search field finds and goes to what it found; no button takes it.
  for (QPushButton* b : {m_add, close}) b->setAutoDefault(false);
  connect(m_search, &QLineEdit::returnPressed, this, [this] {
    Search();
    if (m_results->count() > 0) m_results->setFocus();
  });
  connect(m_results, &QListWidget::currentRowChanged, this, [this] { ShowChosen(); });
  connect(m_portions, &QComboBox::currentIndexChanged, this, [this] { ShowValues(); });
  connect(m_add, &QPushButton::clicked, this, [this] { AddChosen(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // Lists the first foods before anything is typed; it comes last because it uses the widgets and
  // connections made above.
  Search();
}

void CUsdaFoodDialog::Search() {
  const CUsdaTable& table = CUsdaTable::Instance();
  const CFoodQuery query(m_search->text().toStdString());
  if (query.Empty()) {
    m_shown.clear();
    // An empty query lists the start of the table in its own order, up to the same limit as a
    // search.
    for (size_t i = 0; i < table.Count() && m_shown.size() < kMaxShown; ++i) m_shown.push_back(i);
  } else {
    m_shown = SearchTable(query, SurveyFoodSearch(), kMaxShown);
  }
  QStringList names;
  names.reserve(static_cast<int>(m_shown.size()));
  for (size_t i : m_shown) names.push_back(QString::fromStdString(table.Food(i).name));
  // With updates off the list is repainted once, not after both the clearing and the refilling.
  m_results->setUpdatesEnabled(false);
  m_results->clear();
  m_results->addItems(names);
  m_results->setUpdatesEnabled(true);
  // A full list gets a plus, as more foods may match: 37 results read "37", 500 read "500+".
  m_found->setText(QString::fromStdString(
      FormatString(IDS_USDA_FOUND,
                   {std::to_string(m_shown.size()) + (m_shown.size() == kMaxShown ? "+" : "")})));
  // The best match is chosen as one types.
  if (!m_shown.empty()) m_results->setCurrentRow(0);
  // Called outright as well, because a search that finds nothing in an already empty list changes
  // no row and sends no signal.
  ShowChosen();
}

const SUsdaFood* CUsdaFoodDialog::Chosen() const {
  const int row = m_results->currentRow();
  // Search replaces m_shown before it refills the list, so a row is checked against the new size
  // too. The pointer returned leads into the static table and outlives the dialog.
  if (row < 0 || static_cast<size_t>(row) >= m_shown.size()) return nullptr;
  return &CUsdaTable::Instance().Food(m_shown[static_cast<size_t>(row)]);
}

void CUsdaFoodDialog::ShowChosen() {
  const SUsdaFood* food = Chosen();
  // Clearing and filling the box would call ShowValues for half-filled states. The first portion
  // added becomes the current one, and ShowValues then runs once for the final state.
  m_portions->blockSignals(true);
  m_portions->clear();
  if (food != nullptr) {
    for (const SFoodPortion& p : PortionsOf(*food)) {
      m_portions->addItem(QString::fromStdString(p.text) + " (" + GramsText(p.grams) + " " +
                          Text(kNutrientShortUnitBase) + ")");
    }
  }
  m_portions->blockSignals(false);
  ShowValues();
}

void CUsdaFoodDialog::ShowValues() {
  const SUsdaFood* food = Chosen();
  const int index = m_portions->currentIndex();
  m_add->setEnabled(food != nullptr && index >= 0);
  if (food == nullptr || index < 0) {
    m_values->clear();
    m_name->clear();
    return;
  }
  const SPersonalFood serving = ServingOf(*food, PortionsOf(*food)[static_cast<size_t>(index)]);
  QString text = QString::fromStdString(
      FormatString(IDS_USDA_PER_SERVING, {std::to_string(serving.values[0])}));
  // Nutrient 0, the weight, is in the heading already; the name and unit strings are numbered in
  // nutrient order.
  for (int i = 1; i < kNutrientCount; ++i) {
    text += "\n" + Text(kNutrientNameBase + i) + ": " +
            QString::fromStdString(WholeToText(serving.values[static_cast<size_t>(i)])) + " " +
            Text(kNutrientShortUnitBase + i);
  }
  m_values->setText(text);
  // Another food or portion suggests a new name and replaces what the user typed here.
  m_name->setText(QString::fromStdString(PersonalFoodNameFrom(food->name, serving)));
}

bool CUsdaFoodDialog::AddChosen() {
  const SUsdaFood* food = Chosen();
  const int index = m_portions->currentIndex();
  if (food == nullptr || index < 0) return false;
  SPersonalFood serving = ServingOf(*food, PortionsOf(*food)[static_cast<size_t>(index)]);
  serving.name = m_name->text().toStdString();
  // Appended to the file as it is when added, whatever was added to it meanwhile.
  CPersonalFoodFile file;
  SPersonalFoodProblem problem;
  // Tells a food that Add turned down from a failed lock, read or write. It stays false when the
  // edit is not reached.
  bool refused = false;
  const SPersonalFoodEdit r = ChangePersonalFoodFile(
      this, m_events,
      [&](CPersonalFoodFile& now) {
        // Returning false here makes the edit end without a write.
        refused = !now.Add(serving, &problem);
        return !refused;
      },
      &file);
  if (refused) {
    ShowMessage(this, QString::fromStdString(problem.message));
    m_name->setFocus();
    return false;
  }
  // ChangePersonalFoodFile has already shown the message for its own failures, so none is added.
  if (!r.written) return false;
  ShowMessage(this, QString::fromStdString(FormatString(IDS_USDA_ADDED, {serving.name})),
              EMessageButtons::kOk, EMessageIcon::kInformation);
  return true;
}
