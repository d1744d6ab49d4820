/*
 * Runs the calc commands through RunCli and compares their output with values from the calculation
 * functions linked into the test. Most tests fill an SCase and hand it to ExpectCase, which runs
 * the command twice: once as JSON, flattened to path and text pairs by JsonLeaves, and once as
 * plain text, checked by line starts. Where the expectation comes from the same library function,
 * a test proves that options reach the right argument; written-out numbers pin the results
 * themselves. Refused input is tested apart from ExpectCase, since that helper demands exit status
 * 0. The last test writes to the profile of the running session.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/session.h"
#include "base/profile.h"
#include "base/string_table.h"
#include "calc/activity_table.h"
#include "calc/body_mass_index.h"
#include "calc/caloric_expenditure.h"
#include "calc/cholesterol_profile.h"
#include "calc/desirable_weight.h"
#include "calc/recommended_intake.h"
#include "calc/reference_values.h"
#include "calc/weight_plan.h"
#include "day/day.h"
#include "day/day_file.h"
#include "support/json_leaves.h"
#include "support/temp_dir.h"

using orvanel::test::JsonLeaves;
using orvanel::test::RunCli;
using orvanel::test::WriteFile;

namespace {

// JSON string leaves are compared with their quotation marks on, so the text "female" must not
// match a bare word such as null. Nothing is escaped, so s must hold no quotation mark or
// backslash.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }
std::string N(int64_t v) { return std::to_string(v); }

// One expected JSON leaf: its exact text, or a number to within 1e-9.
struct SLeaf {
  // Dotted path from the root of the document, such as results.energy.value.
  std::string path;
  // The string form holds raw JSON, which also covers null, true and whole numbers; the double
  // form is for results with decimals.
  std::variant<std::string, double> value;
};

struct SCase {
  // Everything after "calc ", without --format, which ExpectCase adds itself.
  std::string args;
  // Only the leaves listed here are checked; others in the output are ignored.
  std::vector<SLeaf> json;
  std::vector<std::string> lines;  // lines the text output starts with
};

// Compares only at the start of each line, so a match in mid-line does not count. It is a prefix
// test: "Energy: 204" would also accept "Energy: 2041 kcal", which is why callers include the unit
// where the whole number matters. Empty text gives false.
bool HasLineStarting(const std::string& text, const std::string& start) {
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    if (text.compare(at, start.size(), start) == 0) return true;
    // The last line may lack a newline. Without this exit, npos + 1 would wrap to 0 and the search
    // would start over without end.
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return false;
}

// A failed ASSERT leaves this helper but not the test that called it, so later cases of the same
// test still run.
void ExpectCase(const SCase& c) {
  std::string out, err;
  ASSERT_EQ(RunCli("calc " + c.args + " --format json", &out, &err), 0) << c.args << err;
  const auto leaves = JsonLeaves(out);
  ASSERT_FALSE(leaves.empty()) << c.args << " is not JSON:\n" << out;
  for (const SLeaf& l : c.json) {
    const auto it = leaves.find(l.path);
    // Has to stop here on a missing path, because the iterator is dereferenced below.
    ASSERT_NE(it, leaves.end()) << c.args << ": no " << l.path << " in\n" << out;
    if (const auto* text = std::get_if<std::string>(&l.value)) {
      EXPECT_EQ(it->second, *text) << c.args << ": " << l.path;
    } else {
      // stod throws on a leaf such as null or a quoted string, so a result without a number must
      // be expected in the string form.
      EXPECT_NEAR(std::stod(it->second), std::get<double>(l.value), 1e-9)
          << c.args << ": " << l.path;
    }
  }
  // The text form has to succeed for every case, even one that lists no lines.
  ASSERT_EQ(RunCli("calc " + c.args, &out, &err), 0) << c.args << err;
  for (const std::string& line : c.lines)
    EXPECT_TRUE(HasLineStarting(out, line)) << c.args << ": no line \"" << line << "\" in\n" << out;
}

// Height is in inches and weight in pounds, as in the commands. Four parameters share one type, so
// the compiler does not notice swapped arguments: the order is age, sex, height, weight, activity.
SBodyData Body(uint16_t age, ESex sex, uint16_t height, uint16_t weight, uint16_t activity) {
  SBodyData b;
  b.age = age;
  b.sex = sex;
  b.height = height;
  b.weight = weight;
  b.activity = activity;
  return b;
}

TEST(CliCalc, CaloricNeedInBothReferences) {
  // The classic figures depend on age, weight and activity alone. The command below also passes
  // sex and height, which must be accepted without changing them.
  const CNutrients classic = ComputeRecommendedIntake(40, 150, 5);
  SCase classicCase{"need --age 40 --weight 150 --activity 5 --sex female --height 65",
                    {{"reference", Quoted("classic")}, {"inputs.age", "40"}},
                    {}};
  // Ties the JSON key, the index into CNutrients and the label and unit of the text form together,
  // so one computed amount is checked in both outputs.
  const struct {
    const char* key;
    ENutrient n;
    const char* label;
    const char* unit;
  } rows[] = {{"energy", kEnergy, "Energy", "kcal"},
              {"protein", kProtein, "Protein", "g"},
              {"carbohydrate", kCarbohydrate, "Carbohydrate", "g"},
              {"total_fat", kTotalFat, "Total fat", "g"},
              {"cholesterol", kCholesterol, "Cholesterol", "mg"},
              {"sodium", kSodium, "Sodium", "mg"},
              {"fiber", kFiber, "Fiber", "g"},
              {"potassium", kPotassium, "Potassium", "mg"},
              {"calcium", kCalcium, "Calcium", "mg"}};
  for (const auto& r : rows) {
    classicCase.json.push_back({std::string("results.") + r.key + ".value", N(classic[r.n])});
    classicCase.lines.push_back(std::string(r.label) + ": " + N(classic[r.n]) + " " + r.unit);
  }
  ExpectCase(classicCase);

  // A woman and a man of 40, 65 in, 150 lb at level 5 need 2041 and 2292 kcal a day.
  for (const auto& [sex, name, energy] :
       {std::tuple{ESex::kFemale, "female", 2041}, std::tuple{ESex::kMale, "male", 2292}}) {
    // The energies in the loop header are written out rather than taken from c, so they also check
    // the calculation. The Mifflin-St Jeor constants of the two sexes differ by 166 kcal, and 166
    // x 1.511 is about 251, the gap between 2041 and 2292.
    const SCurrentIntake c = ComputeCurrentIntake(Body(40, sex, 65, 150, 5));
    const SDriRow& dri = DriRowForAge(40);
    // Column of the DRI row: 0 for men, 1 for women.
    const int s = sex == ESex::kFemale ? 1 : 0;
    // Where the current reference gives a range, the single value is one of its ends: the low one
    // for carbohydrate, the high one for fat. Cholesterol has no number at all, so its value is
    // null and the wording stands in a text leaf.
    ExpectCase(
        {std::string("need --age 40 --sex ") + name +
             " --height 65 --weight 150 --activity 5 --reference current",
         {{"reference", Quoted("current")},
          {"inputs.sex", Quoted(name)},
          {"inputs.height", "65"},
          {"results.resting_energy.value", c.restingEnergy},
          {"results.activity_factor.value", ActivityFactor(5)},
          {"results.energy.value", N(energy)},
          {"results.energy.unit", Quoted("kcal")},
          {"results.protein.value", N(c.values[kProtein])},
          {"results.carbohydrate.value", N(c.carbohydrateLow)},
          {"results.carbohydrate.low", N(c.carbohydrateLow)},
          {"results.carbohydrate.high", N(c.carbohydrateHigh)},
          {"results.total_fat.value", N(c.fatHigh)},
          {"results.total_fat.low", N(c.fatLow)},
          {"results.cholesterol.value", "null"},
          {"results.cholesterol.text", Quoted("as low as possible")},
          {"results.sodium.value", "2300"},
          {"results.fiber.value", N(dri.fiber[s])},
          {"results.potassium.value", N(dri.potassium[s])},
          {"results.calcium.value", N(dri.calcium[s])},
          {"results.energy.source", Quoted("Mifflin-St Jeor resting energy x activity factor")},
          {"results.sodium.source",
           Quoted("CDRR, DRI for sodium and potassium 2019 (National Academies)")}},
         {"Energy: " + N(energy) + " kcal", "Activity factor: 1.511",
          "Carbohydrate: " + N(c.carbohydrateLow) + " - " + N(c.carbohydrateHigh) + " g",
          "Total fat: " + N(c.fatLow) + " - " + N(c.fatHigh) + " g",
          "Cholesterol: as low as possible"}});
  }
}

TEST(CliCalc, BodyMassIndexDesirableWeightAndExpenditure) {
  // 150 lb at 65 in is about 24.96. The expected numbers go through BodyMassIndexText and back
  // because the JSON carries the displayed figure, and the raw float could miss it by more than
  // 1e-9. The class is taken from the float itself. The bars for this woman are read with index 0,
  // unlike the DRI columns, where women are 1.
  const float woman = BodyMassIndex(150, 65);
  ExpectCase({"bmi --weight 150 --height 65 --sex female",
              {{"results.bmi.value", std::stod(BodyMassIndexText(woman))},
               {"results.class.value", Quoted(BmiClassText(BmiClass(woman)))},
               {"results.average.value", std::stod(BodyMassIndexText(BmiAverage(0)))},
               {"results.obese.value", std::stod(BodyMassIndexText(BmiObese(0)))}},
              {"Body mass index: " + BodyMassIndexText(woman) + " kg/m2",
               "Weight class: Normal weight", "Obese: " + BodyMassIndexText(BmiObese(0))}});
  // 180 lb at 65 in is just below 30: overweight, and the current bars are the WHO limits.
  const float heavy = BodyMassIndex(180, 65);
  // Guards the literal "Overweight" below. The index is about 29.95, so rounding before
  // classifying could lift it onto the obese bar of 30.
  ASSERT_LT(heavy, 30.0f);
  ExpectCase({"bmi --weight 180 --height 65 --reference current",
              {{"results.bmi.value", std::stod(BodyMassIndexText(heavy))},
               {"results.class.value", Quoted("Overweight")},
               {"results.normal_from.value", 18.5},
               {"results.overweight_from.value", 25.0},
               {"results.obese_from.value", 30.0}},
              {"Weight class: Overweight", "Obese from: 30 kg/m2"}});

  // The two flags correspond to --sex female and --age-group 19-34. Kilograms are compared with
  // the range's own fields, not converted from the pounds here.
  const SWeightRange w = DesirableWeightRange(65, true, true);
  ExpectCase({"desirable --height 65 --sex female --age-group 19-34",
              {{"results.weight.low", N(w.lowPounds)},
               {"results.weight.high", N(w.highPounds)},
               {"results.weight.low_kg", N(w.lowKilograms)},
               {"results.weight.high_kg", N(w.highKilograms)},
               {"results.weight.unit", Quoted("lb")}},
              {"Height: " + DesirableHeightText(65), "Desirable weight: " + WeightRangeText(w)}});

  // The --activity number is the zero-based position in ActivityTable. A pound counts as 3200 kcal
  // in the check below, so an activity spending 160 kcal would need 20 repetitions; the constant
  // is a double to keep the fraction.
  const int32_t spent = CaloriesExpended(150, 30, ActivityTable()[12].factor);
  ExpectCase({"expenditure --weight 150 --duration 30 --activity 12",
              {{"results.activity.value", Quoted(ActivityName(12))},
               {"results.calories.value", N(spent)},
               {"results.repetitions_per_pound.value", 3200.0 / spent}},
              {"Activity: " + ActivityName(12), "Calories spent: " + N(spent) + " kcal",
               "To spend one pound: " + RepetitionsText(spent)}});
}

TEST(CliCalc, WeightPlanFromAnIntakeOrDayFiles) {
  // A plan with one day that holds only energy stands for --intake 1800, since the average of a
  // single day is that day.
  CWeightPlan intake;
  CNutrients day;
  day[kEnergy] = 1800;
  intake.AddDay(day);
  const CWeightPlan::SProjection classic = intake.Project(180, 5, 90);
  // Maintenance of 2520 kcal against 1800 eaten leaves 720 kcal short each day, hence the
  // direction "lose".
  ExpectCase(
      {"plan --intake 1800 --weight 180 --activity 5 --days 90",
       {{"results.maintenance.value", N(MaintenanceCalories(5, 180))},
        {"results.difference.value", N(classic.difference)},
        {"results.direction.value", Quoted("lose")},
        {"results.per_week.value", classic.perWeek},
        {"results.projected_weight.value", classic.projectedPounds},
        {"results.projected_weight.safe", "true"}},
       {"Maintenance calories: 2520 kcal",
        "Projected weight: " + PlanDecimalText(classic.projectedPounds) + " lbs. in 90 days"}});
  // Hall's rule: 770 kcal a day below maintenance moves 77 lb at steady state, half of it
  // in a year; maintenance is the caloric need of the same person.
  const int32_t need = ComputeCurrentIntake(Body(40, ESex::kMale, 68, 180, 5)).values[kEnergy];
  // The written-out results below hold only for this need: 2570 - 1800 = 770.
  ASSERT_EQ(need, 2570);
  // Half of 77 lb is 38.5, and 180 - 38.5 = 141.5. JSON keeps the decimal, while the text form
  // drops it and shows 141.
  ExpectCase(
      {"plan --intake 1800 --weight 180 --activity 5 --days 365 --age 40 --sex male "
       "--height 68 --reference current",
       {{"results.maintenance.value", "2570"},
        {"results.difference.value", "770"},
        {"results.projected_weight.value", 141.5}},
       // From 10 lb up the dialog's form has no decimals.
       {"Projected weight: 141 lbs. in 365 days"}});
  // Far below a plausible weight the plan says it is not safe, in both references.
  for (const char* reference : {"classic", "current"}) {
    // An unsafe projection is a result and not an error: ExpectCase still requires exit status 0,
    // and the warning replaces the weight in the text form.
    ExpectCase({std::string("plan --intake 0 --weight 100 --days 365 --reference ") + reference,
                {{"results.projected_weight.safe", "false"},
                 {"results.projected_weight.text", Quoted("Not safe: below 80 lbs.")}},
                {"Projected weight: Not safe: below 80 lbs."}});
  }

  // Day files are averaged as the dialog's plan list averages them.
  WriteFile("a.csv", "meal,food,grams\n0,0,500\n1,300,100\n");
  WriteFile("b.csv", "meal,food,grams\n2,690,200\n");
  std::string out, err;
  // The plan reads day files, not CSV, so both imports must succeed first.
  ASSERT_EQ(RunCli("import a.csv -o a.ov3", &out, &err), 0) << err;
  ASSERT_EQ(RunCli("import b.csv -o b.ov3", &out, &err), 0) << err;
  CWeightPlan files;
  // Loads the same two files in the test itself and adds up their foods, giving an average that
  // does not pass through the command.
  for (const char* f : {"a.ov3", "b.ov3"}) {
    CDay d;
    ASSERT_EQ(LoadDayFile(f, &d), EDayFileError::kNone);
    files.AddDay(d.Totals(RunningSession().PersonalFoods()));
  }
  const CWeightPlan::SProjection p = files.Project(150, 3, 30);
  // Weight, activity and days repeat the arguments of Project above; both sides have to change
  // together.
  ExpectCase({"plan a.ov3 b.ov3 --weight 150 --activity 3 --days 30",
              {{"results.plan_days.value", "2"},
               {"results.average_energy.value", N(files.Average()[kEnergy])},
               {"results.fat_percent.value", N(files.FatPercent())},
               {"results.projected_weight.value", p.projectedPounds}},
              {}});
}

TEST(CliCalc, CholesterolProfile) {
  // Values left out are the middle references of the sex and age group.
  ExpectCase({"cholesterol --sex female --age-group 20-29",
              {{"results.tc.value", N(CholesterolReference(kTc, 1, 1, 0))},
               {"results.hdl.value", N(CholesterolReference(kHdl, 1, 1, 0))},
               {"results.ldl.estimated", "false"}},
              {}});
  // CholesterolRatio returns whole tenths, which is why the JSON value is compared with ratio /
  // 10.0.
  const uint16_t ldl = EstimateLdl(230, 40, 180);
  const uint16_t ratio = CholesterolRatio(230, 40);
  // The fixed 3 is the index of age group 50-59, counting from 0 for 20-29, so this helper fits
  // only the command below.
  const auto cls = [](ELipid l, uint16_t v) {
    return Quoted(StringOrEmpty(CholesterolClassId(l, v, 3)));
  };
  // In the reference lookup for tri.top, 1 is female, 2 the top level and 3 the age group; the
  // case above used level 1 for the middle.
  ExpectCase(
      {"cholesterol --tc 230 --hdl 40 --tri 180 --estimate-ldl --age-group 50-59 --sex female",
       {{"results.tc.class", cls(kTc, 230)},
        {"results.ldl.value", N(ldl)},
        {"results.ldl.class", cls(kLdl, ldl)},
        {"results.ldl.estimated", "true"},
        {"results.hdl.class", cls(kHdl, 40)},
        {"results.tri.class", cls(kTri, 180)},
        {"results.tri.top", N(CholesterolReference(kTri, 1, 2, 3))},
        {"results.tc_hdl_ratio.value", ratio / 10.0},
        {"results.risk.value", Quoted(StringOrEmpty(HeartRiskId(ratio, 1)))}},
       {"Total cholesterol: 230 mg/dl  " + StringOrEmpty(CholesterolClassId(kTc, 230, 3))}});
  // An estimate below 1 is no value: "NA", without a class.
  ExpectCase({"cholesterol --tc 50 --hdl 45 --tri 200 --estimate-ldl",
              {{"results.ldl.value", "null"},
               {"results.ldl.text", Quoted("NA")},
               {"results.ldl.class", "null"}},
              {"LDL: NA"}});
}

// Limits belong to a command and a reference, not to an option: age runs from 20 to 65 in the
// classic need but from 19 to 100 in the current one, and weight starts at 50 lb for bmi but at
// 100 lb for plan.
TEST(CliCalc, RefusalsNameTheOption) {
  // Each refused value, and the bound just inside it, which is taken.
  const struct {
    const char* args;
    const char* message;
    // A command that must succeed. The row for age 101 tries the lower end, 19, instead of 100.
    const char* bound;
  } refused[] = {
      {"need --age 19", "orvanel-cli: --age: must be from 20 to 65, not 19", "need --age 20"},
      {"need --age 101 --reference current", "orvanel-cli: --age: must be from 19 to 100, not 101",
       "need --age 19 --reference current"},
      {"need --height 86 --reference current",
       "orvanel-cli: --height: 86 in is out of range: 48 to 85 in. 86 without a unit is in inches.",
       "need --height 85 --reference current"},
      {"bmi --weight 401",
       "orvanel-cli: --weight: 401 lb is out of range: 50 to 400 lb. 401 without a unit is in "
       "pounds.",
       "bmi --weight 400"},
      {"desirable --height 56",
       "orvanel-cli: --height: 56 in is out of range: 57 to 80 in. 56 without a unit is in inches.",
       "desirable --height 57"},
      {"expenditure --activity 130", "orvanel-cli: --activity: must be from 0 to 129, not 130",
       "expenditure --activity 129"},
      {"expenditure --duration 9", "orvanel-cli: --duration: must be from 10 to 180, not 9",
       "expenditure --duration 10"},
      {"plan --intake 1800 --days 366", "orvanel-cli: --days: must be from 7 to 365, not 366",
       "plan --intake 1800 --days 365"},
      {"plan --intake 1800 --weight 99",
       "orvanel-cli: --weight: 99 lb is out of range: 100 to 400 lb. 99 without a unit is in "
       "pounds.",
       "plan --intake 1800 --weight 100"},
      {"cholesterol --hdl 0", "orvanel-cli: --hdl: must be from 1 to 500, not 0",
       "cholesterol --hdl 1"},
  };
  std::string out, err;
  for (const auto& r : refused) {
    // A value out of its range is the command line's mistake.
    EXPECT_EQ(RunCli(std::string("calc ") + r.args + " --format json", &out, &err), 2) << r.args;
    // Even with JSON asked for, a refusal leaves standard output empty, so a script gets no
    // partial document.
    EXPECT_EQ(out, "") << r.args;
    EXPECT_EQ(err, std::string(r.message) + "\n") << r.args;
    EXPECT_EQ(RunCli(std::string("calc ") + r.bound, &out, &err), 0) << r.bound << err;
  }
  // A day file that cannot be read ends the plan with its message and nothing else.
  EXPECT_EQ(RunCli("calc plan missing.ov3", &out, &err), 1);
  // Status 1 means the input could not be used; 2 is kept for mistakes on the command line.
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("Cannot find this file."), std::string::npos) << err;
  // Usage errors: no days, an unknown reference, both days and an intake.
  for (const char* args :
       {"calc plan", "calc need --reference modern", "calc plan a.ov3 --intake 5",
        "calc cholesterol --ldl 100 --estimate-ldl", "calc"}) {
    // The list also covers an LDL both given and estimated, and calc without a command. A day file
    // together with --intake gives 2, not the 1 of an unreadable file.
    EXPECT_EQ(RunCli(args, &out, &err), 2) << args;
    EXPECT_EQ(out, "") << args;
  }
}

// Scripts get the same output whatever the desktop program is set to.
TEST(CliCalc, ReferenceIsClassicUnlessGivenWhateverTheProfileSays) {
  WriteReferenceValues(RunningSession().Profile(), EReferenceValues::kCurrent);
  // Without a profile on disk, the command would have no setting to ignore and the test would
  // prove nothing.
  ASSERT_TRUE(std::filesystem::exists(RunningSession().Profile().Path()));
  // Reads through a fresh CProfile, so the setting is confirmed in the file and not just in the
  // session's memory.
  ASSERT_EQ(ReadReferenceValues(CProfile(RunningSession().Profile().Path())),
            EReferenceValues::kCurrent);
  // No --reference is given: classic must come out although the profile says current.
  ExpectCase({"need --age 40 --weight 150 --activity 5",
              {{"reference", Quoted("classic")},
               {"results.energy.value", N(ComputeRecommendedIntake(40, 150, 5)[kEnergy])}},
              {}});
}

}  // namespace
