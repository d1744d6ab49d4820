/*
 * Picks the classic or the current calculation by the person's reference values. The recommended
 * intake passed to PersonSuggestions should come from the same SPerson, since both functions look
 * at its reference on their own.
 */
#include "calc/person_intake.h"

#include <cmath>

#include "calc/intake_preference.h"
#include "calc/recommended_intake.h"

uint16_t CalculatorAgeMin(EReferenceValues r) {
  return r == EReferenceValues::kCurrent ? kPersonAgeMin : kAgeMin;
}

uint16_t CalculatorAgeMax(EReferenceValues r) {
  return r == EReferenceValues::kCurrent ? kPersonAgeMax : kAgeMax;
}

SCurrentIntake PersonCurrentIntake(const SPerson& p, CDate today) {
  const uint16_t age = AgeOn(p, today);
  const SEnergyTarget target = ComputeEnergyTarget(p, today);
  SCurrentIntake c = ComputeCurrentIntakeSi(p.weightKg, p.heightCm, age, p.activity, p.sex);
  // Replaces the energy just worked out from the present weight. restingEnergy and activityFactor
  // keep their values, so their product need not equal values[kEnergy] from here on.
  SetCurrentEnergy(&c, target.target);
  return c;
}

CNutrients PersonRecommendedIntake(const SPerson& p, CDate today) {
  if (p.reference == EReferenceValues::kClassic)
    return ComputeRecommendedIntake(AgeOn(p, today), WholePounds(p.goalKg), p.activity);
  return PersonCurrentIntake(p, today).values;
}

SSuggestedRanges PersonSuggestions(const SPerson& p, const CNutrients& recommended) {
  SSuggestedRanges s;
  if (p.reference == EReferenceValues::kCurrent)
    SuggestCurrentIntakeRanges(recommended, &s.low, &s.high);
  else
    SuggestIntakeRanges(recommended, &s.low, &s.high);
  return s;
}
