/*
 * Reads and writes the one description of a person that the calculators share, and derives age,
 * whole pounds and inches, and the weekly rate from it. The stored weight marks whether the
 * profile holds such a person; without it ReadPerson pieces one together from the older
 * calculators' keys. Either way the numbers pass through the same limits before they are returned.
 * WritePerson stores the weight after the other fields, and dates travel as ten-character texts
 * between DateText and ParseDate.
 */
#include "calc/person.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include "base/profile.h"
#include "base/profile_keys.h"

namespace {

// A key that was never written reads as this.
constexpr int16_t kAbsent = INT16_MIN;

// Uses the lowest 16-bit number as the mark for a missing key, so that a stored 0 still counts as
// an answer.
std::optional<int16_t> Stored(const CProfile& profile, const SProfileInt& k) {
  const int16_t v = profile.ReadInt(k.section, k.key, kAbsent);
  return v == kAbsent ? std::nullopt : std::optional<int16_t>(v);
}

// The first of the keys that holds a number above 0.
std::optional<int16_t> FirstPositive(const CProfile& profile,
                                     std::initializer_list<SProfileInt> keys) {
  for (const SProfileInt& k : keys) {
    // A 0 or negative entry is passed over and the next key gets its turn, so the order of the
    // list is the order of preference.
    if (const auto v = Stored(profile, k); v && *v > 0) return v;
  }
  return std::nullopt;
}

// Accepts a text only if the whole of it is a finite number: "72.5" passes, while "72 kg", " 72",
// "inf" and an empty text give nothing. from_chars ignores the locale, so the decimal point is a
// point everywhere.
std::optional<double> Decimal(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The shortest text that reads back as the same number: 72 kg is "72", and a weight typed
// in pounds stays that many pounds.
std::string DecimalText(double v) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  // to_chars writes no terminating zero; the end pointer sets the length.
  return std::string(buffer, r.ptr);
}

double Clamped(double v, double lo, double hi) { return std::clamp(v, lo, hi); }
// Takes an int, so that both limits and the value are compared without wrapping, and the result
// fits the cast.
uint16_t Clamped(int v, uint16_t lo, uint16_t hi) {
  return static_cast<uint16_t>(std::clamp<int>(v, lo, hi));
}

ESex SexOf(int16_t stored) { return stored == 1 ? ESex::kFemale : ESex::kMale; }

// The person an older profile describes in the calculators' own keys.
SPerson FromOldKeys(const CProfile& profile, SPerson p) {
  const bool current = p.reference == EReferenceValues::kCurrent;
  // Sex: the current caloric need's, then the desirable weight's, then the cholesterol
  // profile's, all 1 for a woman.
  for (const SProfileInt& k : {kCaloricNeedSex, kRecommendedWeightSex, kCholesterolSex}) {
    // Tests for presence, not for a positive number, because 0 is a valid answer here and means a
    // man.
    if (const auto v = Stored(profile, k)) {
      p.sex = SexOf(*v);
      break;
    }
  }
  if (const auto v = FirstPositive(profile, {kCaloricNeedAge})) p.age = static_cast<uint16_t>(*v);
  if (const auto v =
          FirstPositive(profile, {kCaloricNeedHeight, kRecommendedWeightHeight, kBmiHeight}))
    p.heightCm = *v * kCentimetresPerInch;
  // The classic caloric need's weight is the ideal weight; under the current values it was
  // the weight itself.
  std::optional<int16_t> weight =
      current ? FirstPositive(profile, {kCaloricNeedWeight, kPlanCurrentWeight,
                                        kCalExpCurrentWeight, kBmiWeight})
              : FirstPositive(profile, {kPlanCurrentWeight, kCalExpCurrentWeight, kBmiWeight,
                                        kCaloricNeedWeight});
  // Without a usable key the default weight of SPerson stays. 150 pounds become about 68.04 kg.
  if (weight) p.weightKg = *weight * kKilogramsPerPound;
  const auto ideal = FirstPositive(profile, {kCaloricNeedIdealWeight});
  // Where no ideal weight applies, the goal equals the weight, which means keeping it. This needs
  // weightKg to be settled first.
  p.goalKg = !current && ideal ? *ideal * kKilogramsPerPound : p.weightKg;
  if (const auto v = FirstPositive(profile, {kCaloricNeedActivity, kPlanActivityLevel}))
    p.activity = static_cast<uint16_t>(*v);
  // Counts as confirmed only if both an ideal weight and an age had been stored; defaults alone do
  // not confirm a person.
  p.confirmed = ideal.has_value() && FirstPositive(profile, {kCaloricNeedAge}).has_value();
  return p;
}

}  // namespace

