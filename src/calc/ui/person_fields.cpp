/*
 * Builds the weight and height fields for either unit system and formats units and energy figures
 * to match. Limits and steps come in as pounds and inches and are converted for metric fields,
 * while the person's values come in as kilograms and centimetres. A field's value is read back
 * through its SI value, so callers need not know which unit was shown.
 */
#include "calc/ui/person_fields.h"

#include <cmath>

#include "base/profile.h"
#include "base/ui/string_text.h"
#include "calc/ui/spin_field.h"
#include "dialog/ui/template_dialog.h"
#include "food/number_text.h"
#include "graph/ui/spin_control.h"
#include "res/string_ids.h"

std::optional<SPerson> StoredPerson(const CProfile& profile) {
  // ReadPerson returns a plain SPerson and cannot say that none is stored, so this has to be asked
  // first.
  if (!ProfileHasPerson(profile)) return std::nullopt;
  return ReadPerson(profile);
}

CSpinField* WeightField(CTemplateDialog* d, int editId, int spinId, EUnitSystem units,
                        uint16_t loPounds, uint16_t hiPounds, uint16_t stepPounds, double kg) {
  if (units == EUnitSystem::kUs) {
    // Whole pounds: a weight kept in kilograms shows as the pounds it was typed in.
    return CSpinField::Quantity(d->Edit(editId), d->ControlAs<SpinControl>(spinId), EUnit::kPound,
                                loPounds, hiPounds, stepPounds, 0,
                                std::round(kg / kKilogramsPerPound), d);
  }
  // The step becomes whole kilograms, at least 1. A step of 5 lb is 2.27 kg and gives 2; a step of
  // 1 lb is 0.45 kg, which would round to 0 and leave the spin buttons without effect.
  const double step = std::max(1.0, std::round(stepPounds * kKilogramsPerPound));
  return CSpinField::Quantity(d->Edit(editId), d->ControlAs<SpinControl>(spinId), EUnit::kKilogram,
                              loPounds * kKilogramsPerPound, hiPounds * kKilogramsPerPound, step, 1,
                              kg, d);
}

CSpinField* HeightField(CTemplateDialog* d, int editId, int spinId, EUnitSystem units,
                        uint16_t loInches, uint16_t hiInches, double cm) {
  if (units == EUnitSystem::kUs) {
    // The field counts whole inches: 172.7 cm is 67.99 in and becomes 68, which the formatter then
    // shows as feet and inches.
    CSpinField* f =
        CSpinField::Quantity(d->Edit(editId), d->ControlAs<SpinControl>(spinId), EUnit::kInch,
                             loInches, hiInches, 1, 0, std::round(cm / kCentimetresPerInch), d);
    f->SetFormatter([](double inches) {
      return QString::fromStdString(InchesToText(static_cast<int>(std::lround(inches))));
    });
    return f;
  }
  return CSpinField::Quantity(d->Edit(editId), d->ControlAs<SpinControl>(spinId),
                              EUnit::kCentimetre, loInches * kCentimetresPerInch,
                              hiInches * kCentimetresPerInch, 1, 0, cm, d);
}

uint16_t FieldPounds(const CSpinField* weight) { return WholePounds(weight->SiValue()); }
uint16_t FieldInches(const CSpinField* height) { return WholeInches(height->SiValue()); }

QString WeightUnitText(EUnitSystem units) {
  // Pounds have a label of their own; the kilogram text is found by adding the unit's enum value
  // to the symbol base, so those strings must stay in the order of EUnit.
  return Text(units == EUnitSystem::kUs
                  ? IDS_UNIT_POUNDS_LABEL
                  : IDS_UNIT_SYMBOL_BASE + static_cast<int>(EUnit::kKilogram));
}

QString EnergyUnitText(EEnergyUnit energy) {
  return Text(energy == EEnergyUnit::kKcal
                  ? IDS_UNIT_KCAL_LABEL
                  : IDS_UNIT_SYMBOL_BASE + static_cast<int>(EUnit::kKilojoule));
}

QString EnergyFigure(int32_t kcal, EEnergyUnit energy) {
  if (energy == EEnergyUnit::kKcal) return QString::number(kcal);
  return QString::fromStdString(UnitNumberText(kcal, EUnit::kKilojoule, 0));
}

bool StorePerson(CProfile& profile, const std::optional<SPerson>& person) {
  // With no person nothing is written, and the false result lets the caller tell.
  if (!person) return false;
  WritePerson(profile, *person);
  return true;
}
