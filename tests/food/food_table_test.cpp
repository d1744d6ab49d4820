#include "food/food_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/string_table.h"
#include "support/food_indexes.h"

namespace {

using Words = std::array<uint16_t, kFoodRecordWords>;

Words RecordWords(uint16_t f) {
  Words w{};
  for (int i = 0; i < kFoodRecordWords; ++i) w[i] = FoodTableWord(f, i);
  return w;
}

struct SampleRecord {
  uint16_t index;
  const char* name;
  Words words;
};

// The reference records the program's examples and computations are checked against.
const SampleRecord kSamples[] = {
    {0, "0;Milk, human[1 cup", {246, 696, 103, 689, 438, 139, 17, 0, 51, 32}},
    {100, "100;Beef stroganoff[1 cup", {256, 1578, 989, 594, 1048, 328, 476, 0, 215, 36}},
    {300,
     "300;Popcorn, air-popped (no butter or no oil added)[1 cup, popped",
     {8, 3860, 1270, 7670, 500, 0, 3, 150, 256, 11}},
    {567,
     "567;Bacon grease or meat drippings (incl ham, sausage, lamb, chicken)[1 cup",
     {205, 9020, 0, 0, 10000, 1020, 545, 0, 0, 0}},
    {690, "690;Vodka[1 jigger", {42, 2310, 0, 0, 0, 0, 1, 0, 2, 0}},
};

TEST(FoodTable, SampleRecordsKeepTheirNamesAndWords) {
  for (const auto& s : kSamples) {
    EXPECT_EQ(RecordWords(s.index), s.words) << "food " << s.index;
    EXPECT_EQ(BuiltInFoodNameText(s.index), s.name);
    EXPECT_EQ(LoadString(kFoodNameStringBase + s.index), s.name);
  }
  EXPECT_EQ(LoadString(kFoodNameStringBase + 2), "2;Yogurt, plain, whole milk[1 8 oz container");
}

// A food table built anew keeps every food the tests name where they expect it.
TEST(FoodTable, FoodsTheTestsNameStayAtTheirIndexes) {
  using namespace orvanel::test;
  const std::pair<uint16_t, const char*> named[] = {
      {kHumanMilk, "Milk, human[1 cup"},
      {kWholeMilk, "Milk, whole (3.25%)[1 cup"},
      {kWholeMilkYogurt, "Yogurt, plain, whole milk[1 8 oz container"},
      {kReducedFatMilk, "Milk, reduced fat (2%)[1 cup"},
      {kChocolateMilk, "Chocolate milk, reduced fat[1 cup"},
      {kRoastChickenBreast, "Chicken breast, roasted, with skin[1 medium breast"},
      {kBeefStroganoff, "Beef stroganoff[1 cup"},
      {kTurkeySandwich, "Turkey sandwich[1 sandwich"},
      {kSoyYogurt, "Soy yogurt[1 5.3 oz container"},
      {kPopcorn, "Popcorn, air-popped (no butter or no oil added)[1 cup, popped"},
      {kWhiteRice, "Rice, white, cooked[1 cup"},
      {kOatmeal, "Oatmeal, cooked with water[1 cup"},
      {kChickenNoodleSoup, "Chicken noodle soup[1 cup"},
      {kApple, "Apple, raw[1 medium"},
      {kBanana, "Banana, raw[1 medium"},
      {kBroccoli, "Broccoli, cooked[1 cup"},
      {kCannedTomatoes, "Tomatoes, canned[1 cup"},
      {kBaconGrease, "Bacon grease or meat drippings (incl ham, sausage, lamb, chicken)[1 cup"},
      {kItalianDressing, "Italian dressing[1 tbsp"},
      {kCoffee, "Coffee, brewed[1 cup"},
      {kVodka, "Vodka[1 jigger"},
  };
  for (const auto& [food, name] : named)
    EXPECT_EQ(BuiltInFoodNameText(food), std::to_string(food) + ";" + name);
  EXPECT_EQ(kVodka + 1, kBuiltInFoodCount);
  EXPECT_EQ(PersonalFood(0), kBuiltInFoodCount);
}

TEST(FoodTable, RecordsAreLittleEndianTwentyBytesApart) {
  const uint8_t* bytes = FoodTableBytes();
  const uint8_t* r100 = bytes + 20 * 100;
  EXPECT_EQ(r100[2], 1578 & 0xFF);  // energy word of food 100
  EXPECT_EQ(r100[3], 1578 >> 8);
  const uint8_t* r690 = bytes + 20 * 690;
  EXPECT_EQ(r690[0], 42);
  EXPECT_EQ(r690[1], 0);
}

TEST(FoodTable, EveryFoodHasAWellFormedNameText) {
  for (int f = 0; f < kBuiltInFoodCount; ++f) {
    auto text = LoadString(kFoodNameStringBase + f);
    ASSERT_TRUE(text.has_value()) << "food " << f << " has no name";
    EXPECT_EQ(text, BuiltInFoodNameText(static_cast<uint16_t>(f)));
    const std::string prefix = std::to_string(f) + ";";
    ASSERT_EQ(text->compare(0, prefix.size(), prefix), 0) << *text;
    const std::string rest = text->substr(prefix.size());
    const size_t bracket = rest.find('[');
    ASSERT_NE(bracket, std::string::npos) << *text;
    EXPECT_EQ(rest.find('[', bracket + 1), std::string::npos) << *text;
    EXPECT_GT(bracket, 0u) << "empty name: " << *text;
    EXPECT_LT(bracket + 1, rest.size()) << "empty serving: " << *text;
    EXPECT_EQ(rest.find(';'), std::string::npos) << *text;
    EXPECT_EQ(rest.find('\t'), std::string::npos) << *text;
  }
  EXPECT_FALSE(BuiltInFoodNameText(kBuiltInFoodCount).has_value());
}

// Every serving weight is 1-1536 g and every word at most 32767, so that a word times
// any 16-bit amount stays within a signed 32-bit product.
TEST(FoodTable, WordsStayWithinTheirRanges) {
  for (int f = 0; f < kBuiltInFoodCount; ++f) {
    Words w = RecordWords(static_cast<uint16_t>(f));
    EXPECT_GE(w[0], 1) << "food " << f;
    EXPECT_LE(w[0], 1536) << "food " << f;
    for (int i = 1; i < kFoodRecordWords; ++i) EXPECT_LE(w[i], 32767) << "food " << f;
  }
}

struct Group {
  int first;
  int count;
  std::vector<std::string> prefixes;  // leading digits of the food codes it holds
};

const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {0, 7, {"11"}},
      {7, 3, {"12"}},
      {10, 8, {"13"}},
      {18, 9, {"14"}},
      {27, 5, {"21"}},
      {32, 7, {"22"}},
      {39, 13, {"23"}},
      {52, 13, {"24"}},
      {65, 10, {"251"}},
      {75, 5, {"252"}},
      {80, 14, {"26"}},
      {94, 22, {"271"}},
      {116, 8, {"272"}},
      {124, 9, {"273"}},
      {133, 12, {"274"}},
      {145, 18, {"275"}},
      {163, 3, {"281"}},
      {166, 14, {"3"}},
      {180, 26, {"41"}},
      {206, 17, {"42", "43"}},
      {223, 26, {"51"}},
      {249, 7, {"52"}},
      {256, 10, {"531"}},
      {266, 8, {"532"}},
      {274, 26, {"533", "534", "535"}},
      {300, 4, {"54"}},
      {304, 5, {"55"}},
      {309, 4, {"56"}},
      {313, 23, {"57"}},
      {336, 64, {"581"}},
      {400, 0, {"583"}},
      {400, 5, {"584"}},
      {405, 12, {"61"}},
      {417, 5, {"62"}},
      {422, 31, {"63"}},
      {453, 13, {"64"}},
      {466, 18, {"71"}},
      {484, 15, {"72"}},
      {499, 0, {"73"}},
      {499, 6, {"74"}},
      {505, 17, {"751"}},
      {522, 25, {"752", "753", "754"}},
      {547, 10, {"755"}},
      {557, 5, {"756"}},
      {562, 3, {"77"}},
      {565, 14, {"81"}},
      {579, 8, {"82"}},
      {587, 11, {"83"}},
      {598, 42, {"91"}},
      {640, 30, {"92"}},
      {670, 21, {"93"}},
  };
  return groups;
}

