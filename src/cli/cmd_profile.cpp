/*
 * Registers the profile command with the subcommands show and set, which print and change the
 * person kept in the profile. Each binds its options to a struct that its run callback keeps
 * alive. Set reads the stored person, lays the given options over that copy, writes it back once
 * they have all passed, and prints what it then reads through the same PrintPerson that show uses.
 * Options that are not given leave their fields alone, except where two fields depend on each
 * other: age and birth date, rate and goal date, weight and goal weight.
 */
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/session.h"
#include "base/profile.h"
#include "base/string_table.h"
#include "calc/energy_target.h"
#include "calc/person.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/unit_options.h"
#include "res/string_ids.h"

// The person of the profile, as "About you" shows and sets it.

namespace {

// These words are for the JSON output and do not come from the string table, so scripts can rely
// on them. Those for sex and reference are also the words that --sex and --reference accept;
// change both places together. Each function tests for particular values and gives its last word
// for the rest.
const char* SexKey(ESex s) { return s == ESex::kFemale ? "female" : "male"; }
const char* UnitsKey(EUnitSystem u) { return u == EUnitSystem::kMetric ? "metric" : "us"; }
const char* EnergyKey(EEnergyUnit e) { return e == EEnergyUnit::kKj ? "kJ" : "kcal"; }
const char* ReferenceKey(EReferenceValues r) {
  return r == EReferenceValues::kCurrent ? "current" : "classic";
}
const char* GoalKey(EGoal g) {
  return g == EGoal::kLose ? "lose" : g == EGoal::kGain ? "gain" : "keep";
}

// Labels of the text output, string IDS_CLI_PROFILE_LABEL_BASE + label.
enum ELabel : int {
  // The order must match that of the strings, from kLabelSex at 0 to kLabelDays at 14. A label
  // added in the middle moves the later ones to other strings.
  kLabelSex,
  kLabelAge,
  kLabelBirthDate,
  kLabelHeight,
  kLabelWeight,
  kLabelGoalWeight,
  kLabelWeeklyRate,
  kLabelGoalDate,
  kLabelActivity,
  kLabelUnits,
  kLabelEnergyUnit,
  kLabelReference,
  kLabelMaintenance,
  kLabelTarget,
  kLabelDays,
};

// The options that show and set have in common. The defaults cannot tell whether a unit was asked
// for, so the option pointers are kept to be counted. AddFormat has to fill them before
// PrintPerson runs, which uses them unchecked.
struct SShow {
  EFormat format = EFormat::kText;
  EUnitSystem units = EUnitSystem::kMetric;
  CLI::Option* unitsOption = nullptr;
  EEnergyUnit energy = EEnergyUnit::kKcal;
  CLI::Option* energyOption = nullptr;
};

void Line(ELabel label, const std::string& value) {
  std::printf("%s\n", FormatString(IDS_CLI_CALC_LINE,
                                   {StringOrEmpty(IDS_CLI_PROFILE_LABEL_BASE + label), value})
                          .c_str());
}

// A date becomes a quoted string, a missing one the bare word null, so the key is present either
// way.
std::string DateOrNull(const std::optional<CDate>& d) {
  return d ? JsonEscape(DateText(*d)) : "null";
}

// Units given on the command line win over the person's own, but only for how quantities are
// printed. The text and JSON forms both work from the same computed target and rate.
void PrintPerson(const SPerson& p, const SShow& s) {
  const EUnitSystem units = s.unitsOption->count() > 0 ? s.units : p.units;
  const EEnergyUnit energy = s.energyOption->count() > 0 ? s.energy : p.energy;
  const EUnit length = LengthUnit(units), weight = WeightUnit(units), kcal = EnergyUnit(energy);
  // Read once, so that age, rate and target agree even when the command runs across midnight.
  const CDate today = Today();
  const SEnergyTarget t = ComputeEnergyTarget(p, today);
  const double rate = WeeklyRateKg(p, today);
  if (s.format == EFormat::kJson) {
    std::string out = "{\"person\": {";
    out += "\"sex\": " + JsonEscape(SexKey(p.sex));
    out += ", \"age\": " + std::to_string(AgeOn(p, today));
    out += ", \"birth_date\": " + DateOrNull(p.birthDate);
    out += ", \"height\": " + JsonQuantity(p.heightCm, length, 1);
    out += ", \"weight\": " + JsonQuantity(p.weightKg, weight, 1);
    out += ", \"goal_weight\": " + JsonQuantity(p.goalKg, weight, 1);
    out += ", \"weekly_rate\": " + JsonQuantity(rate, weight, 2);
    out += ", \"goal_date\": " + DateOrNull(p.goalDate);
    out += ", \"activity\": " + std::to_string(p.activity);
    // The stored choice, not the units of this output; each quantity above went through
    // JsonQuantity with the unit in use.
    out += ", \"units\": " + JsonEscape(UnitsKey(p.units));
    out += ", \"energy_unit\": " + JsonEscape(EnergyKey(p.energy));
    out += ", \"reference\": " + JsonEscape(ReferenceKey(p.reference));
    out += std::string(", \"confirmed\": ") + (p.confirmed ? "true" : "false");
    out += "}, \"energy\": {";
    out += "\"goal\": " + JsonEscape(GoalKey(t.goal));
    out += ", \"maintenance\": " + JsonQuantity(t.maintenance, kcal, 0);
    out += ", \"target\": " + JsonQuantity(t.target, kcal, 0);
    // A negative count means that the goal is not reached. JSON turns it into null, so that a
    // script cannot take it for a number of days; the text form prints a phrase instead.
    out += ", \"days\": " + (t.days < 0 ? std::string("null") : std::to_string(t.days));
    out += std::string(", \"raised_to_floor\": ") + (t.raisedToFloor ? "true" : "false");
    out += "}}";
    std::printf("%s\n", out.c_str());
    return;
  }
  Line(kLabelSex,
       StringOrEmpty(p.sex == ESex::kFemale ? IDS_CLI_PROFILE_FEMALE : IDS_CLI_PROFILE_MALE));
  Line(kLabelAge, std::to_string(AgeOn(p, today)));
  if (p.birthDate) Line(kLabelBirthDate, DateText(*p.birthDate));
  Line(kLabelHeight, LengthText(p.heightCm, units));
  Line(kLabelWeight, WeightText(p.weightKg, units));
  Line(kLabelGoalWeight, WeightText(p.goalKg, units));
  // Someone who keeps the weight has no pace or end date to show, so the text leaves these lines
  // out, and the days at the end too. The JSON form keeps its keys whatever the goal.
  if (t.goal != EGoal::kKeep) {
    Line(kLabelWeeklyRate, QuantityText(rate, weight, units == EUnitSystem::kMetric ? 2 : 1));
    if (p.goalDate) Line(kLabelGoalDate, DateText(*p.goalDate));
  }
  Line(kLabelActivity, std::to_string(p.activity));
  // Names the system stored with the person: asking for US units with a metric person prints the
  // quantities in US units but still says metric here.
  Line(kLabelUnits, StringOrEmpty(p.units == EUnitSystem::kMetric ? IDS_CLI_PROFILE_METRIC
                                                                  : IDS_CLI_PROFILE_US));
  Line(kLabelEnergyUnit,
       StringOrEmpty(IDS_UNIT_SYMBOL_BASE + static_cast<int>(EnergyUnit(p.energy))));
  Line(kLabelReference,
       StringOrEmpty(p.reference == EReferenceValues::kCurrent ? IDS_CLI_PROFILE_CURRENT
                                                               : IDS_CLI_PROFILE_CLASSIC));
  Line(kLabelMaintenance, EnergyText(t.maintenance, energy));
  std::string target = EnergyText(t.target, energy);
  if (t.raisedToFloor) target += "  " + StringOrEmpty(IDS_CLI_PROFILE_RAISED);
  Line(kLabelTarget, target);
  if (t.goal != EGoal::kKeep) {
    Line(kLabelDays,
         t.days < 0 ? StringOrEmpty(IDS_CLI_PROFILE_NOT_REACHED) : std::to_string(t.days));
  }
}

// Adds the person's fields to the display options, since set prints the person afterwards. The
// initial values here do not reach the profile: Set takes a field only if its option was given.
struct SSet : SShow {
  ESex sex = ESex::kMale;
  CLI::Option* sexOption = nullptr;
  int age = 0;
  CLI::Option* ageOption = nullptr;
  std::string birthDate, goalDate;
  CLI::Option* birthDateOption = nullptr;
  CLI::Option* goalDateOption = nullptr;
  SUnitOption height{"--height", EQuantity::kLength, EUnit::kInch};
  SUnitOption weight{"--weight", EQuantity::kWeight, EUnit::kPound};
  SUnitOption goal{"--goal", EQuantity::kWeight, EUnit::kPound};
  SUnitOption rate{"--rate", EQuantity::kWeight, EUnit::kPound};
  int activity = 0;
  CLI::Option* activityOption = nullptr;
  EReferenceValues reference = EReferenceValues::kClassic;
  CLI::Option* referenceOption = nullptr;
};

// Returns the usage status after reporting, so a caller can pass it on with a plain return.
int OutOfRange(const char* name, const std::string& value, int lo, int hi) {
  return UsageError(FormatString(IDS_CLI_CALC_OUT_OF_RANGE,
                                 {name, value, std::to_string(lo), std::to_string(hi)}));
}

// Reads a date option; "" clears it.
bool ReadDate(const char* name, const std::string& text, std::optional<CDate>* date, int* status) {
  // Clearing counts as success, so Set goes on and stores the person without that date.
  if (text.empty()) {
    date->reset();
    return true;
  }
  *date = ParseDate(text);
  // Text that is no date has already emptied *date here. That stays in Set's copy, because Set
  // returns the status before it writes.
  if (*date) return true;
  *status = UsageError(FormatString(IDS_CLI_BAD_DATE, {name, text}));
  return false;
}

// Works on a copy and writes once at the end, so an option that fails leaves the profile as it
// was, even if earlier ones were fine. The first failure ends the command with its status.
int Set(CProfile& profile, const SSet& s) {
  SPerson p = ReadPerson(profile);
  int status = kExitOk;
  if (s.sexOption->count() > 0) p.sex = s.sex;
  if (s.ageOption->count() > 0) {
    if (s.age < kPersonAgeMin || s.age > kPersonAgeMax)
      return OutOfRange("--age", std::to_string(s.age), kPersonAgeMin, kPersonAgeMax);
    p.age = static_cast<uint16_t>(s.age);
    // Drops a birth date stored earlier, which could contradict the age just given. The two
    // options exclude each other, so a birth date from the same command line cannot be lost here.
    p.birthDate.reset();
  }
  if (s.birthDateOption->count() > 0 && !ReadDate("birth-date", s.birthDate, &p.birthDate, &status))
    return status;
  // Pairs each option with its field in the copy p and with its limits. Limits and fields are in
  // centimetres and kilograms, whatever unit was typed.
  const struct {
    const SUnitOption& option;
    double* field;
    double lo, hi;
  } quantities[] = {
      {s.height, &p.heightCm, kPersonHeightMinCm, kPersonHeightMaxCm},
      {s.weight, &p.weightKg, kPersonWeightMinKg, kPersonWeightMaxKg},
      {s.goal, &p.goalKg, kPersonWeightMinKg, kPersonWeightMaxKg},
      {s.rate, &p.weeklyRateKg, kPersonRateMinKg, kPersonRateMaxKg},
  };
  for (const auto& q : quantities) {
    if (!q.option.Given()) continue;
    const std::optional<SQuantity> v = ReadUnitOption(q.option, q.lo, q.hi, 1, &status);
    if (!v) return status;
    *q.field = v->value;
  }
  // A weight given alone keeps the goal where it was, unless that was to keep the weight.
  if (s.weight.Given() && !s.goal.Given()) {
    // p already holds the new weight, so the stored person is read again for the comparison. With
    // 80 kg stored as both weight and goal, a new weight of 78 kg moves the goal to 78; with a
    // stored goal of 70 the goal stays 70.
    const SPerson before = ReadPerson(profile);
    if (before.goalKg == before.weightKg) p.goalKg = p.weightKg;
  }
  // A goal date would set the pace in another way, so a new rate removes the stored one. As
  // --goal-date excludes --rate, the next step cannot bring a date back in the same run.
  if (s.rate.Given()) p.goalDate.reset();
  if (s.goalDateOption->count() > 0 && !ReadDate("goal-date", s.goalDate, &p.goalDate, &status))
    return status;
  if (s.activityOption->count() > 0) {
    if (s.activity < kPersonActivityMin || s.activity > kPersonActivityMax)
      return OutOfRange("--activity", std::to_string(s.activity), kPersonActivityMin,
                        kPersonActivityMax);
    p.activity = static_cast<uint16_t>(s.activity);
  }
  // For set these options do two things: they change the stored choice and also pick the units of
  // the output below.
  if (s.unitsOption->count() > 0) p.units = s.units;
  if (s.energyOption->count() > 0) p.energy = s.energy;
  if (s.referenceOption->count() > 0) p.reference = s.reference;
  // Whoever sets the person has answered for it: the desktop program asks no more.
  p.confirmed = true;
  if (!WritePerson(profile, p)) {
    Notice(FormatString(IDS_CLI_PROFILE_NOT_WRITTEN, {profile.Path().string()}));
    return kExitData;
  }
  // The copy takes just the display part of s, option pointers included. The person is read back
  // from the profile, so the output matches what a later show will start from.
  SShow shown = s;
  PrintPerson(ReadPerson(profile), shown);
  return kExitOk;
}

// Takes the base struct so that set can pass its SSet as well. Of the formats only text and JSON
// are offered, the two that PrintPerson handles.
void AddFormat(CLI::App* sub, SShow* s) {
  AddFormatOption(sub, &s->format, {EFormat::kText, EFormat::kJson});
  s->unitsOption = AddUnitSystemOption(sub, &s->units);
  s->energyOption = AddEnergyUnitOption(sub, &s->energy);
}

}  // namespace

