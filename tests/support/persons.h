#pragma once
// People the calculator tests are about, and the day they are asked on.
#include "calc/person.h"

namespace orvanel::test {

inline constexpr CDate kToday{std::chrono::year(2027), std::chrono::month(1), std::chrono::day(3)};

inline SPerson MakePerson(ESex sex, uint16_t age, double cm, double kg, double goalKg,
                          uint16_t activity, EReferenceValues r = EReferenceValues::kCurrent,
                          double weeklyRateKg = 0.5) {
  SPerson p;
  p.sex = sex;
  p.age = age;
  p.heightCm = cm;
  p.weightKg = kg;
  p.goalKg = goalKg;
  p.activity = activity;
  p.reference = r;
  p.weeklyRateKg = weeklyRateKg;
  return p;
}

}  // namespace orvanel::test
