/*
 * Shows and edits the one person's data in a modal dialog and keeps an energy target up to date
 * below it. The constructor reads the person into m_person, sets the buttons and lets MakeFields
 * build the spin fields in the person's units. Later edits end in ShowTarget, which collects the
 * controls through Person() and computes the target from that copy. m_person stays the base that
 * Person() starts from, and a switch of units takes the edits into it before the fields are
 * rebuilt. The profile is written only in accept(), after the dates and fields have passed their
 * checks.
 */
#include "calc/ui/about_you_dialog.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QLocale>

#include "base/profile.h"
#include "base/string_table.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "calc/energy_target.h"
#include "calc/ui/spin_field.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "res/string_ids.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// How each length and weight field shows and steps in a system of units.
struct SFieldUnits {
  // step and the shown number are in this unit, not in centimetres or kilograms.
  EUnit unit;
  double step;
  int decimals;
};
SFieldUnits HeightUnits(EUnitSystem s) {
  return s == EUnitSystem::kMetric ? SFieldUnits{EUnit::kCentimetre, 1, 1}
                                   : SFieldUnits{EUnit::kInch, 1, 0};
}
SFieldUnits WeightUnits(EUnitSystem s) {
  return s == EUnitSystem::kMetric ? SFieldUnits{EUnit::kKilogram, 1, 1}
                                   : SFieldUnits{EUnit::kPound, 1, 0};
}
// The steps are about the same pace in both systems: 0.25 lb is roughly 0.11 kg. Two decimals let
// 0.25 show in full.
SFieldUnits RateUnits(EUnitSystem s) {
  return s == EUnitSystem::kMetric ? SFieldUnits{EUnit::kKilogram, 0.1, 2}
                                   : SFieldUnits{EUnit::kPound, 0.25, 2};
}

}  // namespace

EUnitSystem LocaleUnitSystem() {
  return QLocale::system().measurementSystem() == QLocale::MetricSystem ? EUnitSystem::kMetric
                                                                        : EUnitSystem::kUs;
}

CAboutYouDlg::CAboutYouDlg(CProfile& profile, EUnitSystem newUnits, QWidget* owner)
    : CTemplateDialog(IDD_ABOUT_YOU, owner),
      m_profile(profile),
      m_person(ReadPerson(profile)),
      m_today(Today()) {
  // The spin fields stay null after this return, and Person(), ShowTarget() and accept() need
  // them.
  if (!IsValid()) return;
  // A confirmed person keeps the stored units. This must come before the unit buttons are set and
  // MakeFields runs, as both go by m_person.units.
  if (!m_person.confirmed) m_person.units = newUnits;
  CheckRadioButton(m_person.sex == ESex::kFemale ? IDC_PERSON_FEMALE : IDC_PERSON_MALE);
  CheckRadioButton(m_person.goalDate ? IDC_PERSON_BY_DATE : IDC_PERSON_BY_RATE);
  CheckRadioButton(m_person.units == EUnitSystem::kMetric ? IDC_PERSON_METRIC : IDC_PERSON_US);
  CheckRadioButton(m_person.energy == EEnergyUnit::kKj ? IDC_PERSON_KJ : IDC_PERSON_KCAL);
  CheckRadioButton(m_person.reference == EReferenceValues::kCurrent ? IDC_PERSON_CURRENT
                                                                    : IDC_PERSON_CLASSIC);
  if (m_person.goalDate) SetItemText(IDC_PERSON_GOAL_DATE, Q(DateText(*m_person.goalDate)));
  MakeFields();

  // The unit buttons are not in this list: they have to convert the fields first, which OnUnits
  // does before it shows the target.
  for (int id : {IDC_PERSON_FEMALE, IDC_PERSON_MALE, IDC_PERSON_KCAL, IDC_PERSON_KJ,
                 IDC_PERSON_CLASSIC, IDC_PERSON_CURRENT}) {
    connect(Button(id), &QAbstractButton::clicked, this, &CAboutYouDlg::ShowTarget);
  }
  for (int id : {IDC_PERSON_BY_RATE, IDC_PERSON_BY_DATE}) {
    connect(Button(id), &QAbstractButton::clicked, this, [this] {
      EnableGoalFields();
      ShowTarget();
    });
  }
  connect(Button(IDC_PERSON_METRIC), &QAbstractButton::clicked, this,
          [this] { OnUnits(EUnitSystem::kMetric); });
  connect(Button(IDC_PERSON_US), &QAbstractButton::clicked, this,
          [this] { OnUnits(EUnitSystem::kUs); });
  // textEdited fires for typing only, not for text set by the code. These two edits can hold a
  // date, which Person() reads from the text and not from a spin field.
  connect(Edit(IDC_PERSON_AGE), &QLineEdit::textEdited, this, &CAboutYouDlg::ShowTarget);
  connect(Edit(IDC_PERSON_GOAL_DATE), &QLineEdit::textEdited, this, &CAboutYouDlg::ShowTarget);
  EnableGoalFields();
  ShowTarget();
}

