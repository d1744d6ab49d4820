/*
 * Turns body data into a day's intake under the current values, and routes callers to those or to
 * the classic figures by EReferenceValues. Pounds and inches are converted and join metric input
 * in ComputeCurrentIntakeSi, which derives energy from resting energy and activity, looks up
 * fiber, potassium and calcium by age and sex, and leaves the fields that hang on energy to
 * SetCurrentEnergy. The choice of values, sex and height are read from and written to the profile
 * passed in.
 */
#include "calc/reference_values.h"

#include <cmath>

#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/string_table.h"
#include "calc/stored_range.h"
#include "res/string_ids.h"

namespace {

// Dietary Reference Intakes, National Academies of Sciences, Engineering, and Medicine:
// fiber AI (Macronutrients report, 2002/2005: 14 g per 1000 kcal, tabulated per life
// stage), calcium RDA (Calcium and Vitamin D, 2011), potassium AI (Sodium and Potassium,
// 2019), in the adult life stages the current calculators ask for (19 to 100 years).
constexpr SDriRow kDriRows[] = {
    // ages    fiber M/F  calcium M/F   potassium M/F
    {19, 30, {38, 25}, {1000, 1000}, {3400, 2600}},
    {31, 50, {38, 25}, {1000, 1000}, {3400, 2600}},
    {51, 70, {30, 21}, {1000, 1200}, {3400, 2600}},
    {71, 200, {30, 21}, {1200, 1200}, {3400, 2600}},
};

// Serves both as the column index into SDriRow and as the number WriteBodyExtras stores, so
// ReadBodyExtras has to agree with it.
int Sex(ESex s) { return s == ESex::kFemale ? 1 : 0; }

}  // namespace

EReferenceValues ReadReferenceValues(const CProfile& profile) {
  return ReadProfileInt(kReferenceValues, profile) == 1 ? EReferenceValues::kCurrent
                                                        : EReferenceValues::kClassic;
}

void WriteReferenceValues(CProfile& profile, EReferenceValues r) {
  WriteProfileInt(kReferenceValues, static_cast<int>(r), profile);
}

double MifflinStJeor(double kilograms, double centimetres, double years, ESex sex) {
  // A man of 40 with 80 kg and 180 cm: 800 + 1125 - 200 + 5 = 1730 kcal.
  return 10.0 * kilograms + 6.25 * centimetres - 5.0 * years + (sex == ESex::kFemale ? -161 : 5);
}

// The level is not clamped here; one outside 1 to 10 simply extends the line.
double ActivityFactor(uint16_t level) { return 1.2 + 0.7 * (level - 1) / 9.0; }

const SDriRow& DriRowForAge(uint16_t age) {
  for (const SDriRow& r : kDriRows) {
    // Tests the upper age alone, so the rows must stay in ascending order. Age 51 fails the 50 of
    // the second row and lands in the third; an age under 19 would get the first row.
    if (age <= r.maxAge) return r;
  }
  return kDriRows[std::size(kDriRows) - 1];
}

int32_t GramsOfEnergyShare(int32_t energy, int percent, int kcalPerGram) {
  // Multiplies in 64 bits before the one division, so the product cannot overflow and the fraction
  // is dropped once: 2614 kcal at 45 percent and 4 kcal per gram is 117630 / 400 = 294 g.
  return static_cast<int32_t>(static_cast<int64_t>(energy) * percent / (100 * kcalPerGram));
}

void SetCurrentEnergy(SCurrentIntake* c, int32_t energy) {
  c->carbohydrateLow = GramsOfEnergyShare(energy, kCarbohydrateAmdrLow, 4);
  c->carbohydrateHigh = GramsOfEnergyShare(energy, kCarbohydrateAmdrHigh, 4);
  c->fatLow = GramsOfEnergyShare(energy, kFatAmdrLow, 9);
  c->fatHigh = GramsOfEnergyShare(energy, kFatAmdrHigh, 9);
  // The intake values are set along with the ranges they are taken from, so a caller changing the
  // energy should go through here rather than write values[kEnergy] alone.
  CNutrients& r = c->values;
  r[kEnergy] = energy;
  r[kCarbohydrate] = c->carbohydrateLow;
  r[kTotalFat] = c->fatHigh;
}

