/*
 * Shows the calories that a chosen activity spends for a weight and a duration. The constructor
 * loads the stored values, with the weight taken from the person if there is one, and connects
 * both spin fields and the list to Recompute. Recompute reads the fields and m_activity and writes
 * the two results. OK commits the fields, passes a changed weight on to the person and stores the
 * calculator's own values; the favourite button writes at once.
 */
#include "calc/ui/caloric_expenditure_dialog.h"

#include <QAbstractButton>
#include <QListWidget>

#include "base/profile.h"
#include "base/ui/string_text.h"
#include "calc/activity_table.h"
#include "calc/stored_range.h"
#include "calc/ui/person_fields.h"
#include "calc/ui/spin_field.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "res/string_ids.h"

CCaloricExpenditureDlg::CCaloricExpenditureDlg(CProfile& profile, QWidget* owner)
    : CTemplateDialog(IDD_CALORIC_EXPENDITURE, owner), m_profile(profile) {
  if (owner) SetCentreOver(owner->window());
  const SCaloricExpenditure e = ReadCaloricExpenditure(m_profile);
  m_person = StoredPerson(m_profile);
  const EUnitSystem units = m_person ? m_person->units : EUnitSystem::kUs;
  if (m_person) m_energy = m_person->energy;
  // The field takes its value in kilograms, so the calculator's own weight in pounds is converted:
  // 150 lb becomes about 68 kg. Without a person the units are pounds.
  m_weight = WeightField(this, IDC_NEED_WEIGHT, IDC_SPINWEIGHT, units, kExpWeightMin, kExpWeightMax,
                         1, m_person ? m_person->weightKg : e.weight * kKilogramsPerPound);
  m_duration =
      CSpinField::Count(Edit(IDC_CALEXP_DURATION), ControlAs<SpinControl>(IDC_SPINDURATION),
                        kDurationMin, kDurationMax, e.duration, this);
  if (units == EUnitSystem::kMetric) {
    SetItemText(
        IDC_WEIGHT_LABEL,
        ItemText(IDC_WEIGHT_LABEL).replace(Text(IDS_UNIT_POUNDS_LABEL), WeightUnitText(units)));
  }
  auto* list = ControlAs<QListWidget>(IDC_CALEXP_LIST);
  if (list) {
    for (int i = 0; i < kActivityCount; ++i) list->addItem(QString::fromStdString(ActivityName(i)));
    list->setCurrentRow(e.activity);
    // Read back from the list and not copied from e.activity, so a stored number past the last row
    // does not become an index into the activity table.
    m_activity = list->currentRow();
    // The activity is the selected row: a list item can be deselected (Ctrl+click) while
    // it stays current, and then no activity is chosen.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
      const QList<QListWidgetItem*> selected = list->selectedItems();
      m_activity = selected.isEmpty() ? -1 : list->row(selected.first());
      Recompute();
    });
  }
  Recompute();
  for (CSpinField* f : {m_weight, m_duration})
    connect(f, &CSpinField::ValueChanged, this, &CCaloricExpenditureDlg::Recompute);
  if (QAbstractButton* b = Button(IDC_CALEXP_FAVORITE)) {
    connect(b, &QAbstractButton::clicked, this,
            [this] { WriteFavoriteActivity(m_profile, m_activity); });
  }
}

void CCaloricExpenditureDlg::Recompute() {
  // Tested before the lookup: -1 cast to size_t would be a huge index. No selection gives 0
  // calories.
  m_calories = m_activity < 0
                   ? 0
                   : CaloriesExpended(FieldPounds(m_weight), m_duration->WholeValue(),
                                      ActivityTable()[static_cast<size_t>(m_activity)].factor);
  SetItemText(IDC_CALEXP_CALORIES, EnergyFigure(m_calories, m_energy));
  SetItemText(IDC_CALEXP_REPETITIONS, QString::fromStdString(RepetitionsText(m_calories)));
}

void CCaloricExpenditureDlg::accept() {
  // Both fields must commit before anything is written; a refusal leaves the dialog open.
  for (CSpinField* f : {m_weight, m_duration}) {
    if (!f->Commit(this)) return;
  }
  // An untouched field leaves the person alone, so rounding for display cannot shift the stored
  // kilograms.
  if (m_person && m_weight->Changed()) {
    // Compared before the weight is overwritten. With goal and weight both at 70 kg, a new 72 sets
    // both to 72; a goal of 65 stays 65.
    if (m_person->goalKg == m_person->weightKg) m_person->goalKg = m_weight->SiValue();
    m_person->weightKg = m_weight->SiValue();
    StorePerson(m_profile, m_person);
  }
  SCaloricExpenditure e;
  // Stored in pounds whatever units the field shows, as the constructor expects on reading.
  e.weight = FieldPounds(m_weight);
  e.duration = m_duration->WholeValue();
  // Without a selection the stored activity stays as it was.
  e.activity = m_activity < 0 ? ReadCaloricExpenditure(m_profile).activity
                              : static_cast<uint16_t>(m_activity);
  WriteCaloricExpenditure(m_profile, e);
  CTemplateDialog::accept();
}

bool RunCaloricExpenditureDialog(CProfile& profile, QWidget* owner) {
  CCaloricExpenditureDlg dlg(profile, owner);
  return dlg.exec() == QDialog::Accepted;
}
