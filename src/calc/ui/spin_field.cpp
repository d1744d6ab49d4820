/*
 * Ties a line edit and a spin button to one number held within m_lo and m_hi. Count makes a field
 * of whole numbers, Quantity one with a unit, whose value is kept in that unit and converted on
 * the way in and out. Typing goes through Read and changes the value as soon as the text is
 * acceptable; spin events and the arrow keys share OnSpin. Show writes the text and remembers it
 * in m_shown, and a difference between the two marks typed text that has not been put in the
 * field's own form.
 */
#include "calc/ui/spin_field.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "base/string_table.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "graph/ui/spin_control.h"
#include "res/string_ids.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CSpinField::CSpinField(QLineEdit* edit, SpinControl* spin, QObject* parent)
    : QObject(parent), m_edit(edit) {
  if (spin != nullptr) connect(spin, &SpinControl::Event, this, &CSpinField::OnSpin);
  if (edit != nullptr) {
    // Qt sends textEdited for the user's edits only, not for setText, so Show does not set off
    // OnEdited.
    connect(edit, &QLineEdit::textEdited, this, &CSpinField::OnEdited);
    edit->installEventFilter(this);
    // Leaving the field shows what was read in the field's own form.
    connect(edit, &QLineEdit::editingFinished, this, [this] {
      QString message;
      // Text that cannot be read is left as typed and without a message; Commit is the one that
      // reports it.
      if (m_edit->text() != m_shown && Read(&message)) Show();
    });
  }
}

CSpinField* CSpinField::Count(QLineEdit* edit, SpinControl* spin, int lo, int hi, int value,
                              QObject* parent) {
  auto* f = new CSpinField(edit, spin, parent);
  f->m_lo = lo;
  f->m_hi = hi;
  f->m_value = f->m_initial = std::clamp<double>(value, lo, hi);
  f->Show();
  return f;
}

CSpinField* CSpinField::Quantity(QLineEdit* edit, SpinControl* spin, EUnit unit, double lo,
                                 double hi, double step, int decimals, double value,
                                 QObject* parent) {
  auto* f = new CSpinField(edit, spin, parent);
  f->m_unit = unit;
  f->m_lo = lo;
  f->m_hi = hi;
  f->m_step = step;
  f->m_decimals = decimals;
  f->m_value = f->m_initial = std::clamp(value, lo, hi);
  f->Show();
  return f;
}

uint16_t CSpinField::WholeValue() const {
  // Held to the range of uint16_t before the cast, so 70000 gives 65535 instead of wrapping to
  // 4464.
  return static_cast<uint16_t>(std::clamp(std::lround(m_value), 0L, 65535L));
}

double CSpinField::SiValue() const { return m_unit ? m_value * UnitSize(*m_unit) : m_value; }

void CSpinField::SetValue(double v) {
  m_value = std::clamp(v, m_lo, m_hi);
  Show();
}

void CSpinField::SetFormatter(std::function<QString(double)> formatter) {
  m_formatter = std::move(formatter);
  // The text on screen was made without this formatter, so it is written again.
  Show();
}

void CSpinField::Show() {
  if (m_edit == nullptr) return;
  QString text;
  if (m_formatter) {
    text = m_formatter(m_value);
  } else if (!m_unit) {
    text = QString::number(WholeValue());
  } else {
    text = Q(UnitNumberText(SiValue(), *m_unit, m_decimals));
  }
  m_shown = text;
  // Setting the same text again would still move the cursor and drop the selection, so it is
  // avoided.
  if (m_edit->text() != text) m_edit->setText(text);
}

