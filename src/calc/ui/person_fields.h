#pragma once
// The calculators' height and weight fields in the person's units, and what they hand back
// to the person.
#include <QString>
#include <cstdint>
#include <optional>

#include "base/units.h"
#include "calc/person.h"

class CProfile;
class CSpinField;
class CTemplateDialog;

// The person every calculator shows once the profile holds one of its own; until then
// (a profile of an older program, never answered) each calculator reads its own keys.
std::optional<SPerson> StoredPerson(const CProfile& profile);

// A weight field of the calculator's range loPounds to hiPounds with its step in pounds:
// whole pounds in U.S. units as the calculators always had them, else kilograms to one
// decimal (a step of 5 lb is 2 kg).
CSpinField* WeightField(CTemplateDialog* d, int editId, int spinId, EUnitSystem units,
                        uint16_t loPounds, uint16_t hiPounds, uint16_t stepPounds, double kg);
// A height field of loInches to hiInches: feet and inches (5'8") or centimetres.
CSpinField* HeightField(CTemplateDialog* d, int editId, int spinId, EUnitSystem units,
                        uint16_t loInches, uint16_t hiInches, double cm);

// Whole pounds and inches of a field, as the classic formulas take them.
uint16_t FieldPounds(const CSpinField* weight);
uint16_t FieldInches(const CSpinField* height);

// The unit labels beside the fields: "lbs." or "kg" (the classic texts in U.S. units).
QString WeightUnitText(EUnitSystem units);
QString EnergyUnitText(EEnergyUnit energy);
// An energy figure of kcal in the person's unit, whole.
QString EnergyFigure(int32_t kcal, EEnergyUnit energy);

// Writes the person back with the values its dialog changed; true when there was one.
bool StorePerson(CProfile& profile, const std::optional<SPerson>& person);
