/*
 * Checks the nutrient table from text to totals: parsing a small table by its column names,
 * comparing the compiled table with the file it was built from, looking up nutrient ids, and
 * adding foods into day and week totals. A thread through all of it is that an unknown amount
 * stays distinct from zero.
 */
#include "food/nutrient_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const CNutrientId kVitaminC = CNutrientId::Of("vitamin_c");
const CNutrientId kEnergy = CNutrientId::Of("energy");

TEST(NutrientTable, ReadsColumnsByTheirNamesAndAddsTheSums) {
  // Columns in another order than the program's, one it does not know, a row that does not
  // parse and one short of a field.
  const CNutrientTable table(
      "food_code\tvitamin_c_mg\tnew_column_mg\tenergy_kcal\tv_total_cup_eq\tv_legumes_cup_eq\t"
      "pf_total_oz_eq\tpf_legumes_oz_eq\tadd_sugars_tsp_eq\n"
      "11100000\t0.1\t9\t51\t0.25\t0.5\t1\t2\t10\n"
      "11000000\t5\t0\t70\t0\t0\t0\t0\t0\n"
      "12000000\tn/a\t0\t1\t0\t0\t0\t0\t0\n"
      "13000000\t1\t0\t1\t0\t0\t0\t0\n");
  // Only whole rows count: the one with "n/a" and the one with eight fields instead of nine are
  // dropped, not filled with zeros.
  EXPECT_EQ(table.Count(), 2u);
  const CNutrientAmounts* milk = table.Per100Grams(11100000);
  ASSERT_NE(milk, nullptr);
  EXPECT_DOUBLE_EQ((*milk)[kVitaminC], 0.1);
  EXPECT_DOUBLE_EQ((*milk)[kEnergy], 51);
  // Sums made while reading: 0.25 + 0.5 cups for vegetables, 1 + 2 ounces for protein foods, and
  // 10 teaspoons at 4.2 g for added sugars.
  EXPECT_DOUBLE_EQ((*milk)[CNutrientId::Of("vegetables")], 0.75);
  EXPECT_DOUBLE_EQ((*milk)[CNutrientId::Of("protein_foods")], 3);
  EXPECT_DOUBLE_EQ((*milk)[CNutrientId::Of("added_sugars_g")], 42);
  // What the table has no column for is unknown, not zero.
  EXPECT_FALSE(milk->Known(CNutrientId::Of("iron")));
  EXPECT_TRUE(milk->Known(kVitaminC));
  EXPECT_EQ(table.Per100Grams(12000000), nullptr);
  EXPECT_EQ(table.Per100Grams(13000000), nullptr);
  EXPECT_EQ(table.Per100Grams(99999999), nullptr);
  // This row comes after a higher code in the text, so lookups must not count on the rows being
  // sorted.
  ASSERT_NE(table.Per100Grams(11000000), nullptr);
}

// Every value of the compiled table against the builder's file, read here on its own.
TEST(NutrientTable, CompiledTableHoldsEveryValueOfTheBuildersFile) {
  std::ifstream in(ORVANEL_SOURCE_DIR "/res/usda_nutrients.tsv");
  ASSERT_TRUE(in);
  std::string line;
  std::getline(in, line);
  std::vector<std::optional<CNutrientId>> columns;
  {
    std::istringstream h(line);
    std::string name;
    // Drops the food code heading, so that columns[0] belongs to the first value of a row.
    std::getline(h, name, '\t');
    while (std::getline(h, name, '\t')) columns.push_back(CNutrientId::OfColumn(name));
  }
  ASSERT_EQ(columns.size(), 102u);
  for (const auto& c : columns) EXPECT_TRUE(c.has_value());
  const CNutrientTable& table = EmbeddedNutrientTable();
  size_t rows = 0;
  size_t values = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream r(line);
    std::string field;
    std::getline(r, field, '\t');
    const CNutrientAmounts* food = table.Per100Grams(static_cast<uint32_t>(std::stoul(field)));
    ASSERT_NE(food, nullptr) << field;
    for (size_t c = 0; std::getline(r, field, '\t'); ++c) {
      // Guards the index below against a row with more fields than the heading.
      ASSERT_LT(c, columns.size());
      ASSERT_NEAR((*food)[*columns[c]], std::stod(field), 1e-9) << line.substr(0, 8);
      ++values;
    }
    ++rows;
  }
  EXPECT_EQ(rows, 7083u);
  EXPECT_EQ(table.Count(), 7083u);
  // The inner loop accepts a row that ends early, so only this total shows that each of the 102
  // columns was compared for the 7083 rows.
  EXPECT_EQ(values, 7083u * 102u);
}

TEST(NutrientId, KeysColumnsAndEverydayNames) {
  EXPECT_EQ(CNutrientId::Find("vitamin_c"), kVitaminC);
  EXPECT_EQ(CNutrientId::Find("fruits"), CNutrientId::Of("f_total"));
  EXPECT_EQ(CNutrientId::Find("whole_grains"), CNutrientId::Of("g_whole"));
  EXPECT_EQ(CNutrientId::Find("vitamin_c_mg"), std::nullopt);
  EXPECT_EQ(CNutrientId::OfColumn("vitamin_c_mg"), kVitaminC);
  // Some ids may have no column, and an empty heading must not match one of them.
  EXPECT_EQ(CNutrientId::OfColumn(""), std::nullopt);
  // Each key and each column names one id.
  for (CNutrientId a : AllNutrientIds()) {
    for (CNutrientId b : AllNutrientIds()) {
      if (a == b) continue;
      EXPECT_NE(a.Key(), b.Key());
      // Ids without a column share the empty text, so they are left out of the comparison.
      if (!a.Info().column.empty()) {
        EXPECT_NE(a.Info().column, b.Info().column);
      }
    }
  }
  // The ten of the panel, Weight aside, each have theirs.
  EXPECT_EQ(NutrientIdOf(kWeight), std::nullopt);
  EXPECT_EQ(NutrientIdOf(kFiber), CNutrientId::Of("fiber_total_dietary"));
}

TEST(NutrientTotals, CountTheFoodsThatHadAValue) {
  CNutrientAmounts juice, bar;
  juice.Set(kVitaminC, 50);
  juice.Set(kEnergy, 45);
  bar.Set(kEnergy, 120);  // typed by hand: no vitamin C known
  CNutrientTotals day;
  day.Add(juice);
  // Scaling changes the amount but not the count: half a juice is still one food, giving 50 + 25 =
  // 75 of vitamin C from two known foods.
  day.AddScaled(juice, 0.5);
  day.Add(bar);
  EXPECT_EQ(day.Foods(), 3u);
  EXPECT_DOUBLE_EQ(day.Amount(kVitaminC), 75);
  EXPECT_EQ(day.KnownFoods(kVitaminC), 2u);
  EXPECT_EQ(day.UnknownFoods(kVitaminC), 1u);
  EXPECT_DOUBLE_EQ(day.Amount(kEnergy), 187.5);
  EXPECT_EQ(day.UnknownFoods(kEnergy), 0u);
  CNutrientTotals week;
  // Adding totals to totals sums their food counts too, so the week has 6 foods rather than 2 and
  // still knows that 2 of them lacked vitamin C.
  week.Add(day);
  week.Add(day);
  EXPECT_EQ(week.Foods(), 6u);
  EXPECT_EQ(week.UnknownFoods(kVitaminC), 2u);
  EXPECT_DOUBLE_EQ(week.Amount(kVitaminC), 150);
}

}  // namespace