std::optional<double> CSpinField::Read(QString* message) const {
  const std::string text = m_edit != nullptr ? m_edit->text().toStdString() : std::string();
  if (!m_unit) {
    // Digits only, spaces around them allowed: the calculators count in whole numbers.
    const QString trimmed = m_edit != nullptr ? m_edit->text().trimmed() : QString();
    // An empty field, a sign or a decimal point is refused here: "12" passes, "-3" and "1.5" do
    // not. A number too long for long long passes this test but clears ok in the conversion.
    bool ok = !trimmed.isEmpty() &&
              std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); });
    const long long v = ok ? trimmed.toLongLong(&ok) : 0;
    if (!ok) {
      *message = Text(IDS_PARSE_INT);
      return std::nullopt;
    }
    if (v < m_lo || v > m_hi) {
      *message = Q(FormatString(IDS_PARSE_INT_RANGE, {std::to_string(static_cast<long>(m_lo)),
                                                      std::to_string(static_cast<long>(m_hi))}));
      return std::nullopt;
    }
    return static_cast<double>(v);
  }
  SQuantity q;
  const EQuantity kind = QuantityOf(*m_unit);
  const EUnitError e = ParseQuantity(text, kind, *m_unit, &q);
  if (e != EUnitError::kOk) {
    *message = Q(UnitErrorText(e, text, kind));
    return std::nullopt;
  }
  const double size = UnitSize(*m_unit);
  // The parsed value is in SI terms, so the limits are converted to match it. The text may name
  // another unit: 50 kg typed in a pound field comes back as about 110.23.
  if (!InUnitRange(q.value, m_lo * size, m_hi * size)) {
    *message = Q(UnitRangeText(q, m_lo * size, m_hi * size, m_decimals));
    return std::nullopt;
  }
  // Dividing by the unit size can land a hair outside a limit even for an accepted value, so the
  // result is clamped.
  return std::clamp(q.value / size, m_lo, m_hi);
}

bool CSpinField::Commit(QWidget* dialogParent) {
  // What the field shows it holds already, to more places than shown.
  if (m_edit == nullptr || m_edit->text() == m_shown) return true;
  QString message;
  const std::optional<double> v = Read(&message);
  if (!v) {
    // On failure m_value keeps its last good number, and the false result tells the caller not to
    // go on.
    ShowMessage(dialogParent, message);
    if (m_edit != nullptr) {
      m_edit->setFocus();
      m_edit->selectAll();
    }
    return false;
  }
  // OnEdited has usually taken the value already, so the signal is sent only if this reading
  // differs.
  if (*v != m_value) {
    m_value = *v;
    emit ValueChanged();
  }
  Show();
  return true;
}

void CSpinField::OnEdited() {
  QString message;
  const std::optional<double> v = Read(&message);
  // Half-typed text is ignored: with a lower limit of 50, typing 150 passes through 1 and 15,
  // which are out of range, and the value changes only at 150. Show is not called, so the text is
  // not rewritten under the cursor.
  if (!v || *v == m_value) return;
  m_value = *v;
  emit ValueChanged();
}

void CSpinField::OnSpin(const QString& event) {
  const bool up = event == kSpinUp;
  if (!up && event != kSpinDown) return;
  // A text typed and not yet read counts from what it says, if it reads.
  QString message;
  if (m_edit != nullptr && m_edit->text() != m_shown) {
    if (const std::optional<double> typed = Read(&message)) m_value = *typed;
  }
  const double old = m_value;
  if (up) {
    // The last step is cut short at the limit: from 148 with a step of 5 and a limit of 150 the
    // result is 150, not 153.
    m_value = old < m_hi ? std::min(old + m_step, m_hi) : m_hi;
  } else {
    m_value = old > m_lo ? std::max(old - m_step, m_lo) : m_lo;
  }
  if (m_value == old) return;
  Show();
  emit ValueChanged();
}

bool CSpinField::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the field's pointer is not to be looked at while it is being destroyed
  // (its own destructor sends events here).
  if (event->type() == QEvent::KeyPress && watched == m_edit) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      OnSpin(key == Qt::Key_Up ? kSpinUp : kSpinDown);
      // Returning true keeps the key from the line edit, and this works even for a field without a
      // spin button.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
