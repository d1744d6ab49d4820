#include "calc/ui/caloric_need_dialog.h"

#include <QAbstractButton>

#include "base/profile.h"
#include "base/ui/string_text.h"
#include "calc/stored_range.h"
#include "food/number_text.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "res/string_ids.h"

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

int NeedTemplate(EReferenceValues r) {
  return r == EReferenceValues::kCurrent ? IDD_CALORIC_NEED_CURRENT : IDD_CALORIC_NEED;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CCaloricNeedDlg::CCaloricNeedDlg(CProfile& profile, QWidget* owner)
    : CTemplateDialog(NeedTemplate(ReadReferenceValues(profile)), owner), m_profile(profile) {
  m_reference = TemplateId() == IDD_CALORIC_NEED_CURRENT ? EReferenceValues::kCurrent
                                                         : EReferenceValues::kClassic;
  if (SpinControl* s = ControlAs<SpinControl>(IDC_SPINWEIGHT)) s->SetProperty(kSpinDelay, 100);
  ReadBodyExtras(m_profile, &m_body);
  if (m_reference == EReferenceValues::kCurrent) {
    ShowHeight();
    CheckRadioButton(m_body.sex == ESex::kFemale ? IDC_FEMALE : IDC_MALE);
    const struct {
      int id;
      ESex sex;
    } radios[] = {{IDC_MALE, ESex::kMale}, {IDC_FEMALE, ESex::kFemale}};
    for (const auto& r : radios) {
      if (QAbstractButton* b = Button(r.id)) {
        connect(b, &QAbstractButton::clicked, this, [this, r] {
          m_body.sex = r.sex;
          ShowResults();
        });
      }
    }
    if (SpinControl* spin = ControlAs<SpinControl>(IDC_SPINHEIGHT)) {
      connect(spin, &SpinControl::Event, this, [this](const QString& e) {
        if (SpinStep(&m_body.height, e == kSpinUp, kNeedHeightMin, kNeedHeightMax)) {
          ShowHeight();
          ShowResults();
        }
      });
    }
  }
  const SCaloricNeed n = ReadCaloricNeed(m_profile);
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
    if (SpinControl* spin = ControlAs<SpinControl>(s.spinId)) {
      connect(spin, &SpinControl::Event, this,
              [this, s](const QString& e) { OnSpin(s.value, s.lo, s.hi, s.textId, e); });
    }
  }
}

void CCaloricNeedDlg::OnSpin(uint16_t* value, uint16_t lo, uint16_t hi, int textId,
                             const QString& event) {
  const bool up = event == kSpinUp;
  if (!up && event != kSpinDown) return;
  if (!SpinStep(value, up, lo, hi)) return;
  ShowValue(textId, *value);
  ShowResults();
}

void CCaloricNeedDlg::ShowValue(int textId, uint16_t value) {
  SetItemText(textId, QString::number(value));
}

void CCaloricNeedDlg::ShowResults() {
  if (m_reference == EReferenceValues::kCurrent) {
    ShowCurrentResults();
    return;
  }
  const CNutrients r = ComputeRecommendedIntake(m_age, m_weight, m_activity);
  for (const SResultText& t : kResults) SetItemText(t.textId, QString::number(r[t.nutrient]));
}

void CCaloricNeedDlg::ShowCurrentResults() {
  m_body.age = m_age;
  m_body.weight = m_weight;
  m_body.activity = m_activity;
  const SCurrentIntake c = ComputeCurrentIntake(m_body);
  for (const SResultText& t : kResults)
    SetItemText(t.textId, QString::number(c.values[t.nutrient]));
  SetItemText(IDC_NEED_CARBOHYDRATE, Q(IntakeRangeText(c.carbohydrateLow, c.carbohydrateHigh)));
  SetItemText(IDC_NEED_TOTAL_FAT, Q(IntakeRangeText(c.fatLow, c.fatHigh)));
  SetItemText(IDC_NEED_CHOLESTEROL, Text(IDS_AS_LOW_AS_POSSIBLE));
  SetItemText(IDC_NEED_BASIS, Q(NeedBasisText(c)));
}

void CCaloricNeedDlg::ShowHeight() { SetItemText(IDC_HEIGHT_TEXT, Q(InchesToText(m_body.height))); }

void CCaloricNeedDlg::accept() {
  WriteCaloricNeed(m_profile, Values());
  if (m_reference == EReferenceValues::kCurrent) WriteBodyExtras(m_profile, m_body);
  CTemplateDialog::accept();
}

bool RunCaloricNeedDialog(CProfile& profile, QWidget* owner) {
  CCaloricNeedDlg dlg(profile, owner);
  return dlg.exec() == QDialog::Accepted;
}

CNutrients GetRecommendedIntake(CProfile& profile, QWidget* owner) {
  SCaloricNeed n;
  // OK stores the values, for this run at least when the profile cannot take them.
  while (!StoredCaloricNeed(profile, &n)) {
    CCaloricNeedDlg dlg(profile, owner);
    dlg.exec();
  }
  return RecommendedIntakeFor(profile, n);
}