TEST(FoodTable, EveryFoodComesFromACodeOfItsGroup) {
  ASSERT_EQ(Groups().size(), 51u);
  int next = 0;
  for (const auto& g : Groups()) {
    ASSERT_EQ(g.first, next) << "groups must follow each other without gaps";
    next += g.count;
    for (int f = g.first; f < g.first + g.count; ++f) {
      const std::string code = std::to_string(BuiltInFoodCode(static_cast<uint16_t>(f)));
      ASSERT_EQ(code.size(), 8u) << "food " << f << " has no survey food code";
      bool matches = false;
      for (const auto& p : g.prefixes) matches = matches || code.compare(0, p.size(), p) == 0;
      EXPECT_TRUE(matches) << "food " << f << " code " << code << " is outside its group";
    }
  }
  EXPECT_EQ(next, kBuiltInFoodCount);
}

// Energy against protein, carbohydrate and fat at 4/4/9 kcal per gram. The survey values use
// food-specific factors, and fiber (counted in carbohydrate) and organic acids yield less:
// across the table a food's energy lies between 0.74 x the estimate with fiber left out
// (oat bran, lemons) and 1.02 x the full estimate (butter). The bounds 0.7 and 1.1, each
// with 5 kcal of slack for foods near zero, leave that margin and still fail a row whose
// energy lost or gained a digit or whose words slid by one place. Alcohol adds energy that
// none of the three accounts for, so alcoholic beverages get only the lower bound.
TEST(FoodTable, EnergyAgreesWithProteinCarbohydrateAndFat) {
  constexpr int kFirstAlcoholic = 670;
  for (int f = 0; f < kBuiltInFoodCount; ++f) {
    Words w = RecordWords(static_cast<uint16_t>(f));
    const double energy = w[1] / 10.0;
    const double protein = w[2] / 100.0, carbohydrate = w[3] / 100.0, fat = w[4] / 100.0;
    const double fiber = w[7] / 10.0;
    const double full = 4 * protein + 4 * carbohydrate + 9 * fat;
    const double digestible = full - 4 * std::min(fiber, carbohydrate);
    EXPECT_GE(energy, 0.7 * digestible - 5) << LoadString(kFoodNameStringBase + f).value_or("");
    if (f < kFirstAlcoholic) {
      EXPECT_LE(energy, 1.1 * full + 5) << LoadString(kFoodNameStringBase + f).value_or("");
    }
  }
}

}  // namespace
