/*
 * Runs the show command with --nutrients over days that mix built-in and personal foods. A shared
 * helper writes userfood.txt and day.ov3 into the test folder, and each test then reads the
 * command's JSON back through Python. The first test has a script recompute every amount from the
 * survey data; the second fixes what is reported when a food has no value for a nutrient.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "day/day_file.h"
#include "food/food_compute.h"
#include "food/personal_food_file.h"
#include "food/usda_table.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using orvanel::test::RunCli;
using orvanel::test::RunPythonOn;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {

// The line the survey dialog wrote for a cup of whole milk before sources were kept.
std::string OldDialogLine() {
  const SUsdaFood* milk = CUsdaTable::Instance().FindCode(11111000);
  SPersonalFood food;
  const CNutrients a = UsdaAmounts(*milk, 244);
  // Only the nutrient values, the serving and the name are set, so the line carries no survey
  // code. The first test still expects this food to resolve to 11111000.
  for (int i = 0; i < kNutrientCount; ++i) food.values[static_cast<size_t>(i)] = a[i];
  food.serving = "1 cup";
  food.name = PersonalFoodNameFrom(milk->name, food);
  return PersonalFoodLine(food) + "\n";
}

// Personal foods are numbered by their line in userfood.txt, so this order must match the lines
// written below.
constexpr uint16_t kApple = kFirstPersonalFood, kSpinach = kApple + 1, kOldMilk = kApple + 2,
                   kBar = kApple + 3;

// ASSERT_EQ needs a void function, and a failure here leaves only this helper, not the test that
// called it.
void WriteFoodsAndDay() {
  WriteFile("userfood.txt",
            "\"Apple\",182,95,0,25,0,0,2,4,195,11,1 medium,@63101000\n"
            "\"Spinach\",30,7,1,1,0,0,24,1,167,30,1 cup,@72125100\n" +
                OldDialogLine() + "\"Granola bar\",28,120,2,18,5,0,75,1,90,15\n");
  CDay day;
  day.Meal(0).Append(CFood(1, 244));  // built-in foods whose ten are the data's
  day.Meal(0).Append(CFood(kApple, 150));
  day.Meal(2).Append(CFood(250, 90));
  day.Meal(2).Append(CFood(kSpinach, 60));
  day.Meal(4).Append(CFood(450, 120));
  day.Meal(4).Append(CFood(kOldMilk, 200));
  ASSERT_EQ(SaveDayFile(TestDir() / "day.ov3", day), EDayFileError::kNone);
}

TEST(CliNutrients, ShowAllEqualsTheSurveyValuesTimesTheGrams) {
  WriteFoodsAndDay();
  std::string out, err;
  // No --nutrients name is left out, so the script can compare the full set.
  ASSERT_EQ(
      RunCli("show day.ov3 --nutrients all --format json --userfood userfood.txt", &out, &err), 0)
      << err;
  WriteFile("out.json", out);
  // The pairs tell the script which survey food stands behind each personal one. Its output goes
  // to check.txt, which is shown if it exits with an error.
  const std::string cmd = "python3 '" ORVANEL_SOURCE_DIR
                          "/tests/cli/recompute_nutrients.py' '" ORVANEL_SOURCE_DIR "' '" +
                          (TestDir() / "out.json").string() + "' " + std::to_string(kApple) +
                          "=63101000," + std::to_string(kSpinach) + "=72125100," +
                          std::to_string(kOldMilk) + "=11111000 > '" +
                          (TestDir() / "check.txt").string() + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << orvanel::test::ReadFile(TestDir() / "check.txt");
  // A zero exit alone would also pass if the script had compared nothing, so its closing message
  // is required too.
  EXPECT_NE(orvanel::test::ReadFile(TestDir() / "check.txt").find("values checked"),
            std::string::npos);
}

TEST(CliNutrients, AFoodTypedByHandLeavesItsOtherNutrientsUnknown) {
  WriteFoodsAndDay();
  CDay day;
  day.Meal(0).Append(CFood(kApple, 100));
  day.Meal(0).Append(CFood(kBar, 28));
  ASSERT_EQ(SaveDayFile(TestDir() / "bar.ov3", day), EDayFileError::kNone);
  std::string out, err;
  ASSERT_EQ(RunCli("show bar.ov3 --nutrients vitamin_c,energy,fruits --format json", &out, &err), 0)
      << err;
  // Energy is 52 for 100 g of apple plus 120 for the bar. Scaling the line's own 95 per 182 g
  // would give 52.2 and miss the tolerance, so the apple's figure must come from its survey code.
  EXPECT_EQ(RunPythonOn(R"(import json
d = json.load(open("out.json"))
t = d["nutrients"]
assert list(t) == ["vitamin_c", "energy", "f_total"], list(t)
assert t["vitamin_c"] == {"amount": 4.6, "unit": "mg", "known_foods": 1, "unknown_foods": 1}, t
assert t["energy"]["known_foods"] == 2 and abs(t["energy"]["amount"] - 172) < 1e-9, t
bar = d["meals"][0]["entries"][1]["nutrients"]
assert bar["vitamin_c"]["amount"] is None and bar["vitamin_c"]["unknown_foods"] == 1, bar
assert bar["energy"]["amount"] == 120, bar
)",
                        out),
            0)
      << out;
  // In text, the total counts the foods without a value, while the bar's own line says unknown
  // rather than 0.
  ASSERT_EQ(RunCli("show bar.ov3 --nutrients vitamin_c", &out, &err), 0) << err;
  EXPECT_NE(out.find("Vitamin C 4.6 mg (1 of 2 foods without a value)"), std::string::npos) << out;
  EXPECT_NE(out.find("Vitamin C unknown"), std::string::npos) << out;
  EXPECT_EQ(RunCli("show bar.ov3 --nutrients vitamin_q", &out, &err), 2);
  EXPECT_NE(err.find("no nutrient \"vitamin_q\""), std::string::npos) << err;
}

}  // namespace
