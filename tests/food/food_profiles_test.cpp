#include "food/food_profiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "food/food_compute.h"
#include "food/food_table.h"
#include "food/nutrient_table.h"
#include "food/personal_food_file.h"
#include "food/personal_table.h"
#include "food/usda_table.h"

namespace {

const CNutrientId kVitaminC = CNutrientId::Of("vitamin_c");
const CNutrientId kEnergy = CNutrientId::Of("energy");
const CNutrientId kDairy = CNutrientId::Of("d_total");

TEST(FoodProfiles, BuiltInFoodsKeepTheirTenAndTakeTheRestFromTheirCode) {
  const CNutrientTable& table = EmbeddedNutrientTable();
  const CUsdaTable survey("");
  const CFoodProfiles profiles(table, survey);
  // Food 0 is a fixed record: its energy stays 69.6 kcal, though its survey food has 70.
  const CNutrientAmounts* human = table.Per100Grams(BuiltInFoodCode(0));
  ASSERT_NE(human, nullptr);
  EXPECT_DOUBLE_EQ((*human)[kEnergy], 70);
  EXPECT_DOUBLE_EQ(profiles.Per100Grams(0)[kEnergy], 69.6);
  EXPECT_DOUBLE_EQ(profiles.Per100Grams(0)[kVitaminC], (*human)[kVitaminC]);
  // Any other food's ten are its survey food's.
  const CNutrientAmounts* other = table.Per100Grams(BuiltInFoodCode(1));
  ASSERT_NE(other, nullptr);
  for (CNutrientId id : AllNutrientIds()) {
    EXPECT_EQ(profiles.Per100Grams(1).Known(id), other->Known(id)) << id.Key();
    EXPECT_NEAR(profiles.Per100Grams(1)[id], (*other)[id], 1e-9) << id.Key();
  }
  // 0 grams is one serving.
  EXPECT_DOUBLE_EQ(profiles.EntryGrams(0, 0), ServingWeight(0));
  EXPECT_DOUBLE_EQ(profiles.EntryAmounts(0, 0)[kVitaminC],
                   (*human)[kVitaminC] * ServingWeight(0) / 100.0);
}

class PersonalProfiles : public ::testing::Test {
 protected:
  const CUsdaTable m_survey{
      "11100000\tMilk, NFS\t1 cup=244\t510\t334\t487\t199\t80\t39\t0\t157\t126\n"
      "11200000\tMilk, NFS\t1 cup=244\t100\t334\t487\t199\t80\t39\t0\t157\t126\n"};
  const CNutrientTable m_table{
      "food_code\tenergy_kcal\tvitamin_c_mg\td_total_cup_eq\n"
      "11100000\t51\t0.1\t0.41\n"
      "11200000\t10\t2\t1\n"};
  CFoodProfiles m_profiles{m_table, m_survey};