// Builds all six spin fields from m_person, at the start and again after a change of units. Edits
// not yet taken into m_person are lost here, so OnUnits stores them first.
void CAboutYouDlg::MakeFields() {
  // On the first call the pointers are null, and deleting null does nothing. Later the old fields
  // must go before new ones are attached to the same edits; their signal connections go with them.
  for (CSpinField* f : {m_age, m_height, m_weight, m_goal, m_rate, m_activity}) delete f;
  const EUnitSystem units = m_person.units;
  m_age = CSpinField::Count(Edit(IDC_PERSON_AGE), ControlAs<SpinControl>(IDC_PERSON_SPIN_AGE),
                            kPersonAgeMin, kPersonAgeMax, AgeOn(m_person, m_today), this);
  // Set after the field is made, so that the birth date replaces the age in the edit.
  if (m_person.birthDate) SetItemText(IDC_PERSON_AGE, Q(DateText(*m_person.birthDate)));
  const auto quantity = [this](int edit, int spin, SFieldUnits u, double lo, double hi,
                               double value) {
    // Limits and value arrive in centimetres or kilograms, and dividing by the unit's size gives
    // the number to show: 170 cm with 2.54 cm to the inch becomes about 66.9.
    const double size = UnitSize(u.unit);
    return CSpinField::Quantity(Edit(edit), ControlAs<SpinControl>(spin), u.unit, lo / size,
                                hi / size, u.step, u.decimals, value / size, this);
  };
  m_height = quantity(IDC_PERSON_HEIGHT, IDC_PERSON_SPIN_HEIGHT, HeightUnits(units),
                      kPersonHeightMinCm, kPersonHeightMaxCm, m_person.heightCm);

  m_weight = quantity(IDC_PERSON_WEIGHT, IDC_PERSON_SPIN_WEIGHT, WeightUnits(units),
                      kPersonWeightMinKg, kPersonWeightMaxKg, m_person.weightKg);
  m_goal = quantity(IDC_PERSON_GOAL, IDC_PERSON_SPIN_GOAL, WeightUnits(units), kPersonWeightMinKg,
                    kPersonWeightMaxKg, m_person.goalKg);
  m_rate = quantity(IDC_PERSON_RATE, IDC_PERSON_SPIN_RATE, RateUnits(units), kPersonRateMinKg,
                    kPersonRateMaxKg, m_person.weeklyRateKg);
  // Each value with its unit, which typing may leave out or replace.
  const auto withUnit = [](CSpinField* f, SFieldUnits u) {
    // The formatter gets the number in the field's unit and multiplies it back, the reverse of the
    // division above. u is captured by value because the formatter is used after this function has
    // returned.
    f->SetFormatter(
        [u](double v) { return Q(QuantityText(v * UnitSize(u.unit), u.unit, u.decimals)); });
  };
  if (units == EUnitSystem::kUs) {
    m_height->SetFormatter([](double inches) {
      return Q(LengthText(inches * kCentimetresPerInch, EUnitSystem::kUs));
    });
  } else {
    withUnit(m_height, HeightUnits(units));
  }
  withUnit(m_weight, WeightUnits(units));
  withUnit(m_goal, WeightUnits(units));
  withUnit(m_rate, RateUnits(units));
  m_activity =
      CSpinField::Count(Edit(IDC_PERSON_ACTIVITY), ControlAs<SpinControl>(IDC_PERSON_SPIN_ACTIVITY),
                        kPersonActivityMin, kPersonActivityMax, m_person.activity, this);
  // Connected only now, when all six fields exist: ShowTarget reads each of them through Person().
  for (CSpinField* f : {m_age, m_height, m_weight, m_goal, m_rate, m_activity})
    connect(f, &CSpinField::ValueChanged, this, &CAboutYouDlg::ShowTarget);
}

// A hyphen anywhere makes the text a date: 34 is an age, 1990-05-17 a date, and a lone minus sign
// also counts as a date.
bool CAboutYouDlg::AgeIsDate() const { return ItemText(IDC_PERSON_AGE).contains(u'-'); }

// Leaves either the goal date or the weekly rate open to input. The constructor and both goal
// buttons call it, so the enabled fields follow the checked button.
void CAboutYouDlg::EnableGoalFields() {
  const bool byDate = IsChecked(IDC_PERSON_BY_DATE);
  Edit(IDC_PERSON_GOAL_DATE)->setEnabled(byDate);
  Edit(IDC_PERSON_RATE)->setEnabled(!byDate);
  ControlAs<SpinControl>(IDC_PERSON_SPIN_RATE)->setEnabled(!byDate);
}

