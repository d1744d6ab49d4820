#include "quality/nutrient_report.h"

#include <gtest/gtest.h>

#include <memory>

#include "food/food_compute.h"
#include "food/food_profiles.h"
#include "food/nutrient_table.h"
#include "food/personal_table.h"
#include "food/usda_table.h"
#include "quality/dri_targets.h"

namespace {

using Id = CNutrientId;

// Three personal foods: two made from survey foods, one typed by hand.
class NutrientReport : public ::testing::Test {
 protected:
  void SetUp() override {
    m_profiles.SetPersonal(std::make_shared<const CPersonalTable>(
        "\"Juice\",250,100,1,25,0,0,5,0,450,20,1 cup,@61210000\n"
        "\"Liver\",100,130,20,3,4,300,70,0,300,5,@25110000\n"
        "\"Bar\",28,120,2,18,5,0,75,1,90,15\n",
        10));
  }
  SNutrientReport Report(const std::vector<CFood>& entries, SNutrientPerson person = {}) {
    CFoodTally tally;
    tally.Add(m_profiles, entries);
    return BuildNutrientReport(tally, m_profiles, m_dri, person);
  }

  static constexpr uint16_t kJuice = kFirstPersonalFood, kLiver = kJuice + 1, kBar = kJuice + 2;
  const CUsdaTable m_survey{""};
  const CNutrientTable m_table{
      "food_code\tenergy_kcal\tvitamin_c_mg\tmagnesium_mg\tvitamin_a_rae_mcg\tretinol_mcg\t"
      "add_sugars_tsp_eq\n"
      "61210000\t40\t30\t200\t10\t0\t1\n"
      "25110000\t130\t1\t20\t7000\t6900\t0\n"};
  const CDriTable m_dri{
      "vitamin_c\tmg\tRDA\tfemale\t19\t200\t75\t0\t2000\tvitamin_c\t\n"
      "vitamin_c\tmg\tRDA\tmale\t19\t200\t90\t0\t2000\tvitamin_c\t\n"
      "magnesium\tmg\tRDA\tany\t19\t200\t320\t0\t350\t-\tsupplements only\n"
      "vitamin_a_rae\tmcg\tRDA\tany\t19\t200\t700\t0\t3000\tretinol\tretinol only\n"};
  CFoodProfiles m_profiles{m_table, m_survey};
};

TEST_F(NutrientReport, TotalsTargetsAndWhatIsKnown) {
  // Juice twice (250 g and one 250 g serving), liver once, the bar once.
  const SNutrientReport r = Report({{kJuice, 250}, {kLiver, 50}, {kJuice, 0}, {kBar, 56}},
                                   {.female = true, .age = 40, .weightKg = 60, .energyTarget = {}});
  EXPECT_EQ(r.entries, 4u);
  const SNutrientLine& c = r.Line(Id::Of("vitamin_c"));
  EXPECT_DOUBLE_EQ(c.amount, 30 * 5 + 0.5);
  EXPECT_EQ(c.knownFoods, 3u);
  EXPECT_EQ(c.unknownFoods, 1u);  // the bar
  EXPECT_EQ(c.target, 75);
  EXPECT_DOUBLE_EQ(*c.PercentOfTarget(), 150.5 / 75 * 100);
  EXPECT_FALSE(c.overUpper);
  // Energy of the bar is known: the ten of a food typed by hand.
  EXPECT_DOUBLE_EQ(r.Line(Id::Of("energy")).amount, 40 * 5 + 65 + 240);
  EXPECT_EQ(r.Line(Id::Of("energy")).unknownFoods, 0u);
  EXPECT_EQ(r.Line(Id::Of("energy")).target, std::nullopt);
  // 1,000 mg of magnesium from food is over its UL's number, which covers supplements only.
  const SNutrientLine& mg = r.Line(Id::Of("magnesium"));
  EXPECT_DOUBLE_EQ(mg.amount, 1010);
  EXPECT_EQ(mg.upperLimit, 350);
  EXPECT_EQ(mg.upperLimitOf, std::nullopt);
  EXPECT_FALSE(mg.overUpper);
  // Vitamin A's UL is held against the retinol: 3,450 mcg of it is over.
  const SNutrientLine& a = r.Line(Id::Of("vitamin_a_rae"));
  EXPECT_EQ(a.upperLimitOf, Id::Of("retinol"));
  EXPECT_DOUBLE_EQ(a.upperAmount, 3450);
  EXPECT_TRUE(a.overUpper);
  // Added sugars: 5 tsp eq, 21 g, 84 kcal of 505: over 10 %, whose grams are 12.6.
  const SNutrientLine& sugars = r.Line(Id::Of("added_sugars_g"));
  EXPECT_DOUBLE_EQ(sugars.amount, 21);
  EXPECT_TRUE(sugars.guidelineLimit);
  EXPECT_NEAR(*sugars.upperLimit, 50.5 / 4, 1e-9);
  EXPECT_TRUE(sugars.overUpper);
}

TEST_F(NutrientReport, TopFoodsAreGatheredByFood) {
  const SNutrientReport r = Report({{kLiver, 100}, {kJuice, 100}, {kBar, 100}, {kJuice, 100}});
  const auto& top = r.Line(Id::Of("vitamin_c")).top;
  ASSERT_EQ(top.size(), 2u);  // the bar has no value, it is no top food
  EXPECT_EQ(top[0].food, kJuice);
  EXPECT_DOUBLE_EQ(top[0].amount, 60);
  EXPECT_EQ(top[0].entries, 2u);
  EXPECT_EQ(top[1].food, kLiver);
  const auto& energy = r.Line(Id::Of("energy")).top;
  ASSERT_EQ(energy.size(), 3u);
  EXPECT_EQ(energy[0].food, kBar);    // 428.6 kcal
  EXPECT_EQ(energy[1].food, kLiver);  // 130
  EXPECT_EQ(energy[2].food, kJuice);  // 80
  // A man's target and an energy target of the person's.
  const SNutrientReport man = Report({{kJuice, 100}}, {.energyTarget = 2200});
  EXPECT_EQ(man.Line(Id::Of("vitamin_c")).target, 90);
  EXPECT_EQ(man.Line(Id::Of("energy")).target, 2200);
}

TEST_F(NutrientReport, AnEmptyDayKnowsNothingAndWarnsOfNothing) {
  const SNutrientReport r = Report({});
  EXPECT_EQ(r.entries, 0u);
  for (const SNutrientLine& l : r.lines) {
    EXPECT_EQ(l.amount, 0) << l.id.Key();
    EXPECT_FALSE(l.overUpper) << l.id.Key();
    EXPECT_TRUE(l.top.empty());
  }
  EXPECT_EQ(r.Line(Id::Of("vitamin_c")).PercentOfTarget(), 0);
}

}  // namespace
