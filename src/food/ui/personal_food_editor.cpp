/*
 * Shows the foods of the personal food file beside a form for the selected one, and writes each
 * change at once. m_file is the copy the list was built from, and m_lines maps list rows to its
 * lines. Saving and deleting both go through Apply, which makes the change on the file as it is at
 * that moment and then rebuilds the list from m_file.
 */
#include "food/ui/personal_food_editor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/dialog_colors.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "food/nutrients.h"
#include "food/ui/personal_food_events.h"
#include "res/string_ids.h"

CPersonalFoodEditor::CPersonalFoodEditor(CPersonalFoodEvents& events, QWidget* owner)
    : QDialog(owner), m_events(events) {
  setWindowTitle(Text(IDS_PERSONAL_EDITOR_TITLE));
  ApplyDialogColors(this);
  m_list = new QListWidget(this);
  m_name = new QLineEdit(this);
  m_serving = new QLineEdit(this);
  auto* form = new QFormLayout;
  form->addRow(Text(IDS_PERSONAL_NAME_LABEL), m_name);
  form->addRow(Text(IDS_PERSONAL_SERVING_LABEL), m_serving);
  for (int i = 0; i < kNutrientCount; ++i) {
    auto* field = new QLineEdit(this);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QString(9, '0')));
    // Field i edits values[i] of a food; field 0 is the grams of the serving.
    m_values[static_cast<size_t>(i)] = field;
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addWidget(new QLabel(Text(kNutrientShortUnitBase + i), this));
    row->addStretch();
    form->addRow((i == 0 ? Text(IDS_PERSONAL_FIELD_GRAMS) : Text(kNutrientNameBase + i)) + ":",
                 row);
  }
  auto* add = new QPushButton(Text(IDS_PERSONAL_NEW), this);
  m_save = new QPushButton(Text(IDS_PERSONAL_SAVE), this);
  m_delete = new QPushButton(Text(IDS_PERSONAL_DELETE), this);
  auto* close = new QPushButton(Text(IDS_PERSONAL_CLOSE), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(m_save);
  buttons->addWidget(m_delete);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* middle = new QHBoxLayout;
  middle->addWidget(m_list, 1);
  middle->addLayout(form, 1);
  auto* all = new QVBoxLayout(this);
  all->addLayout(middle, 1);
  all->addLayout(buttons);
  resize(760, 440);

  // Connected once all widgets exist, since ShowSelected writes to the form fields and the delete
  // button. Reload comes last and fills the list for the first time.
  connect(m_list, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
  connect(add, &QPushButton::clicked, this, [this] { NewFood(); });
  connect(m_save, &QPushButton::clicked, this, [this] { SaveFood(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { DeleteFood(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  Reload(std::nullopt);
}

void CPersonalFoodEditor::Reload(std::optional<size_t> select) {
  LoadPersonalFoodFile(this, m_events.Foods(), &m_file);
  ShowFile(select);
}

// Signals are blocked while the list is rebuilt, or clear and addItem could call ShowSelected with
// rows and m_lines out of step. ShowSelected is then called once by hand, which also refreshes the
// form when the row number is unchanged.
void CPersonalFoodEditor::ShowFile(std::optional<size_t> select) {
  m_lines = m_file.EditableLines();
  m_list->blockSignals(true);
  m_list->clear();
  m_list->addItem(Text(IDS_PERSONAL_NEW_ITEM));
  int row = 0;
  // Row 0 is the entry for a new food, so m_lines[i] is at row i + 1. A select that is no longer
  // listed leaves row 0 chosen.
  for (size_t i = 0; i < m_lines.size(); ++i) {
    m_list->addItem(QString::fromStdString(m_file.Food(m_lines[i])->name));
    if (select && m_lines[i] == *select) row = static_cast<int>(i) + 1;
  }
  m_list->setCurrentRow(row);
  m_list->blockSignals(false);
  ShowSelected();
}

// Row 3 is m_lines[2]; row 0, the new food, and -1, no row, give nothing.
std::optional<size_t> CPersonalFoodEditor::SelectedLine() const {
  const int row = m_list->currentRow();
  if (row < 1 || static_cast<size_t>(row) > m_lines.size()) return std::nullopt;
  return m_lines[static_cast<size_t>(row - 1)];
}

// With no food selected the form is emptied and the delete button disabled.
void CPersonalFoodEditor::ShowSelected() {
  const std::optional<size_t> line = SelectedLine();
  const std::optional<SPersonalFood> food = line ? m_file.Food(*line) : std::nullopt;
  m_name->setText(food ? QString::fromStdString(food->name) : QString());
  m_serving->setText(food ? QString::fromStdString(food->serving) : QString());
  for (int i = 0; i < kNutrientCount; ++i) {
    m_values[static_cast<size_t>(i)]->setText(
        food ? QString::number(food->values[static_cast<size_t>(i)]) : QString());
  }
  m_delete->setEnabled(food.has_value());
}

void CPersonalFoodEditor::NewFood() {
  m_list->setCurrentRow(0);
  m_name->setFocus();
}

// Checks the form before the file is touched; with no line selected the food is added, otherwise
// that line is changed.
bool CPersonalFoodEditor::SaveFood() {
  SPersonalFood food;
  food.name = m_name->text().trimmed().toStdString();
  food.serving = m_serving->text().trimmed().toStdString();
  for (int i = 0; i < kNutrientCount; ++i) {
    bool ok = false;
    const QString text = m_values[static_cast<size_t>(i)]->text().trimmed();
    // An empty nutrient field counts as 0, but empty serving grams do not. toInt is not called for
    // an empty nutrient, so ok stays false and the test is repeated below. "12.5" fails toInt and
    // becomes -1, which the validation then reports.
    const int v = text.isEmpty() && i > 0 ? 0 : text.toInt(&ok);
    // A field that is no whole number gets the message of its range.
    food.values[static_cast<size_t>(i)] = ok || (text.isEmpty() && i > 0) ? v : -1;
  }
  if (const auto problem = ValidatePersonalFood(food)) {
    ShowMessage(this, QString::fromStdString(problem->message));
    // problem->field is either one of the two named constants or the index of a value field, which
    // ValueField takes.
    QLineEdit* field = problem->field == SPersonalFoodProblem::kName ? m_name
                       : problem->field == SPersonalFoodProblem::kServing
                           ? m_serving
                           : ValueField(problem->field);
    field->setFocus();
    field->selectAll();
    return false;
  }
  return Apply(SelectedLine(), [&](CPersonalFoodFile& now, std::optional<size_t> line,
                                   std::optional<size_t>* select, SPersonalFoodProblem* p) {
    *select = line ? now.Change(*line, food, p) : now.Add(food, p);
    return select->has_value();
  });
}

// The change runs on now, the file as just read, not on m_file, so additions by others are kept.
// True only when the file was written.
bool CPersonalFoodEditor::Apply(std::optional<size_t> line, const Change& change) {
  // The food as the list shows it: its line must still hold it when the change is made.
  const std::optional<SPersonalFood> shown = line ? m_file.Food(*line) : std::nullopt;
  // Copied beforehand, like shown, because m_file itself is handed to the call to be brought up to
  // date.
  const SPersonalFileStamp since = m_file.Stamp();
  SPersonalFoodProblem problem;
  bool gone = false, made = false;
  std::optional<size_t> select;
  const SPersonalFoodEdit r = ChangePersonalFoodFile(
      this, m_events,
      [&](CPersonalFoodFile& now) {
        // The whole food is compared, not just its line number: a line since removed or edited
        // differs from what the user saw, and the change is refused. A new food has no line and
        // skips the test.
        if (line && now.Food(*line) != shown) {
          gone = true;
          return false;
        }
        made = change(now, line, &select, &problem);
        return made;
      },
      &m_file, &since);
  // A wait given up or a lock not had changed nothing here: the form stays as typed.
  if (r.cancelled || !r.lockReason.empty()) return false;
  const QString file = QString::fromStdString(m_file.Path().string());
  // The order of the cases matters: gone also leaves made false, so it must come before the case
  // that shows problem.message, which nothing has filled then.
  if (r.writeError != 0) {
    m_file.Load(m_file.Path());  // what the file holds, not the change that was not written
  } else if (gone) {
    ShowMessage(this, Text(IDS_PERSONAL_FOOD_GONE).arg(file, QString::fromStdString(shown->name)));
  } else if (!r.readFailed && !made) {
    ShowMessage(this, QString::fromStdString(problem.message));
  } else if (r.written && r.changed) {
    ShowMessage(this, Text(IDS_PERSONAL_FILE_CHANGED).arg(file), EMessageButtons::kOk,
                EMessageIcon::kInformation);
  }
  // After a write the list selects what the change asked for, or the new food entry when it gave
  // no line, as a deletion does. Without a write the earlier line stays selected.
  ShowFile(r.written ? select : line);
  return r.written;
}

// The question names the food as listed. Should the file change while it is open, Apply finds that
// the line no longer holds that food and deletes nothing.
bool CPersonalFoodEditor::DeleteFood() {
  const std::optional<size_t> line = SelectedLine();
  if (!line) return false;
  const QString ask =
      QString::fromStdString(FormatString(IDS_PERSONAL_DELETE_ASK, {m_file.Food(*line)->name}));
  if (ShowMessage(this, ask, EMessageButtons::kYesNo, EMessageIcon::kQuestion) !=
      EMessageAnswer::kYes)
    return false;
  return Apply(line, [](CPersonalFoodFile& now, std::optional<size_t> k,
                        std::optional<size_t>* select, SPersonalFoodProblem*) {
    *select = std::nullopt;
    // k is the line given to Apply, tested above, so it is set.
    return now.Remove(*k);
  });
}