SPerson CAboutYouDlg::Person() const {
  // Starting from m_person carries over what has no control here, such as the confirmed flag.
  SPerson p = m_person;
  p.sex = IsChecked(IDC_PERSON_FEMALE) ? ESex::kFemale : ESex::kMale;
  p.birthDate =
      AgeIsDate() ? ParseDate(ItemText(IDC_PERSON_AGE).trimmed().toStdString()) : std::nullopt;
  p.age = m_age->WholeValue();
  // AgeOn gets p with its birth date already set, so this must follow the parsing above. Without a
  // date that reads, the field's whole number stands.
  if (p.birthDate) p.age = AgeOn(p, m_today);
  p.heightCm = m_height->SiValue();
  p.weightKg = m_weight->SiValue();
  p.goalKg = m_goal->SiValue();
  p.weeklyRateKg = m_rate->SiValue();
  // A goal date that is only half typed gives no date, the same as the weekly rate choice, so the
  // target can still be computed while typing. accept() refuses such a date.
  p.goalDate = IsChecked(IDC_PERSON_BY_DATE)
                   ? ParseDate(ItemText(IDC_PERSON_GOAL_DATE).trimmed().toStdString())
                   : std::nullopt;
  p.activity = m_activity->WholeValue();
  // The units the fields are in; a click on the other units converts them first.
  p.units = m_person.units;
  p.energy = IsChecked(IDC_PERSON_KJ) ? EEnergyUnit::kKj : EEnergyUnit::kKcal;
  p.reference =
      IsChecked(IDC_PERSON_CURRENT) ? EReferenceValues::kCurrent : EReferenceValues::kClassic;
  return p;
}

void CAboutYouDlg::OnUnits(EUnitSystem units) {
  // Read while the fields and m_person.units still agree; setting the new units first would label
  // the old fields' numbers wrongly. A height of 66 in is kept as 167.64 cm and then shown again
  // in centimetres.
  m_person = Person();
  if (units == m_person.units) return;
  m_person.units = units;
  MakeFields();
  ShowTarget();
}

void CAboutYouDlg::ShowTarget() {
  const SPerson p = Person();
  const SEnergyTarget t = ComputeEnergyTarget(p, m_today);
  QString text = Q(FormatString(IDS_PERSON_KEEP_WEIGHT, {EnergyText(t.maintenance, p.energy)}));
  if (t.goal != EGoal::kKeep) {
    const std::string target = EnergyText(t.target, p.energy);
    const std::string days = std::to_string(t.days);
    // The days matter only for a target raised to the floor: a negative number picks the text for
    // a goal never reached, while 90 picks the floor text with 90 put in.
    const int id = !t.raisedToFloor ? IDS_PERSON_GOAL_TARGET
                   : t.days < 0     ? IDS_PERSON_GOAL_NEVER
                                    : IDS_PERSON_GOAL_FLOOR;
    text += QLatin1Char(' ') + Q(FormatString(id, {target, days}));
  }
  SetItemText(IDC_PERSON_TARGET, text);
}

// Checks the dates first, then the fields in the order listed. The first failure returns with the
// dialog open and the profile untouched.
void CAboutYouDlg::accept() {
  // A birth date or a goal date that does not read stops OK, as a field out of range does.
  const struct {
    int id;
    bool asked;
  } dates[] = {{IDC_PERSON_AGE, AgeIsDate()},
               {IDC_PERSON_GOAL_DATE, IsChecked(IDC_PERSON_BY_DATE)}};
  for (const auto& d : dates) {
    if (d.asked && !ParseDate(ItemText(d.id).trimmed().toStdString())) {
      ShowMessage(this, Text(IDS_PERSON_BAD_DATE));
      Edit(d.id)->setFocus();
      Edit(d.id)->selectAll();
      return;
    }
  }
  for (CSpinField* f : {m_age, m_height, m_weight, m_goal, m_rate, m_activity}) {
    // A birth date was checked above and is not a number that the age field could commit.
    if (f == m_age && AgeIsDate()) continue;
    // With a goal date the rate is disabled, so its content must not stop OK.
    if (f == m_rate && IsChecked(IDC_PERSON_BY_DATE)) continue;
    if (!f->Commit(this)) return;
  }
  // Read after the commits, so that it holds the values they accepted. The confirmed flag makes
  // the stored units win over the locale's at the next opening.
  SPerson p = Person();
  p.confirmed = true;
  WritePerson(m_profile, p);
  CTemplateDialog::accept();
}

bool RunAboutYouDialog(CProfile& profile, QWidget* owner) {
  CAboutYouDlg dlg(profile, LocaleUnitSystem(), owner);
  return dlg.exec() == QDialog::Accepted;
}
