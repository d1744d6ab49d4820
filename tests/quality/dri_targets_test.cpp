/*
 * Checks daily nutrient targets looked up by sex, age and body weight, first in the embedded
 * table, then in a small one parsed from tab-separated text. TargetFor answers for one nutrient
 * and may find none, while TargetsFor returns the list for a person. The upper limit checks search
 * that list by nutrient id and take the first match, so an id must occur once.
 */
#include "quality/dri_targets.h"

#include <gtest/gtest.h>

namespace {

// Nutrients change at different ages: from 50 to 51 a woman's iron drops from 18 to 8, while a
// man's vitamin D stays 15 at 70 and becomes 20 at 71.
TEST(DriTargets, BandsByAgeAndSex) {
  const struct {
    bool female;
    int age;
    double iron, calcium, vitaminD, magnesium, fiber;
  } cases[] = {
      {true, 30, 18, 1000, 15, 310, 25},
      {true, 55, 8, 1200, 15, 320, 21},
      {false, 45, 8, 1000, 15, 420, 38},
      {false, 75, 8, 1200, 20, 420, 30},
      // The bands' edges: 50 is still 31-50, 51 the next; 70 and 71 for vitamin D.
      {true, 50, 18, 1000, 15, 320, 25},
      {true, 51, 8, 1200, 15, 320, 21},
      {false, 70, 8, 1000, 15, 420, 30},
      {false, 71, 8, 1200, 20, 420, 30},
      // Younger than the tables: the youngest band.
      {false, 16, 8, 1000, 15, 400, 38},
  };
  const CDriTable& dri = EmbeddedDriTable();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.female ? "woman " : "man ") + std::to_string(c.age));
    // A missing target reads as -1, which matches no expected amount, so the check fails without
    // reading an empty result.
    const auto amount = [&](CNutrientId id) {
      const auto t = dri.TargetFor(id, c.female, c.age, 70);
      return t ? t->amount : -1;
    };
    EXPECT_EQ(amount(CNutrientId::Of("iron")), c.iron);
    EXPECT_EQ(amount(CNutrientId::Of("calcium")), c.calcium);
    EXPECT_EQ(amount(CNutrientId::Of("vitamin_d_d2_plus_d3")), c.vitaminD);
    EXPECT_EQ(amount(CNutrientId::Of("magnesium")), c.magnesium);
    EXPECT_EQ(amount(CNutrientId::Of("fiber_total_dietary")), c.fiber);
  }
}

TEST(DriTargets, UpperLimitsSayWhatTheyAreHeldAgainst) {
  const auto targets = EmbeddedDriTable().TargetsFor(true, 40, 60);
  const auto find = [&](CNutrientId id) -> const SDriTarget& {
    for (const SDriTarget& t : targets) {
      if (t.id == id) return t;
    }
    // Static because the returned reference outlives the call; ADD_FAILURE does not end the test,
    // so later checks still read this object.
    static const SDriTarget none;
    ADD_FAILURE() << "no target of " << id.Key();
    return none;
  };
  // Magnesium's UL covers supplements only: a day of food never reaches it.
  const SDriTarget& magnesium = find(CNutrientId::Of("magnesium"));
  EXPECT_EQ(magnesium.upperLimit, 350);
  EXPECT_EQ(magnesium.upperLimitOf, std::nullopt);
  EXPECT_NE(magnesium.upperLimitNote.find("supplements"), std::string::npos);
  EXPECT_EQ(find(CNutrientId::Of("vitamin_a_rae")).upperLimitOf, CNutrientId::Of("retinol"));
  EXPECT_EQ(find(CNutrientId::Of("folate_dfe")).upperLimitOf, CNutrientId::Of("folic_acid"));
  EXPECT_EQ(find(CNutrientId::Of("iron")).upperLimitOf, CNutrientId::Of("iron"));
  // No limit at all, unlike magnesium, which has one but names no nutrient to hold it against.
  EXPECT_EQ(find(CNutrientId::Of("vitamin_b_12")).upperLimit, std::nullopt);
  EXPECT_TRUE(find(CNutrientId::Of("potassium")).adequateIntake);
  EXPECT_FALSE(find(CNutrientId::Of("iron")).adequateIntake);
  // Protein is 0.8 g per kilogram.
  EXPECT_DOUBLE_EQ(find(CNutrientId::Of("protein")).amount, 48);
  // One target a nutrient.
  for (size_t i = 0; i < targets.size(); ++i) {
    for (size_t j = i + 1; j < targets.size(); ++j) EXPECT_NE(targets[i].id, targets[j].id);
  }
}

TEST(DriTargets, RowsThatDoNotParseAreLeftOut) {
  // One row of four is usable: the others have kind EAR, nutrient vitamin_z and an age written as
  // a word.
  const CDriTable dri(
      "nutrient\tunit\tkind\tsex\tage_from\tage_to\tvalue\tper_kg\tupper_limit\tupper_limit_of\t"
      "upper_limit_note\n"
      "iron\tmg\tRDA\tfemale\t19\t50\t18\t0\t45\tiron\t\n"
      "iron\tmg\tEAR\tfemale\t19\t50\t8\t0\t-\t-\t\n"
      "vitamin_z\tmg\tRDA\tany\t19\t200\t1\t0\t-\t-\t\n"
      "zinc\tmg\tRDA\tany\tnineteen\t200\t8\t0\t-\t-\t\n");
  const auto targets = dri.TargetsFor(true, 30, 60);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].amount, 18);
  EXPECT_EQ(targets[0].upperLimit, 45);
  // The row covers 19 to 50, so 51 is one past its end and gets an empty list.
  EXPECT_TRUE(dri.TargetsFor(true, 51, 60).empty());
  EXPECT_TRUE(dri.TargetsFor(false, 30, 60).empty());
}

}  // namespace