void RegisterProfile(CLI::App& app, CSession& session) {
  // The callbacks below keep a reference to this profile, so the session has to live until the
  // chosen command has run.
  CProfile& profile = session.Profile();
  CLI::App* cmd = app.add_subcommand("profile", StringOrEmpty(IDS_CLI_PROFILE_HELP));
  // Exactly one of show and set has to follow; profile alone is a usage error.
  cmd->require_subcommand(1);
  SetExamples(cmd, IDS_CLI_PROFILE_EXAMPLES);
  {
    auto s = std::make_shared<SShow>();
    CLI::App* show = cmd->add_subcommand("show", StringOrEmpty(IDS_CLI_PROFILE_SHOW_HELP));
    AddFormat(show, s.get());
    OnRun(show, [s, &profile] {
      PrintPerson(ReadPerson(profile), *s);
      return kExitOk;
    });
  }
  {
    auto s = std::make_shared<SSet>();
    CLI::App* set = cmd->add_subcommand("set", StringOrEmpty(IDS_CLI_PROFILE_SET_HELP));
    SetExamples(set, IDS_CLI_PROFILE_SET_EXAMPLES);
    AddFormat(set, s.get());
    s->sexOption =
        AddEnumOption(set, "--sex", &s->sex, {{"male", ESex::kMale}, {"female", ESex::kFemale}},
                      StringOrEmpty(IDS_CLI_PROFILE_SEX_HELP));
    // Has to be added before --birth-date, which names this option in its exclusion.
    s->ageOption =
        set->add_option("--age", s->age, StringOrEmpty(IDS_CLI_PROFILE_AGE_HELP))->option_text("N");
    s->birthDateOption =
        set->add_option("--birth-date", s->birthDate, StringOrEmpty(IDS_CLI_PROFILE_BIRTH_HELP))
            ->option_text("DATE")
            ->excludes(s->ageOption);
    AddUnitOption(set, &s->height, IDS_CLI_PROFILE_HEIGHT_HELP);
    AddUnitOption(set, &s->weight, IDS_CLI_PROFILE_WEIGHT_HELP);
    AddUnitOption(set, &s->goal, IDS_CLI_PROFILE_GOAL_HELP);
    AddUnitOption(set, &s->rate, IDS_CLI_PROFILE_RATE_HELP);
    // Comes after the rate option, because AddUnitOption must have set s->rate.option before it
    // can be excluded here.
    s->goalDateOption =
        set->add_option("--goal-date", s->goalDate, StringOrEmpty(IDS_CLI_PROFILE_GOAL_DATE_HELP))
            ->option_text("DATE")
            ->excludes(s->rate.option);
    s->activityOption =
        set->add_option("--activity", s->activity, StringOrEmpty(IDS_CLI_CALC_ACTIVITY))
            ->option_text("N");
    s->referenceOption = AddEnumOption(
        set, "--reference", &s->reference,
        {{"classic", EReferenceValues::kClassic}, {"current", EReferenceValues::kCurrent}},
        StringOrEmpty(IDS_CLI_PROFILE_REFERENCE_HELP));
    // Set counts uses through each option pointer without a null check, so a new option needs its
    // pointer assigned above before this callback can run.
    OnRun(set, [s, &profile] { return Set(profile, *s); });
  }
}
