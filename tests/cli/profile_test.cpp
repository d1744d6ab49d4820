// orvanel-cli profile, and the calculators' lengths and weights with their units.
#include "base/profile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/session.h"
#include "calc/body_mass_index.h"
#include "calc/person.h"
#include "support/json_leaves.h"
#include "support/temp_dir.h"

using orvanel::test::JsonLeaves;
using orvanel::test::RunCli;

namespace {

std::map<std::string, std::string> Json(const std::string& args, int status = 0) {
  std::string out, err;
  EXPECT_EQ(RunCli(args + " --format json", &out, &err), status) << args << "\n" << err;
  return JsonLeaves(out);
}

// Every form of a height and a weight names the same woman: 165 cm and 72 kg or its
// pounds, with the index a metric reading gives or the classic one of whole pounds and
// inches; a bare number is in inches and pounds, as scripts always wrote it.
TEST(CliUnits, EveryFormOfHeightAndWeight) {
  const std::string metric = BodyMassIndexText(BodyMassIndexOf(72, 165));
  const std::string whole = BodyMassIndexText(BodyMassIndex(159, 65));
  EXPECT_EQ(metric, "26.45");
  const struct {
    const char* height;
    const char* weight;
    const char* bmi;
    const char* units;  // of the output, from the units written
  } forms[] = {
      {"165cm", "72kg", "26.45", "cm"},        {"1.65m", "72kg", "26.45", "cm"},
      {"65in", "159lb", "26.46", "in"},        {"5ft5in", "159lb", "26.46", "in"},
      {"5ft5in", "11st5lb", "26.46", "in"},    {"65", "159", "26.46", "in"},
      {"\"5'5\\\"\"", "159lb", "26.46", "in"}, {"1m65", "72kg", "26.45", "cm"},
  };
  EXPECT_EQ(whole, "26.46");
  for (const auto& f : forms) {
    const std::string args =
        std::string("calc bmi --reference current --height ") + f.height + " --weight " + f.weight;
    const auto leaves = Json(args);
    EXPECT_EQ(leaves.at("results.bmi.value"), f.bmi) << args;
    EXPECT_EQ(leaves.at("units.length"), std::string("\"") + f.units + "\"") << args;
    EXPECT_EQ(leaves.at("results.class.value"), "\"Overweight\"") << args;
  }
  // Asked in kilograms, pounds given: the inputs and figures come in the units asked for.
  const auto plan = Json("calc plan --intake 1800 --weight 180 --units metric");
  EXPECT_EQ(plan.at("inputs.weight"), "81.6");
  EXPECT_EQ(plan.at("results.per_week.unit"), "\"kg\"");
  EXPECT_EQ(plan.at("results.projected_weight.unit"), "\"kg\"");
  const auto need = Json("calc need --energy kj");
  EXPECT_EQ(need.at("results.energy.value"), "11088");  // 2650 kcal
  EXPECT_EQ(need.at("results.energy.unit"), "\"kJ\"");
}

TEST(CliUnits, RefusalsSayWhyAndNameTheUnit) {
  const struct {
    const char* args;
    int status;
    const char* message;
  } refused[] = {
      {"calc bmi --height 165", 2,
       "--height: 165 in is out of range: 48 to 85 in. 165 without a unit is in inches."},
      {"calc bmi --height cm165", 2,
       "orvanel-cli: --height: \"cm165\" does not begin with a number. Write it as 165cm, 1.65m, "
       "65in or 5ft5in."},
      {"calc bmi --weight -3kg", 2,
       "orvanel-cli: --weight: \"-3kg\" is below zero. Write it as 72kg, 159lb or 11st5lb."},
      {"calc bmi --height 5ft13in", 2,
       "orvanel-cli: --height: \"5ft13in\": the inches after the feet run to 11 and the pounds "
       "after the stones to 13. Write it as 165cm, 1.65m, 65in or 5ft5in."},
      {"calc bmi --weight 1e9kg", 2,
       "orvanel-cli: --weight: \"1e9kg\" has a unit this program does not know. Write it as "
       "72kg, 159lb or 11st5lb."},
      {"calc bmi --weight 72cm", 2,
       "orvanel-cli: --weight: \"72cm\" is not in a unit of this value. Write it as 72kg, 159lb "
       "or 11st5lb."},
      {"calc need --weight 200kg", 2, "--weight: 200 kg is out of range: 45.4 to 136 kg."},
  };
  for (const auto& r : refused) {
    std::string out, err;
    EXPECT_EQ(RunCli(r.args, &out, &err), r.status) << r.args;
    EXPECT_EQ(out, "") << r.args;
    EXPECT_NE(err.find(r.message), std::string::npos) << r.args << "\n" << err;
  }
}

// The woman of 45 who wants to lose 5 kg sets herself once; the caloric need then takes
// her from the profile, and the goal's target is what a day is set against.
TEST(CliProfile, SetShowAndTheCaloricNeedOfThePerson) {
  std::string out, err;
  ASSERT_EQ(RunCli("profile set --sex female --age 45 --height 165cm --weight 72kg --goal 67kg "
                   "--rate 0.5kg --activity 3 --units metric --energy kcal --reference current",
                   &out, &err),
            0)
      << err;
  EXPECT_NE(out.find("Energy target: 1200 kcal"), std::string::npos) << out;
  const SPerson p = ReadPerson(CProfile(CProfile::DefaultPath()));
  EXPECT_TRUE(p.confirmed);
  EXPECT_EQ(p.sex, ESex::kFemale);
  EXPECT_EQ(p.heightCm, 165);
  EXPECT_EQ(p.goalKg, 67);

  const auto shown = Json("profile show");
  EXPECT_EQ(shown.at("person.weight.value"), "72");
  EXPECT_EQ(shown.at("person.weight.unit"), "\"kg\"");
  EXPECT_EQ(shown.at("energy.maintenance.value"), "1850");
  EXPECT_EQ(shown.at("energy.target.value"), "1200");
  EXPECT_EQ(shown.at("energy.days"), "98");
  EXPECT_EQ(Json("profile show --units us").at("person.weight.unit"), "\"lb\"");

  const auto need = Json("calc need --from-profile --reference current");
  EXPECT_EQ(need.at("inputs.weight"), "72");
  EXPECT_EQ(need.at("inputs.goal_weight"), "67");
  EXPECT_EQ(need.at("units.weight"), "\"kg\"");
  EXPECT_EQ(need.at("results.maintenance.value"), "1850");
  EXPECT_EQ(need.at("results.energy.value"), "1200");
  EXPECT_EQ(need.at("results.carbohydrate.low"), "135");  // 45 % of the target's energy
  EXPECT_EQ(need.at("results.calcium.value"), "1000");
  // Without --from-profile nothing of her is read.
  EXPECT_EQ(Json("calc need --reference current").at("inputs.weight"), "180");

  // A weight given alone moves only the weight.
  ASSERT_EQ(RunCli("profile set --weight 71.4kg", &out, &err), 0) << err;
  const SPerson after = ReadPerson(CProfile(CProfile::DefaultPath()));
  EXPECT_DOUBLE_EQ(after.weightKg, 71.4);
  EXPECT_EQ(after.goalKg, 67);
}

// A man of 70 keeping his weight is in the DRI band 51-70; at 75 in the one of 71 and over.
TEST(CliProfile, DriBandsOfAnOlderMan) {
  std::string out, err;
  ASSERT_EQ(RunCli("profile set --sex male --age 70 --height 178cm --weight 85kg --goal 85kg "
                   "--activity 4 --units metric --reference current",
                   &out, &err),
            0)
      << err;
  const auto at70 = Json("calc need --from-profile");
  EXPECT_EQ(at70.at("reference"), "\"current\"");  // the person's
  EXPECT_EQ(at70.at("results.energy.value"), "2318");
  EXPECT_EQ(at70.at("results.calcium.value"), "1000");
  EXPECT_EQ(at70.at("results.fiber.value"), "30");
  EXPECT_EQ(at70.count("results.maintenance.value"), 0u);  // no goal but his weight
  const auto at75 = Json("calc need --from-profile --age 75");
  EXPECT_EQ(at75.at("results.calcium.value"), "1200");
  EXPECT_EQ(at75.at("results.energy.value"), "2282");
}

TEST(CliProfile, RefusedSettingsChangeNothing) {
  std::string out, err;
  ASSERT_EQ(RunCli("profile set --age 45 --weight 72kg", &out, &err), 0) << err;
  const std::string before = orvanel::test::ReadFile(CProfile::DefaultPath());
  const struct {
    const char* args;
    int status;
  } refused[] = {{"profile set --age 18 --weight 60kg", 2},
                 {"profile set --weight 60kg --height 3m", 2},
                 {"profile set --weight 60kg --goal-date 2027-02-30", 2},
                 {"profile set --rate 0.5kg --goal-date 2027-06-01", 2},
                 {"profile set --units imperial", 2}};
  for (const auto& r : refused) {
    EXPECT_EQ(RunCli(r.args, &out, &err), r.status) << r.args;
    EXPECT_EQ(orvanel::test::ReadFile(CProfile::DefaultPath()), before) << r.args;
  }
}

}  // namespace
