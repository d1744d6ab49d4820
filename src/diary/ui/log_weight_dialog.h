#pragma once
// CLogWeightDlg: Tools > Log Weight, the weight of a date in the person's units.
#include <QDate>
#include <QDialog>

#include "base/units.h"
#include "diary/weight_log.h"

class QDateEdit;
class QLabel;
class QLineEdit;

class CLogWeightDlg : public QDialog {
  Q_OBJECT
 public:
  // log: the weights so far, so that the date's own shows and a second one says it replaces it.
  CLogWeightDlg(const CWeightLog& log, QDate date, EUnitSystem units, QWidget* parent = nullptr);

  // What to log, once accepted.
  const SWeightEntry& Entry() const { return m_entry; }

  QDateEdit* DateEdit() const { return m_date; }
  QLineEdit* WeightEdit() const { return m_weight; }
  QLineEdit* FatEdit() const { return m_fat; }
  QLineEdit* WaistEdit() const { return m_waist; }
  QLineEdit* NoteEdit() const { return m_note; }
  QLabel* Replaces() const { return m_replaces; }

  // Reads the fields; a value that does not read or is out of range keeps the dialog open with
  // its message.
  void accept() override;

 private:
  void ShowDate();

  const CWeightLog& m_log;
  EUnitSystem m_units;
  SWeightEntry m_entry;
  QDateEdit* m_date;
  QLineEdit* m_weight;
  QLineEdit* m_fat;
  QLineEdit* m_waist;
  QLineEdit* m_note;
  QLabel* m_replaces;
};
