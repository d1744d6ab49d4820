#include "calc/person_intake.h"

#include <gtest/gtest.h>

#include "calc/recommended_intake.h"
#include "support/persons.h"

namespace {

using orvanel::test::kToday;
using orvanel::test::MakePerson;

// Under the current values a day is set against the goal's energy, with carbohydrate and
// fat as its shares; the DRI rows go by age band and sex.
TEST(PersonIntake, CurrentByGoalAgeAndSex) {
  const struct {
    const char* who;
    SPerson person;
    int energy, protein, carbohydrate, fat, fiber, calcium, potassium;
  } cases[] = {
      // 72 kg to 67 kg: the target is held at 1200 kcal.
      {"woman 45", MakePerson(ESex::kFemale, 45, 165, 72, 67, 3, EReferenceValues::kCurrent), 1200,
       57, 135, 46, 25, 1000, 2600},
      // 1617.5 kcal at rest x 1.433, kept: band 51-70.
      {"man 70", MakePerson(ESex::kMale, 70, 178, 85, 85, 4, EReferenceValues::kCurrent), 2318, 68,
       260, 90, 30, 1000, 3400},
      // Five years on, 71+: calcium 1200 mg.
      {"man 75", MakePerson(ESex::kMale, 75, 178, 85, 85, 4, EReferenceValues::kCurrent), 2282, 68,
       256, 88, 30, 1200, 3400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    const CNutrients r = PersonRecommendedIntake(c.person, kToday);
    EXPECT_EQ(r[kEnergy], c.energy);
    EXPECT_EQ(r[kProtein], c.protein);
    EXPECT_EQ(r[kCarbohydrate], c.carbohydrate);
    EXPECT_EQ(r[kTotalFat], c.fat);
    EXPECT_EQ(r[kFiber], c.fiber);
    EXPECT_EQ(r[kCalcium], c.calcium);
    EXPECT_EQ(r[kPotassium], c.potassium);
    EXPECT_EQ(r[kEnergy], ComputeEnergyTarget(c.person, kToday).target);
  }
}

// Classic: the caloric need of the goal weight as the "ideal weight", whole pounds.
TEST(PersonIntake, ClassicIsTheCaloricNeedOfTheGoal) {
  const SPerson p =
      MakePerson(ESex::kFemale, 45, 165, 72, 67, 3, EReferenceValues::kClassic);  // 67 kg: 148 lb
  const CNutrients r = PersonRecommendedIntake(p, kToday);
  const CNutrients need = ComputeRecommendedIntake(45, 148, 3);
  for (int n = 0; n < kNutrientCount; ++n) EXPECT_EQ(r[n], need[n]) << n;
}

TEST(PersonIntake, AgesOfEachReference) {
  EXPECT_EQ(CalculatorAgeMin(EReferenceValues::kClassic), 20);
  EXPECT_EQ(CalculatorAgeMax(EReferenceValues::kClassic), 65);
  EXPECT_EQ(CalculatorAgeMin(EReferenceValues::kCurrent), 19);
  EXPECT_EQ(CalculatorAgeMax(EReferenceValues::kCurrent), 100);
}

}  // namespace
