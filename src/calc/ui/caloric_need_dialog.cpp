/*
 * Computes the recommended daily intake from age, weight and activity, and with the current
 * reference values also from height and sex. The reference values choose the dialog template, and
 * with it which controls exist and which of the two result paths ShowResults takes. Starting
 * values come from the stored person if there is one, otherwise from the calculator's own keys. OK
 * writes those keys and passes on to the person only what was changed. GetRecommendedIntake gives
 * the intake without a dialog when the values are already stored.
 */
#include "calc/ui/caloric_need_dialog.h"

#include <QAbstractButton>

#include "base/profile.h"
#include "base/string_table.h"
#include "base/ui/string_text.h"
#include "calc/energy_target.h"
#include "calc/person_intake.h"
#include "calc/ui/person_fields.h"
#include "calc/ui/spin_field.h"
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
// Both result paths write every row as a plain number first and then replace the ones that need a
// unit, a range or words.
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
    : CTemplateDialog(NeedTemplate(ReadReferenceValues(profile)), owner),
      m_profile(profile),
      m_person(StoredPerson(profile)) {
  // Taken from the template in use and not read from the profile again, so that the code agrees
  // with the controls the dialog has.
  m_reference = TemplateId() == IDD_CALORIC_NEED_CURRENT ? EReferenceValues::kCurrent
                                                         : EReferenceValues::kClassic;
  const bool current = m_reference == EReferenceValues::kCurrent;
  if (SpinControl* s = ControlAs<SpinControl>(IDC_SPINWEIGHT)) s->SetProperty(kSpinDelay, 100);
  // The dialog's own keys, or the person: the classic ideal weight is the goal.
  SCaloricNeed n = ReadCaloricNeed(m_profile);
  SBodyData body;
  ReadBodyExtras(m_profile, &body);
  // The stored pounds and inches are converted because the fields take kilograms and centimetres.
  double kg = n.weight * kKilogramsPerPound, cm = body.height * kCentimetresPerInch;
  int age = n.age;
  if (m_person) {
    const SPerson& p = *m_person;
    m_units = p.units;
    m_energy = p.energy;
    age = AgeOn(p, Today());
    // Decides which weight of the person this dialog edits; accept() must write back to the same
    // one.
    kg = current ? p.weightKg : p.goalKg;
    cm = p.heightCm;
    n.activity = p.activity;
    body.sex = p.sex;
  }
  m_age =
      CSpinField::Count(Edit(IDC_NEED_AGE), ControlAs<SpinControl>(IDC_SPINAGE),
                        CalculatorAgeMin(m_reference), CalculatorAgeMax(m_reference), age, this);
  m_weight =
      WeightField(this, IDC_NEED_WEIGHT, IDC_SPINWEIGHT, m_units, kWeightMin, kWeightMax, 1, kg);
  m_activity = CSpinField::Count(Edit(IDC_NEED_ACTIVITY), ControlAs<SpinControl>(IDC_SPINACTIVITY),
                                 kActivityMin, kActivityMax, n.activity, this);
  if (m_units == EUnitSystem::kMetric) {
    SetItemText(
        IDC_WEIGHT_LABEL,
        ItemText(IDC_WEIGHT_LABEL).replace(Text(IDS_UNIT_POUNDS_LABEL), WeightUnitText(m_units)));
  }
  SetItemText(IDC_ENERGY_UNIT, EnergyUnitText(m_energy));
  // The height field exists only here; with the classic values m_height stays null, and loops over
  // the fields have to test for that.
  if (current) {
    m_height = HeightField(this, IDC_HEIGHT_TEXT, IDC_SPINHEIGHT, m_units, kNeedHeightMin,
                           kNeedHeightMax, cm);
    // m_shownSex keeps the sex as first shown, so that accept() can tell whether it was changed.
    m_sex = m_shownSex = body.sex;
    CheckRadioButton(m_sex == ESex::kFemale ? IDC_FEMALE : IDC_MALE);
    const struct {
      int id;
      ESex sex;
    } radios[] = {{IDC_MALE, ESex::kMale}, {IDC_FEMALE, ESex::kFemale}};
    for (const auto& r : radios) {
      if (QAbstractButton* b = Button(r.id)) {
        // r is captured by value, as the radios array is gone when the button is clicked.
        connect(b, &QAbstractButton::clicked, this, [this, r] {
          m_sex = r.sex;
          ShowResults();
        });
      }
    }
  }
  for (CSpinField* f : {m_age, m_weight, m_activity, m_height}) {
    if (f != nullptr) connect(f, &CSpinField::ValueChanged, this, &CCaloricNeedDlg::ShowResults);
  }
  ShowResults();
}

SCaloricNeed CCaloricNeedDlg::Values() const {
  return {m_age->WholeValue(), FieldPounds(m_weight), m_activity->WholeValue()};
}

