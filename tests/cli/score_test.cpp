/*
 * Scores fixture days with the score command and compares the results with values worked out by
 * hand, in JSON, text and CSV. The fixture is a personal food file whose lines point at survey
 * foods, and day files that refer to those foods by number, so both must be written before the
 * command runs. The JSON is checked by small Python scripts that repeat the arithmetic. One test
 * covers a single full day, the other a range of days, a day without food and wrong arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "day/day_file.h"
#include "food/food_compute.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using orvanel::test::RunCli;
using orvanel::test::RunPythonOn;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace {

// Nine survey foods, each a personal food made from it; the grams of the fixture day.
const char kFoods[] =
    "\"Apple\",100,52,0,14,0,0,1,2,107,6,@63101000\n"
    "\"Milk\",100,60,3,5,3,10,38,0,150,120,@11111000\n"
    "\"Bread\",100,254,12,43,4,0,450,6,250,160,@51300110\n"
    "\"Egg\",100,143,13,1,10,370,142,0,130,50,@31103010\n"
    "\"Spinach\",100,23,3,4,0,0,79,2,558,99,@72125100\n"
    "\"Rice\",100,129,3,28,0,0,245,0,35,10,@56205008\n"
    "\"Olive oil\",100,884,0,0,100,0,2,0,1,1,@82104000\n"
    "\"Sugar\",100,385,0,100,0,0,1,0,2,1,@91101010\n"
    "\"Orange juice\",100,48,1,11,0,0,2,0,200,11,@61210000\n";
// Runs parallel to the lines of kFoods: entry k is the amount eaten of the food on line k, so a
// food added to one needs its partner in the other.
constexpr uint16_t kGrams[] = {200, 300, 100, 100, 100, 200, 10, 20, 250};

// Writes the first foods of the fixture, dealt out over the meals in turn, and an empty day for 0.
// More than 9 would read past the end of kGrams. The failing ASSERT of a helper leaves just the
// helper, so the calling test would go on.
void WriteFixtureDay(const fs::path& path, int foods = 9) {
  CDay day;
  for (int k = 0; k < foods; ++k)
    day.Meal(k % kMealCount)
        .Append(CFood(static_cast<uint16_t>(kFirstPersonalFood + k), kGrams[k]));
  ASSERT_EQ(SaveDayFile(path, day), EDayFileError::kNone);
}

// Each component worked by hand from the survey's values per 100 g (in the comments) times
// the grams: 1,247.4 kcal, so densities are per 1.2474 thousand kcal.
TEST(CliScore, AFixtureDayScoresAsWorkedByHand) {
  WriteFile("userfood.txt", kFoods);
  WriteFixtureDay(TestDir() / "day.ov3");
  std::string out, err;
  ASSERT_EQ(RunCli("score day.ov3 --format json", &out, &err), 0) << err;
  // share() runs in a straight line from 0 at worst to 1 at best and is clamped to that range.
  // Where less is better, worst is the larger number: refined grains are 2.44 / 1.2474 = 1.956,
  // and (1.956 - 4.3) / (1.8 - 4.3) = 0.9376, or 9.376 of 10 points. The changes expected at the
  // end are the three components furthest from their maximum, largest gap first: 5.903, 5 and
  // 2.415 points.
  const std::string check = R"(import json
d = json.load(open("out.json"))
kcal = 104 + 180 + 254 + 143 + 23 + 258 + 88.4 + 77 + 120   # 52, 60, 254, 143, 23, 129, 884, 385, 48 per 100 g
k = kcal / 1000
def share(v, best, worst=0.0):
    return min(1.0, max(0.0, (v - worst) / (best - worst)))
mufa = 0.014 + 2.064 + 0.616 + 3.658 + 0.01 + 0.174 + 7.2961 + 0.055
pufa = 0.102 + 0.324 + 1.61 + 1.911 + 0.165 + 0.152 + 1.0523 + 0.075
sfa = 0.056 + 5.58 + 0.732 + 3.126 + 0.063 + 0.154 + 1.3808 + 0.035
sodium = 2 + 114 + 450 + 142 + 79 + 490 + 0.2 + 0.2 + 5
sugars_g = (1.05 + 4.752) * 4.2            # bread 1.05 tsp eq, 20 g of sugar 4.752
want = {
  "total_fruits": 5 * share((1.82 + 1.0) / k, 0.8),       # apple 0.91 cup eq / 100 g, juice 0.4
  "whole_fruits": 5 * share(1.82 / k, 0.4),               # juice is no whole fruit
  "total_vegetables": 5 * share(1.43 / k, 1.1),           # spinach 1.43
  "greens_and_beans": 5 * share(1.43 / k, 0.2),
  "whole_grains": 10 * share(3.63 / k, 1.5),              # whole wheat bread 3.63 oz eq
  "dairy": 10 * share(1.23 / k, 1.3),                     # milk 0.41 cup eq: 7.585
  "total_protein_foods": 5 * share(2.0 / k, 2.5),         # egg 2 oz eq: 3.207
  "seafood_plant_proteins": 0.0,
  "fatty_acids": 10 * share((mufa + pufa) / sfa, 2.5, 1.2),  # 1.733: 4.097
  "refined_grains": 10 * share(2.44 / k, 1.8, 4.3),      # rice 1.22: 9.376
  "sodium": 10 * share(sodium / 1000 / k, 1.1, 2.0),     # 1.028 g: 10
  "added_sugars": 10 * share(sugars_g * 4 / kcal * 100, 6.5, 26),   # 7.81 %: 9.326
  "saturated_fats": 10 * share(sfa * 9 / kcal * 100, 8, 16),        # 8.03 %: 9.965
}
got = {c["component"]: c["score"] for c in d["components"]}
assert list(got) == list(want), list(got)
for key, value in want.items():
    assert abs(got[key] - value) < 1e-6, (key, got[key], value)
assert abs(d["score"] - sum(want.values())) < 1e-6, d["score"]
assert abs(d["score"] - 83.56) < 0.01, d["score"]
assert d["days"][0]["score"] == d["score"]
assert [c["component"] for c in d["changes"]] == ["fatty_acids", "seafood_plant_proteins", "dairy"], d["changes"]
)";
  // The script finds the command's output as out.json. A failed assert ends Python with a nonzero
  // status, which is what this line detects.
  EXPECT_EQ(RunPythonOn(check, out), 0) << out;
  ASSERT_EQ(RunCli("score day.ov3", &out, &err), 0) << err;
  // The text form rounds: 83.56 shows as 83.6, and dairy's 7.585 points at 0.986 cups per 1,000
  // kcal as 7.6 and 0.99.
  EXPECT_NE(out.find("day.ov3: 83.6\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  Dairy: 7.6 of 10 (0.99 cup eq per 1,000 kcal)\n"), std::string::npos)
      << out;
  // This component stands at 0 of 5, so the whole 5.0 points are still to be gained.
  EXPECT_NE(out.find("Seafood and Plant Proteins: 1 oz eq more (5.0 more points)"),
            std::string::npos)
      << out;
}

TEST(CliScore, ARangeScoresItsSummedFoodsAndAnEmptyDayHasNoScore) {
  WriteFile("userfood.txt", kFoods);
  fs::create_directory(TestDir() / "diary");
  WriteFixtureDay(TestDir() / "diary" / "2027-01-01.ov3", 9);
  WriteFixtureDay(TestDir() / "diary" / "2027-01-02.ov3", 3);  // apple, milk, bread
  WriteFixtureDay(TestDir() / "diary" / "2027-01-03.ov3", 0);
  // This day lies after --to and must stay out; counted in, it would make four days and 13 foods
  // in place of three days and 9 + 3 = 12 foods.
  WriteFixtureDay(TestDir() / "diary" / "2027-01-09.ov3", 1);
  std::string out, err;
  ASSERT_EQ(RunCli("score diary --from 2027-01-01 --to 2027-01-03 --format json", &out, &err), 0)
      << err;
  EXPECT_EQ(RunPythonOn(R"(import json
d = json.load(open("out.json"))
days = d["days"]
assert [x["date"] for x in days] == ["2027-01-01", "2027-01-02", "2027-01-03"], days
assert days[2]["score"] is None, days
# The two days together: 2.46 cups of dairy over 1,785.4 kcal is 1.378 per 1,000, full
# points, not the mean of the days' 7.585 and 10.
c = {x["component"]: x["score"] for x in d["components"]}
assert abs(c["dairy"] - 10) < 1e-9, c
assert d["foods"] == 12, d
)",
                        out),
            0)
      << out;
  // A day without energy has nothing to divide by, so it gets a message instead of a number, and
  // the command still succeeds.
  ASSERT_EQ(RunCli("score diary/2027-01-03.ov3", &out, &err), 0) << err;
  EXPECT_EQ(out, "diary/2027-01-03.ov3: no score (nothing with energy was eaten)\n");
  // Date limits go with a folder of days; with a single file they are a mistake of the command
  // line, status 2.
  EXPECT_EQ(RunCli("score diary/2027-01-03.ov3 --from 2027-01-01", &out, &err), 2);
  // A file that is missing makes the status 1 but doesn't suppress the line of the file before it.
  EXPECT_EQ(RunCli("score diary/2027-01-03.ov3 missing.ov3", &out, &err), 1);
  EXPECT_NE(out.find("no score"), std::string::npos) << out;
  ASSERT_EQ(RunCli("score diary/2027-01-01.ov3 diary/2027-01-02.ov3 --format csv", &out, &err), 0);
  // Just the header is compared: four columns that identify the row, then the 13 components in the
  // order the JSON test expects.
  EXPECT_EQ(out.substr(0, out.find('\n')),
            "kind,file,date,score,total_fruits,whole_fruits,total_vegetables,greens_and_beans,"
            "whole_grains,dairy,total_protein_foods,seafood_plant_proteins,fatty_acids,"
            "refined_grains,sodium,added_sugars,saturated_fats");
}

}  // namespace