uint16_t AgeOn(const SPerson& p, CDate today) {
  // A birth date takes precedence over the stored age, which serves only without one.
  if (!p.birthDate) return p.age;
  const CDate& b = *p.birthDate;
  int years = static_cast<int>(today.year()) - static_cast<int>(b.year());
  // Takes a year off until the birthday is reached: born on 15 June 2000, a person is 23 on 14
  // June 2024 and 24 the day after. Someone born on 29 February turns a year older on 1 March in
  // common years.
  if (today.month() < b.month() || (today.month() == b.month() && today.day() < b.day())) --years;
  // A birth date in the future gives 0 rather than a wrapped number.
  return static_cast<uint16_t>(std::max(years, 0));
}

CDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The day is the one on the local clock, so it changes at local midnight, not at midnight UTC.
  localtime_r(&now, &local);
  return CDate{std::chrono::year(local.tm_year + 1900),
               std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
               std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

uint16_t WholePounds(double kg) {
  // Rounds to the nearest pound and clamps before the cast, so that a negative or huge weight
  // cannot wrap.
  return static_cast<uint16_t>(std::clamp(std::lround(kg / kKilogramsPerPound), 0L, 65535L));
}

uint16_t WholeInches(double cm) {
  return static_cast<uint16_t>(std::clamp(std::lround(cm / kCentimetresPerInch), 0L, 65535L));
}

double WeeklyRateKg(const SPerson& p, CDate today) {
  if (!p.goalDate) return p.weeklyRateKg;
  // Converting to sys_days makes the difference a true count of days across months and leap years.
  const auto days = (std::chrono::sys_days(*p.goalDate) - std::chrono::sys_days(today)).count();
  // A date today or past asks for the fastest rate there is.
  if (days <= 0) return kPersonRateMaxKg;
  // 4 kg in 28 days are 4 x 7 / 28 = 1 kg a week. The clamp that follows may change the rate, in
  // which case the goal date is not what the plan works out to.
  const double rate = std::fabs(p.weightKg - p.goalKg) * 7.0 / static_cast<double>(days);
  return std::clamp(rate, kPersonRateMinKg, kPersonRateMaxKg);
}

bool ProfileHasPerson(const CProfile& profile) {
  // A weight text that is no number counts as no person, and the older keys are used again.
  return Decimal(profile.ReadText(kPersonWeight.section, kPersonWeight.key, "")).has_value();
}

SPerson ReadPerson(const CProfile& profile) {
  SPerson p;
  // Must be read before FromOldKeys, which picks its weight keys and goal by the reference values.
  p.reference = ReadReferenceValues(profile);
  if (!ProfileHasPerson(profile))
    p = FromOldKeys(profile, p);
  else {
    const auto text = [&](const SProfileText& k) {
      return profile.ReadText(k.section, k.key, k.def);
    };
    const auto number = [&](const SProfileText& k, double def) {
      return Decimal(text(k)).value_or(def);
    };
    p.sex = SexOf(profile.ReadInt(kPersonSex.section, kPersonSex.key, kPersonSex.def));
    // Negative ages are raised to 0 before the cast; otherwise -1 would become 65535 and be
    // clamped to the highest age instead of the lowest.
    p.age = static_cast<uint16_t>(
        std::max<int16_t>(0, profile.ReadInt(kPersonAge.section, kPersonAge.key, kPersonAge.def)));
    p.birthDate = ParseDate(text(kPersonBirthDate));
    p.heightCm = number(kPersonHeight, p.heightCm);
    p.weightKg = number(kPersonWeight, p.weightKg);
    // Defaults to the weight just read, so the weight has to come first; a missing goal then means
    // keeping it.
    p.goalKg = number(kPersonGoalWeight, p.weightKg);
    p.weeklyRateKg = number(kPersonWeeklyRate, p.weeklyRateKg);
    p.goalDate = ParseDate(text(kPersonGoalDate));
    p.activity = static_cast<uint16_t>(std::max<int16_t>(
        0, profile.ReadInt(kPersonActivity.section, kPersonActivity.key, kPersonActivity.def)));
    p.units = text(kPersonUnits) == "metric" ? EUnitSystem::kMetric : EUnitSystem::kUs;
    p.energy = text(kPersonEnergyUnit) == "kJ" ? EEnergyUnit::kKj : EEnergyUnit::kKcal;
    p.confirmed =
        profile.ReadInt(kPersonConfirmed.section, kPersonConfirmed.key, kPersonConfirmed.def) == 1;
  }
  // Applies to both sources, so callers get values within the limits even from an edited profile.
  p.age = Clamped(p.age, kPersonAgeMin, kPersonAgeMax);
  p.heightCm = Clamped(p.heightCm, kPersonHeightMinCm, kPersonHeightMaxCm);
  p.weightKg = Clamped(p.weightKg, kPersonWeightMinKg, kPersonWeightMaxKg);
  p.goalKg = Clamped(p.goalKg, kPersonWeightMinKg, kPersonWeightMaxKg);
  p.weeklyRateKg = Clamped(p.weeklyRateKg, kPersonRateMinKg, kPersonRateMaxKg);
  p.activity = Clamped(p.activity, kPersonActivityMin, kPersonActivityMax);
  return p;
}

bool WritePerson(CProfile& profile, const SPerson& p) {
  bool ok = true;
  const auto text = [&](const SProfileText& k, const std::string& v) {
    // The write stands left of &&, so it is carried out even after an earlier one has failed; ok
    // only records the failure.
    ok = profile.WriteText(k.section, k.key, v) && ok;
  };
  const auto integer = [&](const SProfileInt& k, int v) {
    ok = profile.WriteInt(k.section, k.key, v) && ok;
  };
  integer(kPersonSex, p.sex == ESex::kFemale ? 1 : 0);
  integer(kPersonAge, p.age);
  // No date is stored as an empty text, which ParseDate turns back into no date.
  text(kPersonBirthDate, p.birthDate ? DateText(*p.birthDate) : "");
  text(kPersonHeight, DecimalText(p.heightCm));
  text(kPersonGoalWeight, DecimalText(p.goalKg));
  text(kPersonWeeklyRate, DecimalText(p.weeklyRateKg));
  text(kPersonGoalDate, p.goalDate ? DateText(*p.goalDate) : "");
  integer(kPersonActivity, p.activity);
  text(kPersonUnits, p.units == EUnitSystem::kMetric ? "metric" : "us");
  text(kPersonEnergyUnit, p.energy == EEnergyUnit::kKj ? "kJ" : "kcal");
  integer(kPersonConfirmed, p.confirmed ? 1 : 0);
  ok = WriteProfileInt(kReferenceValues, static_cast<int>(p.reference), profile) && ok;
  // Last: from the weight on the profile holds a person of its own.
  text(kPersonWeight, DecimalText(p.weightKg));
  return ok;
}

std::optional<CDate> ParseDate(std::string_view text) {
  // Checked first, so that the fixed offsets below stay inside the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int y = 0;
  unsigned m = 0, d = 0;
  const auto field = [&](size_t at, size_t len, auto* v) {
    const char* first = text.data() + at;
    const auto r = std::from_chars(first, first + len, *v);
    // The number must fill its field: in "2024-1x-05" the month stops after one digit and the date
    // is refused.
    return r.ec == std::errc() && r.ptr == first + len;
  };
  if (!field(0, 4, &y) || !field(5, 2, &m) || !field(8, 2, &d)) return std::nullopt;
  const CDate date{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
  // Refuses days the calendar does not have, such as 30 February.
  if (!date.ok()) return std::nullopt;
  return date;
}

std::string DateText(CDate d) {
  char buffer[16];
  // The zero padding is needed: ParseDate takes exactly ten characters, so 5 March must be written
  // as "03-05".
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(d.year()),
                static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
  return buffer;
}