SCurrentIntake ComputeCurrentIntakeSi(double kg, double cm, uint16_t age, uint16_t activity,
                                      ESex sex) {
  SCurrentIntake c;
  c.restingEnergy = MifflinStJeor(kg, cm, age, sex);
  c.activityFactor = ActivityFactor(activity);
  const SDriRow& row = DriRowForAge(age);
  const int s = Sex(sex);
  CNutrients& r = c.values;
  r[kWeight] = 1;
  r[kProtein] = static_cast<int32_t>(std::floor(kg * kProteinGramsPerKg));
  r[kCholesterol] = 0;
  r[kSodium] = kSodiumCdrr;
  r[kFiber] = row.fiber[s];
  r[kPotassium] = row.potassium[s];
  r[kCalcium] = row.calcium[s];
  // Needs restingEnergy and activityFactor set above. For 1730 kcal at rest and level 5 the
  // product is 2614.2, stored as 2614.
  SetCurrentEnergy(&c, static_cast<int32_t>(std::floor(c.restingEnergy * c.activityFactor)));
  return c;
}

SCurrentIntake ComputeCurrentIntake(const SBodyData& b) {
  return ComputeCurrentIntakeSi(b.weight * kKilogramsPerPound, b.height * kCentimetresPerInch,
                                b.age, b.activity, b.sex);
}

std::string IntakeRangeText(int32_t low, int32_t high) {
  return std::to_string(low) + " - " + std::to_string(high);
}

std::string ActivityFactorText(double factor) {
  // By hand rather than printf, which would follow the locale's decimal comma.
  const long thousandths = std::lround(factor * 1000);
  std::string decimals = std::to_string(thousandths % 1000);
  // Restores the leading zeros to_string drops: 1.05 gives 1050 thousandths, whose remainder 50
  // becomes "050". Without this it would read 1.50.
  decimals.insert(0, 3 - decimals.size(), '0');
  return std::to_string(thousandths / 1000) + "." + decimals;
}

std::string NeedBasisText(const SCurrentIntake& c) {
  return FormatString(IDS_NEED_BASIS, {std::to_string(static_cast<int>(c.restingEnergy)),
                                       ActivityFactorText(c.activityFactor)});
}

void ReadBodyExtras(const CProfile& profile, SBodyData* b) {
  // Any stored number other than 1 reads as male.
  b->sex = ReadProfileInt(kCaloricNeedSex, profile) == 1 ? ESex::kFemale : ESex::kMale;
  b->height =
      ClampStored(ReadProfileInt(kCaloricNeedHeight, profile), kNeedHeightMin, kNeedHeightMax);
}

void WriteBodyExtras(CProfile& profile, const SBodyData& b) {
  WriteProfileInt(kCaloricNeedSex, Sex(b.sex), profile);
  WriteProfileInt(kCaloricNeedHeight, b.height, profile);
}

CNutrients RecommendedIntakeFor(const CProfile& profile, const SCaloricNeed& need) {
  // The classic calculation has no use for sex and height, so they are read from the profile just
  // for the current one.
  if (ReadReferenceValues(profile) == EReferenceValues::kClassic)
    return ComputeRecommendedIntake(need.age, need.weight, need.activity);
  SBodyData b;
  b.age = need.age;
  b.weight = need.weight;
  b.activity = need.activity;
  ReadBodyExtras(profile, &b);
  return ComputeCurrentIntake(b).values;
}

uint16_t PlanMaintenance(EReferenceValues r, const CProfile& profile, uint16_t activity,
                         uint16_t weight) {
  SBodyData b;
  b.age = ReadCaloricNeed(profile).age;
  b.weight = weight;
  b.activity = activity;
  ReadBodyExtras(profile, &b);
  return PlanMaintenance(r, b);
}

uint16_t PlanMaintenance(EReferenceValues r, const SBodyData& b) {
  if (r == EReferenceValues::kClassic) return MaintenanceCalories(b.activity, b.weight);
  // Takes the energy from the full intake calculation rather than its own formula, which keeps the
  // plan and the caloric need at the same whole number.
  return static_cast<uint16_t>(ComputeCurrentIntake(b).values[kEnergy]);
}

CWeightPlan::SProjection ProjectPlan(EReferenceValues r, const CWeightPlan& plan, uint16_t weight,
                                     uint16_t activity, uint16_t maintenance, uint16_t days) {
  // The classic projection works from activity and ignores maintenance; the dynamic one below
  // starts from maintenance, which already contains the activity.
  if (r == EReferenceValues::kClassic) return plan.Project(weight, activity, days);
  return plan.ProjectDynamic(weight, maintenance, days);
}
