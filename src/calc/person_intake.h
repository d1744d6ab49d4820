#pragma once
// What a day of the person is set against: the recommended intake with the goal's energy,
// and the ranges suggested around it, under the person's reference values.
#include "calc/energy_target.h"
#include "calc/person.h"
#include "calc/range_follow.h"
#include "calc/reference_values.h"

// The calculators' ages: classic 20 to 65, current the adult DRI ages 19 to 100.
uint16_t CalculatorAgeMin(EReferenceValues r);
uint16_t CalculatorAgeMax(EReferenceValues r);

// Classic: the caloric need of age, goal weight (the "ideal weight") and activity, in
// whole pounds. Current: the DRI values of age and sex, protein of the present weight, and
// the energy of the goal (ComputeEnergyTarget) with carbohydrate and fat as its shares.
CNutrients PersonRecommendedIntake(const SPerson& p, CDate today);
// The same, with the current values' ranges and how the energy came about.
SCurrentIntake PersonCurrentIntake(const SPerson& p, CDate today);

// The ranges the intake preference suggests around recommended, by the person's values.
SSuggestedRanges PersonSuggestions(const SPerson& p, const CNutrients& recommended);
