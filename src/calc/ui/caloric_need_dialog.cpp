#include "calc/ui/caloric_need_dialog.h"

#include "base/profile.h"
#include "calc/stored_range.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"

namespace {

struct SResultText {
  int textId;
  ENutrient nutrient;
};
constexpr SResultText kResults[] = {
    {IDC_NEED_ENERGY, kEnergy},
    {IDC_NEED_PROTEIN, kProtein},
    {IDC_NEED_CARBOHYDRATE, kCarbohydrate},
    {IDC_NEED_TOTAL_FAT, kTotalFat},
    {IDC_NEED_CHOLESTEROL, kCholesterol},
    {IDC_NEED_SODIUM, kSodium},
    {IDC_NEED_FIBER, kFiber},
    {IDC_NEED_POTASSIUM, kPotassium},
    {IDC_NEED_CALCIUM, kCalcium},
};

}  // namespace

CCaloricNeedDlg::CCaloricNeedDlg(QWidget* owner) : CTemplateDialog(IDD_CALORIC_NEED, owner) {
  if (SpinControl* s = Spin(IDC_SPINWEIGHT)) s->SetProperty(QStringLiteral("Delay"), 100);
  const SCaloricNeed n = ReadCaloricNeed(CProfile::Instance());
  m_age = n.age;
  m_weight = n.weight;
  m_activity = n.activity;
  ShowValue(IDC_NEED_AGE, m_age);
  ShowValue(IDC_NEED_WEIGHT, m_weight);
  ShowValue(IDC_NEED_ACTIVITY, m_activity);
  ShowResults();

  const struct {
    int spinId;
    uint16_t* value;
    uint16_t lo, hi;
    int textId;
  } spins[] = {{IDC_SPINAGE, &m_age, kAgeMin, kAgeMax, IDC_NEED_AGE},
               {IDC_SPINWEIGHT, &m_weight, kWeightMin, kWeightMax, IDC_NEED_WEIGHT},
               {IDC_SPINACTIVITY, &m_activity, kActivityMin, kActivityMax, IDC_NEED_ACTIVITY}};
  for (const auto& s : spins) {
    if (SpinControl* spin = Spin(s.spinId)) {
      connect(spin, &SpinControl::Event, this,
              [this, s](const QString& e) { OnSpin(s.value, s.lo, s.hi, s.textId, e); });
    }
  }
}

void CCaloricNeedDlg::OnSpin(uint16_t* value, uint16_t lo, uint16_t hi, int textId,
                             const QString& event) {
  const bool up = event == QLatin1String("SPINUP");
  if (!up && event != QLatin1String("SPINDOWN")) return;
  if (!SpinStep(value, up, lo, hi)) return;
  ShowValue(textId, *value);
  ShowResults();
}

void CCaloricNeedDlg::ShowValue(int textId, uint16_t value) {
  SetItemText(textId, QString::number(value));
}

void CCaloricNeedDlg::ShowResults() {
  const CNutrients r = ComputeRecommendedIntake(m_age, m_weight, m_activity);
  for (const SResultText& t : kResults) SetItemText(t.textId, QString::number(r[t.nutrient]));
}

void CCaloricNeedDlg::accept() {
  WriteCaloricNeed(CProfile::Instance(), Values());
  CTemplateDialog::accept();
}

bool RunCaloricNeedDialog(QWidget* owner) {
  CCaloricNeedDlg dlg(owner);
  return dlg.exec() == QDialog::Accepted;
}

CNutrients GetRecommendedIntake(QWidget* owner) {
  SCaloricNeed n;
  while (!StoredCaloricNeed(CProfile::Instance(), &n)) {
    CCaloricNeedDlg dlg(owner);
    if (dlg.exec() != QDialog::Accepted) continue;
    // A profile that cannot be written must not keep the dialog coming back.
    if (!StoredCaloricNeed(CProfile::Instance(), &n)) n = dlg.Values();
    break;
  }
  return ComputeRecommendedIntake(n.age, n.weight, n.activity);
}