  // A personal food file of these lines, as the program reads it.
  void Lines(const std::string& bytes) {
    m_profiles.SetPersonal(std::make_shared<const CPersonalTable>(bytes, 100));
  }
  // The line the survey dialog writes for one cup of the first survey food.
  std::string DialogLine(int energyChange = 0) {
    SPersonalFood food;
    const CNutrients a = UsdaAmounts(m_survey.Food(0), 244);
    for (int i = 0; i < kNutrientCount; ++i) food.values[static_cast<size_t>(i)] = a[i];
    food.values[1] += energyChange;
    food.serving = "1 cup";
    food.name = PersonalFoodNameFrom(m_survey.Food(0).name, food);
    return PersonalFoodLine(food) + "\n";
  }
};

TEST_F(PersonalProfiles, FollowTheirSourceAndKnowOnlyTheTenWhenTypedByHand) {
  Lines(
      "\"Granola bar\",28,120,2,18,5,0,75,1,90,15\n"
      "\"My milk\",244,124,8,12,5,20,95,0,383,307,1 cup,@11200000\n" +
      DialogLine() + DialogLine(1) + "~\"Old milk\",244,124,8,12,5,20,95,0,383,307,@11200000\n");
  const uint16_t bar = kFirstPersonalFood, tagged = bar + 1, old = bar + 2, edited = bar + 3,
                 removed = bar + 4;
  EXPECT_DOUBLE_EQ(m_profiles.Per100Grams(bar)[kEnergy], 120 * 100.0 / 28);
  EXPECT_FALSE(m_profiles.Per100Grams(bar).Known(kVitaminC));
  EXPECT_DOUBLE_EQ(m_profiles.EntryAmounts(bar, 56)[kEnergy], 240);
  EXPECT_DOUBLE_EQ(m_profiles.EntryAmounts(bar, 0)[kEnergy], 120);
  // A source follows the survey food whole, the ten included.
  EXPECT_EQ(m_profiles.PersonalSource(1), SFoodSource::Survey(11200000));
  EXPECT_DOUBLE_EQ(m_profiles.EntryAmounts(tagged, 488)[kVitaminC], 2 * 4.88);
  EXPECT_DOUBLE_EQ(m_profiles.EntryAmounts(tagged, 488)[kEnergy], 10 * 4.88);
  // A line the dialog wrote before sources were kept finds its food by name and values; the
  // same name with a value changed by hand is a food of its own.
  EXPECT_EQ(m_profiles.PersonalSource(2), SFoodSource::Survey(11100000));
  EXPECT_DOUBLE_EQ(m_profiles.EntryAmounts(old, 200)[kDairy], 0.82);
  EXPECT_EQ(m_profiles.PersonalSource(3).kind, SFoodSource::EKind::kNone);
  EXPECT_FALSE(m_profiles.Per100Grams(edited).Known(kDairy));
  // A removed line still serves the days that use it.
  EXPECT_DOUBLE_EQ(m_profiles.Per100Grams(removed)[kVitaminC], 2);
  // Past the last line: a deleted food, nothing known.
  for (CNutrientId id : AllNutrientIds())
    EXPECT_FALSE(m_profiles.Per100Grams(removed + 1).Known(id));
}

TEST_F(PersonalProfiles, ANewSnapshotIsReadAnewAndRecipesComeFromTheirLookup) {
  Lines("\"Soup\",300,150,8,20,4,0,600,5,400,60,1 bowl,@recipe:soup\n");
  EXPECT_FALSE(m_profiles.Per100Grams(kFirstPersonalFood).Known(kVitaminC));
  CNutrientAmounts soup;
  soup.Set(kVitaminC, 7);
  m_profiles.SetRecipes([&](std::string_view key) { return key == "soup" ? &soup : nullptr; });
  Lines("\"Soup\",300,150,8,20,4,0,600,5,400,60,1 bowl,@recipe:soup\n");
  EXPECT_DOUBLE_EQ(m_profiles.EntryAmounts(kFirstPersonalFood, 0)[kVitaminC], 21);
  Lines("\"Granola bar\",28,120,2,18,5,0,75,1,90,15\n");
  EXPECT_FALSE(m_profiles.Per100Grams(kFirstPersonalFood).Known(kVitaminC));
}

// Two survey foods of one name with the same values cannot be told apart: neither is taken.
TEST_F(PersonalProfiles, AnAmbiguousOldLineStaysTypedByHand) {
  const CUsdaTable twins{
      "11100000\tMilk, NFS\t1 cup=244\t510\t334\t487\t199\t80\t39\t0\t157\t126\n"
      "11200000\tMilk, NFS\t1 cup=244\t510\t334\t487\t199\t80\t39\t0\t157\t126\n"};
  CFoodProfiles profiles(m_table, twins);
  profiles.SetPersonal(std::make_shared<const CPersonalTable>(DialogLine(), 100));
  EXPECT_EQ(profiles.PersonalSource(0).kind, SFoodSource::EKind::kNone);
}

}  // namespace
