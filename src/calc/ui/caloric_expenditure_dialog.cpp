#include "calc/ui/caloric_expenditure_dialog.h"

#include <QAbstractButton>
#include <QListWidget>

#include "base/profile.h"
#include "calc/activity_table.h"
#include "calc/stored_range.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"

CCaloricExpenditureDlg::CCaloricExpenditureDlg(CProfile& profile, QWidget* owner)
    : CTemplateDialog(IDD_CALORIC_EXPENDITURE, owner), m_profile(profile) {
  if (owner) SetCentreOver(owner->window());
  const SCaloricExpenditure e = ReadCaloricExpenditure(m_profile);
  m_weight = e.weight;
  m_duration = e.duration;
  SetItemText(IDC_NEED_WEIGHT, QString::number(m_weight));
  SetItemText(IDC_CALEXP_DURATION, QString::number(m_duration));
  auto* list = ControlAs<QListWidget>(IDC_CALEXP_LIST);
  if (list) {
    for (int i = 0; i < kActivityCount; ++i) list->addItem(QString::fromStdString(ActivityName(i)));
    list->setCurrentRow(e.activity);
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

  const struct {
    int spinId;
    uint16_t* value;
    uint16_t lo, hi;
    int textId;
  } spins[] = {{IDC_SPINWEIGHT, &m_weight, kExpWeightMin, kExpWeightMax, IDC_NEED_WEIGHT},
               {IDC_SPINDURATION, &m_duration, kDurationMin, kDurationMax, IDC_CALEXP_DURATION}};
  for (const auto& s : spins) {
    if (SpinControl* spin = ControlAs<SpinControl>(s.spinId)) {
      connect(spin, &SpinControl::Event, this,
              [this, s](const QString& ev) { OnSpin(s.value, s.lo, s.hi, s.textId, ev); });
    }
  }
  if (QAbstractButton* b = Button(IDC_CALEXP_FAVORITE)) {
    connect(b, &QAbstractButton::clicked, this,
            [this] { WriteFavoriteActivity(m_profile, m_activity); });
  }
}

void CCaloricExpenditureDlg::OnSpin(uint16_t* value, uint16_t lo, uint16_t hi, int textId,
                                    const QString& event) {
  const bool up = event == kSpinUp;
  if (!up && event != kSpinDown) return;
  if (!SpinStep(value, up, lo, hi)) return;
  SetItemText(textId, QString::number(*value));
  Recompute();
}

void CCaloricExpenditureDlg::Recompute() {
  m_calories = m_activity < 0
                   ? 0
                   : CaloriesExpended(m_weight, m_duration,
                                      ActivityTable()[static_cast<size_t>(m_activity)].factor);
  SetItemText(IDC_CALEXP_CALORIES, QString::number(m_calories));
  SetItemText(IDC_CALEXP_REPETITIONS, QString::fromStdString(RepetitionsText(m_calories)));
}

void CCaloricExpenditureDlg::accept() {
  SCaloricExpenditure e;
  e.weight = m_weight;
  e.duration = m_duration;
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