void CCaloricNeedDlg::ShowResults() {
  if (m_reference == EReferenceValues::kCurrent) {
    ShowCurrentResults();
    return;
  }
  const SCaloricNeed n = Values();
  const CNutrients r = ComputeRecommendedIntake(n.age, n.weight, n.activity);
  for (const SResultText& t : kResults) SetItemText(t.textId, QString::number(r[t.nutrient]));
  // Replaces the energy written by the loop with the figure in the chosen energy unit.
  SetItemText(IDC_NEED_ENERGY, EnergyFigure(r[kEnergy], m_energy));
}

void CCaloricNeedDlg::ShowCurrentResults() {
  const uint16_t age = m_age->WholeValue(), activity = m_activity->WholeValue();
  SCurrentIntake c =
      ComputeCurrentIntakeSi(m_weight->SiValue(), m_height->SiValue(), age, activity, m_sex);
  // Kept before SetCurrentEnergy changes c: the energy line shows this need, while the rows and
  // ranges below are read from c afterwards.
  const int32_t need = c.values[kEnergy];
  QString basis = Q(NeedBasisText(c));
  // The person's goal sets what a day is set against; the need stays what keeps the weight.
  if (m_person) {
    // A copy, so that trying out values leaves the stored person as it was until OK.
    SPerson p = *m_person;
    p.reference = EReferenceValues::kCurrent;
    p.age = age;
    // The typed age has to count here, not one derived from the stored birth date.
    p.birthDate.reset();
    p.weightKg = m_weight->SiValue();
    p.heightCm = m_height->SiValue();
    p.activity = activity;
    p.sex = m_sex;
    const SEnergyTarget t = ComputeEnergyTarget(p, Today());
    // With a goal of keeping the weight, c and the basis text stay as computed from the need.
    if (t.goal != EGoal::kKeep) {
      SetCurrentEnergy(&c, t.target);
      basis = Q(
          FormatString(IDS_NEED_GOAL_BASIS, {basis.toStdString(), EnergyText(t.target, m_energy)}));
    }
  }
  for (const SResultText& t : kResults)
    SetItemText(t.textId, QString::number(c.values[t.nutrient]));
  SetItemText(IDC_NEED_ENERGY, EnergyFigure(need, m_energy));
  // These must follow the loop, which has just written single numbers into the same controls.
  SetItemText(IDC_NEED_CARBOHYDRATE, Q(IntakeRangeText(c.carbohydrateLow, c.carbohydrateHigh)));
  SetItemText(IDC_NEED_TOTAL_FAT, Q(IntakeRangeText(c.fatLow, c.fatHigh)));
  SetItemText(IDC_NEED_CHOLESTEROL, Text(IDS_AS_LOW_AS_POSSIBLE));
  SetItemText(IDC_NEED_BASIS, basis);
}

void CCaloricNeedDlg::accept() {
  // All fields commit before the first write, so a refused value leaves profile and person
  // unchanged.
  for (CSpinField* f : {m_age, m_weight, m_activity, m_height}) {
    if (f != nullptr && !f->Commit(this)) return;
  }
  const bool current = m_reference == EReferenceValues::kCurrent;
  WriteCaloricNeed(m_profile, Values());
  if (current) {
    SBodyData body;
    body.sex = m_sex;
    body.height = FieldInches(m_height);
    WriteBodyExtras(m_profile, body);
  }
  if (m_person) {
    SPerson& p = *m_person;
    // Only a changed age drops the birth date; otherwise pressing OK would replace an exact date
    // with a whole number of years.
    if (m_age->Changed()) {
      p.age = m_age->WholeValue();
      p.birthDate.reset();
    }
    if (m_weight->Changed()) {
      // Mirrors the constructor: the classic dialog showed the goal weight, the current one the
      // actual weight.
      if (!current) {
        p.goalKg = m_weight->SiValue();
      } else {
        // A goal of keeping the weight keeps the new one.
        if (p.goalKg == p.weightKg) p.goalKg = m_weight->SiValue();
        // Set after the comparison above, which needs the old weight: 70 and 70 with a new 72
        // become 72 and 72.
        p.weightKg = m_weight->SiValue();
      }
    }
    if (m_activity->Changed()) p.activity = m_activity->WholeValue();
    if (current && m_height->Changed()) p.heightCm = m_height->SiValue();
    if (current && m_sex != m_shownSex) p.sex = m_sex;
    StorePerson(m_profile, m_person);
  }
  CTemplateDialog::accept();
}

bool RunCaloricNeedDialog(CProfile& profile, QWidget* owner) {
  CCaloricNeedDlg dlg(profile, owner);
  return dlg.exec() == QDialog::Accepted;
}

// Returns the intake for the profile, asking for the values first if none are stored.
CNutrients GetRecommendedIntake(CProfile& profile, QWidget* owner) {
  SCaloricNeed n;
  // OK stores the values, for this run at least when the profile cannot take them.
  while (!StoredCaloricNeed(profile, &n)) {
    // The result of exec() is not looked at: only stored values end the loop, so Cancel with
    // nothing stored opens the dialog again.
    CCaloricNeedDlg dlg(profile, owner);
    dlg.exec();
  }
  // A stored person takes precedence; n is used only when there is none.
  if (const std::optional<SPerson> p = StoredPerson(profile))
    return PersonRecommendedIntake(*p, Today());
  return RecommendedIntakeFor(profile, n);
}
