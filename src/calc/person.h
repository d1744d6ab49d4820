#pragma once
// SPerson: the one person every calculator, the recommended intake, the preferred ranges,
// the weight plan and the food suggestions are for.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/units.h"
#include "calc/reference_values.h"

class CProfile;

using CDate = std::chrono::year_month_day;

// What a person may be; the calculators narrow it to their own ranges.
inline constexpr uint16_t kPersonAgeMin = 19, kPersonAgeMax = 100;
inline constexpr double kPersonHeightMinCm = 100, kPersonHeightMaxCm = 250;
inline constexpr double kPersonWeightMinKg = 30, kPersonWeightMaxKg = 300;
// A weekly rate of change towards the goal weight; more than 1 kg a week is no plan to
// follow unsupervised.
inline constexpr double kPersonRateMinKg = 0.1, kPersonRateMaxKg = 1.0;
inline constexpr uint16_t kPersonActivityMin = 1, kPersonActivityMax = 10;

// Kept in one unit each (centimetres, kilograms); the units only say how it is shown and
// typed. The defaults are the calculators' own: a man of 40, 5 ft 8 in, 180 lb, activity 5.
struct SPerson {
  ESex sex = ESex::kMale;
  uint16_t age = 40;               // years, unless a birth date is given
  std::optional<CDate> birthDate;  // the age follows from it when given
  double heightCm = 68 * kCentimetresPerInch;
  double weightKg = 180 * kKilogramsPerPound;
  double goalKg = 180 * kKilogramsPerPound;  // the weight to reach; the weight itself to keep it
  double weeklyRateKg = 0.5;                 // how fast to move towards the goal, kilograms a week
  std::optional<CDate> goalDate;             // when given, the rate follows from it
  uint16_t activity = 5;                     // 1 sedentary to 10 strenuous
  EUnitSystem units = EUnitSystem::kUs;
  EEnergyUnit energy = EEnergyUnit::kKcal;
  EReferenceValues reference = EReferenceValues::kClassic;
  // Answered once by the person (or by an old profile's calculators): the first start
  // asks until it is.
  bool confirmed = false;

  bool operator==(const SPerson&) const = default;
};

// The age on a day: from the birth date when there is one, else the age given.
uint16_t AgeOn(const SPerson& p, CDate today);
// Today in the local time zone.
CDate Today();

// Whole pounds and inches, as the classic calculators take them: 72 kg is 159 lb.
uint16_t WholePounds(double kg);
uint16_t WholeInches(double cm);

// The rate towards the goal in kilograms a week: the one given, or the one that reaches
// the goal on its date (at least the smallest rate, at most the largest).
double WeeklyRateKg(const SPerson& p, CDate today);

// The person of the profile ("Person" section, and "Options" / "Reference Values"). While
// it holds no person, one is read from the calculators' own keys of an older profile (the
// caloric need dialog's age, sex, height, weight and activity, the weight plan's and the
// caloric expenditure's weight, ...), confirmed when that profile had confirmed its
// caloric need; the first WritePerson stores it, so the old keys count once. Values are
// forced into the person's ranges.
SPerson ReadPerson(const CProfile& profile);
// Writes every field; the old keys stay as they are, for older readers. False when the
// profile could not take a value (it holds it for the run all the same).
bool WritePerson(CProfile& profile, const SPerson& p);
// Whether the profile holds a person of its own yet (not one read from old keys).
bool ProfileHasPerson(const CProfile& profile);

// "YYYY-MM-DD" and back; nullopt for anything else or a day that does not exist.
std::optional<CDate> ParseDate(std::string_view text);
std::string DateText(CDate d);
