/*
 * Checks the arithmetic on a set of nutrient amounts and the scaling of a food's amounts to a
 * number of grams. The first tests build their sets by hand. The later ones look foods up through
 * the running session, whose fat warning level and personal foods are shared state. Results are
 * whole numbers and fractions are cut off.
 */
#include "food/nutrients.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "food/food_compute.h"
#include "support/energy_values.h"
#include "support/food_indexes.h"

using orvanel::test::kBaconGrease;
using orvanel::test::kHumanMilk;
using orvanel::test::kVodka;

namespace {

using orvanel::test::EnergyValues;
// Arguments go in the order energy, protein, carbohydrate, fat.
constexpr auto Make = EnergyValues;

struct PercentCase {
  int energy, protein, carb, fat;
  int fatPct, proteinPct, carbPct;
};

// Fat is worked out first, protein takes its share of what is left, and carbohydrate gets the
// remainder, so each row adds up to 100. For the first row 70 * 9 * 100 / 2000 gives 31, protein
// gets 69 * 75 / 325 = 15, and carbohydrate 69 - 15 = 54, where its own division would give 53.
TEST(Nutrients, PercentagesOfEnergy) {
  const PercentCase cases[] = {
      {2000, 75, 250, 70, 31, 15, 54},  // fat 9 kcal/g, the rest split by grams
      {90, 0, 0, 10, 100, 0, 0},        // fat alone
      {0, 10, 10, 0, 0, 50, 50},        // no fat
      {400, 10, 0, 50, 99, 1, 0},       // 112 % is reported as 99
      {0, 10, 10, 5, 99, 0, 1},         // missing energy: fat 99, the last point split
      {9, 1, 1, 656, 99, 0, 1},         // 65600 %, not its low 16 bits (64)
  };
  for (const auto& c : cases) {
    CNutrients n = Make(c.energy, c.protein, c.carb, c.fat);
    EXPECT_EQ(n.PercentFromFat(), c.fatPct) << c.energy << "/" << c.fat;
    EXPECT_EQ(n.PercentFromProtein(), c.proteinPct) << c.energy << "/" << c.fat;
    EXPECT_EQ(n.PercentFromCarbohydrate(), c.carbPct) << c.energy << "/" << c.fat;
  }
}

TEST(Nutrients, AddAndSubtractIgnoreNegativeAddends) {
  CNutrients sum = Make(100, 1, 2, 3);
  CNutrients neg = Make(-5, 4, -1, 0);
  sum.Add(neg);
  EXPECT_EQ(sum[kEnergy], 100);
  EXPECT_EQ(sum[kProtein], 5);
  EXPECT_EQ(sum[kCarbohydrate], 2);
  // Subtract must skip the same negative fields as Add, or energy and carbohydrate would not
  // return to 100 and 2.
  sum.Subtract(neg);
  EXPECT_EQ(sum, Make(100, 1, 2, 3));
}

TEST(Nutrients, SetAllDivideAndFatWarning) {
  CNutrients n;
  n.SetAll(-1);
  EXPECT_EQ(n[kCalcium], -1);
  n.SetAll(7);
  EXPECT_EQ(n.DivideBy(2)[kWeight], 3);
  CNutrients m = Make(-7, 0, 0, 0);
  EXPECT_EQ(m.DivideBy(2)[kEnergy], -3);  // truncates toward zero

  // The warning needs more than the level: 30 * 9 / 900 is 30 %, while 31 g gives 31 %.
  RunningSession().FatWarningLevel().Set(30);
  EXPECT_FALSE(Make(900, 10, 10, 30)
                   .FatWarning(RunningSession().FatWarningLevel().Percent()));  // exactly 30 %
  EXPECT_TRUE(Make(900, 10, 10, 31).FatWarning(RunningSession().FatWarningLevel().Percent()));
}

TEST(FoodCompute, SampleFoods) {
  CNutrients milk = ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 246);
  const int expected[] = {246, 171, 2, 16, 10, 34, 41, 0, 125, 78};
  for (int i = 0; i < kNutrientCount; ++i) EXPECT_EQ(milk[i], expected[i]) << i;
  // 171 / 246 is about 0.7 kcal for one gram, which is cut to 0.
  EXPECT_EQ(ComputeFoodNutrients(RunningSession().PersonalFoods(), kHumanMilk, 1)[kEnergy], 0);
  CNutrients vodka = ComputeFoodNutrients(RunningSession().PersonalFoods(), kVodka, 100);
  EXPECT_EQ(vodka[kEnergy], 231);
  EXPECT_EQ(vodka[kSodium], 1);
  EXPECT_EQ(vodka[kPotassium], 2);
  // Zero grams stands for the food's own serving, here 205 g, yet it counts as 0 servings below.
  CNutrients grease = ComputeFoodNutrients(RunningSession().PersonalFoods(), kBaconGrease, 0);
  EXPECT_EQ(grease[kWeight], 205);
  EXPECT_EQ(grease[kEnergy], 1849);
  EXPECT_EQ(grease[kTotalFat], 205);
  EXPECT_EQ(grease[kCholesterol], 209);
  EXPECT_EQ(grease[kSodium], 1117);
  EXPECT_EQ(FoodServings(RunningSession().PersonalFoods(), kBaconGrease, 0), 0.0);
}

// No personal file is opened here, so even the first personal index is past the end. The 50 g
// asked for are ignored: weight is 1 and servings 1.0.
TEST(FoodCompute, IndexPastThePersonalFoodsIsADeletedFood) {
  CNutrients n = ComputeFoodNutrients(RunningSession().PersonalFoods(), kFirstPersonalFood, 50);
  EXPECT_EQ(n[kWeight], 1);
  EXPECT_EQ(n[kEnergy], 0);
  EXPECT_EQ(FoodServings(RunningSession().PersonalFoods(), kFirstPersonalFood, 50), 1.0);
}

}  // namespace
