/*
 * Takes a weight, with optional body fat, waist and note, for a chosen date. ShowDate fills the
 * fields from the log whenever the date changes; accept reads them back, checks each and builds
 * the entry only when all are good. Values are held in kilograms and centimetres, while the fields
 * show and read them in the units of the chosen system. The dialog only reads the log: storing the
 * entry is left to the caller.
 */
#include "diary/ui/log_weight_dialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <charconv>

#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "diary/ui/qt_date.h"
#include "res/string_ids.h"

namespace {

QString ShownValue(double value, EUnit unit) {
  return QString::fromStdString(UnitNumberText(value, unit, 1));
}

// The label of a field: its text and the unit a bare number is read in.
QString FieldLabel(int id, EUnit unit) {
  return Text(id).arg(Text(IDS_UNIT_SYMBOL_BASE + static_cast<int>(unit)));
}

}  // namespace

// The log is kept by reference and read at each change of date, so it must outlive the dialog.
CLogWeightDlg::CLogWeightDlg(const CWeightLog& log, QDate date, EUnitSystem units, QWidget* parent)
    : QDialog(parent),
      m_log(log),
      m_units(units),
      m_date(new QDateEdit(date, this)),
      m_weight(new QLineEdit(this)),
      m_fat(new QLineEdit(this)),
      m_waist(new QLineEdit(this)),
      m_note(new QLineEdit(this)),
      m_replaces(new QLabel(this)) {
  setWindowTitle(Text(IDS_LOG_WEIGHT_TITLE));
  m_date->setCalendarPopup(true);
  m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  // The same years FromQDate accepts, so a date picked here converts.
  m_date->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
  m_replaces->setWordWrap(true);
  auto* form = new QFormLayout;
  form->addRow(Text(IDS_LOG_WEIGHT_DATE), m_date);
  form->addRow(FieldLabel(IDS_LOG_WEIGHT_WEIGHT, WeightUnit(units)), m_weight);
  form->addRow(Text(IDS_LOG_WEIGHT_FAT), m_fat);
  form->addRow(FieldLabel(IDS_LOG_WEIGHT_WAIST, LengthUnit(units)), m_waist);
  form->addRow(Text(IDS_LOG_WEIGHT_NOTE), m_note);
  // Each field is named as its label reads, without the mnemonic.
  for (int row = 0; row < form->rowCount(); ++row) {
    auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
    QWidget* field = form->itemAt(row, QFormLayout::FieldRole)->widget();
    if (label != nullptr && field != nullptr)
      field->setAccessibleName(label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CLogWeightDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(m_replaces);
  layout->addWidget(buttons);
  connect(m_date, &QDateEdit::dateChanged, this, [this] { ShowDate(); });
  // The date was set before the signal was connected, so the first filling needs a call of its
  // own.
  ShowDate();
  m_weight->setFocus();
}

// Refills all the fields, so text typed before a change of date is replaced.
void CLogWeightDlg::ShowDate() {
  const auto date = FromQDate(m_date->date());
  const SWeightEntry* e = date ? m_log.Find(*date) : nullptr;
  // The date's own weight is there to change; a new date starts from the latest weight.
  const SWeightEntry* shown = e;
  // Entries are in date order, so the last is the latest. Only its weight is carried over: fat,
  // waist and note come from the date's own entry or stay empty.
  if (shown == nullptr && !m_log.Entries().empty()) shown = &m_log.Entries().back();
  m_weight->setText(shown ? ShownValue(shown->kg, WeightUnit(m_units)) : QString());
  // Selected, so that typing replaces the suggested weight.
  m_weight->selectAll();
  m_fat->setText(e && e->fatPercent ? QString::fromStdString(WeightNumberText(*e->fatPercent))
                                    : QString());
  m_waist->setText(e && e->waistCm ? ShownValue(*e->waistCm, LengthUnit(m_units)) : QString());
  m_note->setText(e ? QString::fromStdString(e->note) : QString());
  m_replaces->setText(
      e ? Text(IDS_LOG_WEIGHT_REPLACES)
              .arg(QString::fromStdString(QuantityText(e->kg, WeightUnit(m_units), 1)))
        : QString());
  m_replaces->setVisible(e != nullptr);
}

// Checks weight, waist and then fat, and stops at the first that fails, with its field focused.
// m_entry is set only after the last check, so a refused attempt leaves it as it was.
void CLogWeightDlg::accept() {
  const auto date = FromQDate(m_date->date());
  if (!date) return;
  // Reads one field into *out; a number without a unit is taken in the unit bare. False means the
  // message has been shown and *out is empty.
  auto value = [&](QLineEdit* field, EQuantity kind, EUnit bare, double lo, double hi,
                   std::optional<double>* out) {
    const std::string text = field->text().trimmed().toStdString();
    out->reset();
    if (text.empty() && kind == EQuantity::kLength) return true;  // the waist may stay empty
    SQuantity q;
    const EUnitError e = ParseQuantity(text, kind, bare, &q);
    std::string message;
    if (e != EUnitError::kOk)
      message = UnitErrorText(e, text, kind);
    else if (!InUnitRange(q.value, lo, hi))
      message = UnitRangeText(q, lo, hi, 1);
    if (!message.empty()) {
      ShowMessage(this, QString::fromStdString(message));
      field->setFocus();
      field->selectAll();
      return false;
    }
    *out = q.value;
    return true;
  };
  std::optional<double> kg, waist;
  // The || stops at the first bad field, so only one message shows at a time. Past this point kg
  // has a value, since the weight, unlike the waist, may not be empty.
  if (!value(m_weight, EQuantity::kWeight, WeightUnit(m_units), kMinWeightKg, kMaxWeightKg, &kg) ||
      !value(m_waist, EQuantity::kLength, LengthUnit(m_units), kMinWaistCm, kMaxWaistCm, &waist))
    return;
  std::optional<double> fat;
  // The percent sign is optional: "18.5%" and "18.5" read the same. An empty field leaves fat
  // without a value.
  if (const QString text = m_fat->text().trimmed().remove(QLatin1Char('%')); !text.isEmpty()) {
    bool ok = false;
    // The C locale reads a decimal point whatever the system's language.
    const double pct = QLocale::c().toDouble(text, &ok);
    if (!ok || pct < kMinBodyFatPercent || pct > kMaxBodyFatPercent) {
      ShowMessage(this, Text(IDS_LOG_WEIGHT_BAD_FAT).arg(m_fat->text()));
      m_fat->setFocus();
      m_fat->selectAll();
      return;
    }
    fat = pct;
  }
  m_entry = SWeightEntry{*date, *kg, fat, waist, m_note->text().toStdString()};
  QDialog::accept();
}
