#pragma once
// CSpinField: a value of a calculator set with the arrows of its SpinControl or typed into
// the edit field beside them.
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "base/units.h"
class QWidget;
class SpinControl;

// The value is kept in the unit it is shown in (pounds, centimetres, years, ...). An arrow
// steps it within lo..hi as the calculators always did: a value at a bound stays, a step
// never passes one. Typing shows the results at once while the text reads and is in
// range; Commit, called by OK before anything is written, refuses a text that does not read
// or a value out of range with a message naming the range, and leaves the focus there.
class CSpinField : public QObject {
  Q_OBJECT
 public:
  // A whole count: years, an activity level, days, minutes, percent.
  static CSpinField* Count(QLineEdit* edit, SpinControl* spin, int lo, int hi, int value,
                           QObject* parent);
  // A length, weight or energy shown in unit with decimals places, read by the one unit
  // reader (a bare number is in unit); lo, hi and step are in unit too.
  static CSpinField* Quantity(QLineEdit* edit, SpinControl* spin, EUnit unit, double lo, double hi,
                              double step, int decimals, double value, QObject* parent);

  double Value() const { return m_value; }
  // Whole, as the classic formulas take it.
  uint16_t WholeValue() const;
  // The value as its unit's size in centimetres, kilograms or kilocalories.
  double SiValue() const;
  // Shows v, forced into lo..hi.
  void SetValue(double v);
  bool Changed() const { return m_value != m_initial; }

  // How the value is shown; the default is the number (and for a length in inches the
  // feet and inches, 5'8").
  void SetFormatter(std::function<QString(double)> formatter);

  // Reads the field as OK does; true when it holds a value in range (then the value).
  bool Commit(QWidget* dialogParent);

  QLineEdit* Edit() const { return m_edit; }

 protected:
  // Up and Down in the field step as the arrows do.
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // The value changed, by an arrow or by typing.
  void ValueChanged();

 private:
  CSpinField(QLineEdit* edit, SpinControl* spin, QObject* parent);
  // The text's value in the field's unit, or the message why it is refused.
  std::optional<double> Read(QString* message) const;
  void Show();
  void OnSpin(const QString& event);
  void OnEdited();

  QPointer<QLineEdit> m_edit;
  std::optional<EUnit> m_unit;  // none: a count
  double m_lo = 0, m_hi = 0, m_step = 1;
  int m_decimals = 0;
  double m_value = 0, m_initial = 0;
  std::function<QString(double)> m_formatter;
  QString m_shown;  // the text Show() gave; any other was typed
};
