#pragma once
#include <cstdint>
#include <string>

#include "base/units.h"
#include "calc/recommended_intake.h"
#include "calc/weight_plan.h"
#include "food/nutrients.h"

class CProfile;

// The values the calculators and the day view use: the program's classic ones (the
// default) or today's published ones.
enum class EReferenceValues : int16_t { kClassic = 0, kCurrent = 1 };

// "Options" / "Reference Values": 1 is current, anything else classic.
EReferenceValues ReadReferenceValues(const CProfile& profile);
void WriteReferenceValues(CProfile& profile, EReferenceValues r);

enum class ESex : int16_t { kMale = 0, kFemale = 1 };

inline constexpr uint16_t kNeedHeightMin = 48, kNeedHeightMax = 85;

// What the current values need of a person: the classic three and sex and height.
struct SBodyData {
  uint16_t age = kCaloricNeedAge.def;        // years
  uint16_t weight = kCaloricNeedWeight.def;  // pounds
  uint16_t activity = kCaloricNeedActivity.def;
  ESex sex = ESex::kMale;
  uint16_t height = kCaloricNeedHeight.def;  // inches
};

// Resting energy in kcal a day, Mifflin MD, St Jeor ST et al., "A new predictive equation
// for resting energy expenditure in healthy individuals", Am J Clin Nutr 1990;51:241-7:
// 10 x kg + 6.25 x cm - 5 x years, + 5 for men, - 161 for women.
double MifflinStJeor(double kilograms, double centimetres, double years, ESex sex);

// Activity level 1 (sedentary) to 10 (strenuous) as a factor on the resting energy:
// 1.2 at level 1 to 1.9 at level 10 in nine equal steps (the usual multipliers from
// "sedentary" 1.2 to "extra active" 1.9), so level 5 is 1.511.
double ActivityFactor(uint16_t level);

// One life-stage row of the Dietary Reference Intakes (National Academies), adults,
// indexed by ESex: fiber AI (g), calcium RDA (mg), potassium AI (mg, 2019 review).
struct SDriRow {
  uint16_t minAge, maxAge;
  int16_t fiber[2];
  int16_t calcium[2];
  int16_t potassium[2];
};
// The row of an age of 19 or more; ages past the last row use the last row.
const SDriRow& DriRowForAge(uint16_t age);

// Protein RDA for adults, both sexes, in grams per kilogram of body weight.
inline constexpr double kProteinGramsPerKg = 0.8;
// Sodium: chronic disease risk reduction intake and adequate intake, adults (2019 review).
inline constexpr int32_t kSodiumCdrr = 2300, kSodiumAi = 1500;
// Acceptable macronutrient distribution ranges, percent of energy.
inline constexpr int kFatAmdrLow = 20, kFatAmdrHigh = 35;
inline constexpr int kCarbohydrateAmdrLow = 45, kCarbohydrateAmdrHigh = 65;

struct SCurrentIntake {
  // As a recommended intake: carbohydrate the low end of its range (a goal to reach),
  // total fat the high end (a maximum), cholesterol 0 (no number: as low as possible).
  CNutrients values;
  double restingEnergy = 0, activityFactor = 0;
  int32_t carbohydrateLow = 0, carbohydrateHigh = 0;
  int32_t fatLow = 0, fatHigh = 0;
};

// Energy = the whole part of resting energy x activity factor; protein 0.8 g/kg; the
// ranges from the energy at 4 kcal per gram of carbohydrate and 9 per gram of fat.
SCurrentIntake ComputeCurrentIntake(const SBodyData& b);
// The same of kilograms and centimetres.
SCurrentIntake ComputeCurrentIntakeSi(double kg, double cm, uint16_t age, uint16_t activity,
                                      ESex sex);
// Another energy a day (a goal's) with the carbohydrate and fat of its shares.
void SetCurrentEnergy(SCurrentIntake* c, int32_t energy);

// Energy in grams of a nutrient at percent of energy e: whole grams.
int32_t GramsOfEnergyShare(int32_t energy, int percent, int kcalPerGram);

// A range of the current values as the caloric need dialog shows it: "172 - 248".
std::string IntakeRangeText(int32_t low, int32_t high);
// The activity factor to three decimals, "1.511".
std::string ActivityFactorText(double factor);
// How the current energy comes about: the whole kcal at rest and the activity factor,
// "= 1351 kcal at rest (Mifflin-St Jeor) x 1.511".
std::string NeedBasisText(const SCurrentIntake& c);

// The dialog's sex and height ("Caloric Need" / "Sex", "Height"), height forced into range.
void ReadBodyExtras(const CProfile& profile, SBodyData* b);
void WriteBodyExtras(CProfile& profile, const SBodyData& b);

// The recommended intake of the stored values under the profile's reference values.
CNutrients RecommendedIntakeFor(const CProfile& profile, const SCaloricNeed& need);

// The weight plan's maintenance calories: classic from activity and weight alone; current
// the caloric need of the same weight and activity with the stored age, sex and height,
// so that the plan and the caloric need dialog give one figure.
uint16_t PlanMaintenance(EReferenceValues r, const CProfile& profile, uint16_t activity,
                         uint16_t weight);
// The same of a person given whole: classic reads only weight and activity.
uint16_t PlanMaintenance(EReferenceValues r, const SBodyData& b);
CWeightPlan::SProjection ProjectPlan(EReferenceValues r, const CWeightPlan& plan, uint16_t weight,
                                     uint16_t activity, uint16_t maintenance, uint16_t days);
