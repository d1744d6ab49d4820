/*
 * Registers "calc" with its calculators and prints their figures as text lines or as one JSON
 * object. Each calculator has one shared SCalc that the parser fills; its defaults must be set
 * before its options are added, because the help texts quote them. When the command runs, Prepare
 * fills gaps from the profile, reads heights and weights with their units, checks the ranges and
 * settles the output units. The calculator then collects SResult figures and passes them to Print,
 * where those that carry an amount are converted to the units asked for.
 */
#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/session.h"
#include "base/string_table.h"
#include "calc/activity_table.h"
#include "calc/body_mass_index.h"
#include "calc/caloric_expenditure.h"
#include "calc/cholesterol_profile.h"
#include "calc/desirable_weight.h"
#include "calc/energy_target.h"
#include "calc/person.h"
#include "calc/person_intake.h"
#include "calc/recommended_intake.h"
#include "calc/reference_values.h"
#include "calc/weight_plan.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "cli/unit_options.h"
#include "food/number_text.h"
#include "res/string_ids.h"

// The calculators print what their dialogs show; every number comes from the functions the
// dialogs call, so the two can never disagree.

namespace {

// Labels of the text output, string IDS_CLI_CALC_LABEL_BASE + label.
enum ELabel : int {
  // The order must match the block of strings: a label put in the middle shifts the text of every
  // label after it.
  kLabelRestingEnergy,
  kLabelActivityFactor,
  kLabelEnergy,
  kLabelProtein,
  kLabelCarbohydrate,
  kLabelTotalFat,
  kLabelCholesterol,
  kLabelSodium,
  kLabelFiber,
  kLabelPotassium,
  kLabelCalcium,
  kLabelBmi,
  kLabelBmiClass,
  kLabelAverage,
  kLabelObese,
  kLabelNormalFrom,
  kLabelOverweightFrom,
  kLabelObeseFrom,
  kLabelHeight,
  kLabelDesirableWeight,
  kLabelActivity,
  kLabelCalories,
  kLabelRepetitions,
  kLabelMaintenance,
  kLabelPlanDays,
  kLabelAverageEnergy,
  kLabelFatPercent,
  kLabelDifference,
  kLabelDirection,
  kLabelPerWeek,
  kLabelPerMonth,
  kLabelPerQuarter,
  kLabelProjectedWeight,
  kLabelTc,
  kLabelLdl,
  kLabelHdl,
  kLabelTri,
  kLabelRatio,
  kLabelRisk,
  kLabelDaysToGoal,
};

// Units of the figures: the text form is string UnitTextId(unit), the JSON name kUnitKeys.
// The calculators give kcal, pounds and inches; kJ, kg and cm are what they become when
// the output is asked in those.
enum EFigureUnit : int {
  // Not an index: kUnitKeys and UnitTextId may be used only after a test for it.
  kNoUnit = -1,
  kKcal,
  kGram,
  kMilligram,
  kPound,
  kMgPerDl,
  kKcalPerDay,
  kPercent,
  kBmiUnit,
  kPoundsInDays,
  kInch,
  kKilojoule,
  kKjPerDay,
  kKilogram,
  kKgInDays,
  kCentimetre,
};
// Indexed by EFigureUnit, so both lists change together. "lb" and "kg" stand twice because a
// weight and a projected weight differ only in their text form.
constexpr const char* kUnitKeys[] = {"kcal",     "g",      "mg",    "lb", "mg/dl",
                                     "kcal/day", "%",      "kg/m2", "lb", "in",
                                     "kJ",       "kJ/day", "kg",    "kg", "cm"};

int UnitTextId(EFigureUnit u) {
  // The texts lie in two runs of string ids, split at kKilojoule: kKilogram is
  // IDS_CLI_CALC_UNIT_KJ + 2.
  return u < kKilojoule ? IDS_CLI_CALC_UNIT_BASE + u : IDS_CLI_CALC_UNIT_KJ + (u - kKilojoule);
}

// What the output is asked in.
struct SOutputUnits {
  EUnitSystem units = EUnitSystem::kUs;
  EEnergyUnit energy = EEnergyUnit::kKcal;
};

// One figure of a result.
struct SResult {
  ELabel label;
  const char* key;
  std::string text;  // as the dialog shows it, without the unit
  std::string json;  // its JSON members, "value" first
  EFigureUnit unit = kNoUnit;
  int source = 0;            // string id, 0 for none
  std::string unitArg = {};  // a second value of the unit's text (the days of a projection)
  bool textHasUnit = false;  // the dialog's text names its unit itself
  std::string after = {};    // text output: what follows the unit (a class)
  // The figure's number in its unit, where the output may ask it in another (kJ, kg, cm).
  std::optional<double> amount = {};
};

// The figure in the output's units: its number, text and JSON value converted, its unit
// named anew.
void Convert(SResult* r, const SOutputUnits& out) {
  // Figures without an amount, such as words and ranges, stay as they were built.
  if (!r->amount) return;
  struct SConversion {
    EFigureUnit from, to;
    double factor;
    int decimals;
    bool metric;  // else by energy
  };
  // A unit without a row here, such as grams, passes through unchanged even when the figure has an
  // amount.
  constexpr SConversion kConversions[] = {
      {kKcal, kKilojoule, kKilojoulesPerKcal, 0, false},
      {kKcalPerDay, kKjPerDay, kKilojoulesPerKcal, 0, false},
      {kPound, kKilogram, kKilogramsPerPound, 1, true},
      {kPoundsInDays, kKgInDays, kKilogramsPerPound, 1, true},
      {kInch, kCentimetre, kCentimetresPerInch, 1, true},
  };
  for (const SConversion& c : kConversions) {
    if (r->unit != c.from) continue;
    // Length and weight follow one setting and energy the other, so pounds can stand beside
    // kilojoules.
    if (c.metric ? out.units != EUnitSystem::kMetric : out.energy != EEnergyUnit::kKj) return;
    // The factor has already done the conversion, so every row passes the same unit, energy and
    // length too, and only the decimals differ.
    const std::string number = UnitNumberText(*r->amount * c.factor, EUnit::kKilogram, c.decimals);
    // Only the leading "value" member is replaced. Whatever follows the first ", " stays, such as
    // the "safe" of a projection; this is why "value" has to come first and be a plain number.
    const size_t end = r->json.find(", ");
    r->json = "\"value\": " + number + (end == std::string::npos ? "" : r->json.substr(end));
    // A text that names its own unit is the dialog's wording and stays; only the JSON changes
    // then.
    if (!r->textHasUnit) r->text = number;
    r->unit = c.to;
    return;
  }
}

SResult Whole(ELabel label, const char* key, int64_t v, EFigureUnit unit, int source = 0) {
  SResult r{label, key, std::to_string(v), "\"value\": " + std::to_string(v), unit, source};
  // Lets Convert restate the figure; for a unit outside its table this has no effect.
  r.amount = static_cast<double>(v);
  return r;
}

// The full value goes into the JSON and the amount, while text holds the form the dialog shows, so
// a later conversion starts from the unrounded number.
SResult Decimal(ELabel label, const char* key, double v, std::string text, EFigureUnit unit,
                int source = 0) {
  SResult r{label, key, std::move(text), "\"value\": " + JsonDouble(v), unit, source};
  r.amount = v;
  return r;
}

// A text result; json is its JSON value (a string's own text unless given).
SResult Words(ELabel label, const char* key, const std::string& text, int source = 0,
              const std::string& json = {}) {
  // json goes in as it stands, so a caller may add members after the value, as the cholesterol row
  // of Need does with "null" and a "text".
  return {label,   key,   text, "\"value\": " + (json.empty() ? JsonEscape(text) : json),
          kNoUnit, source};
}

// A range; value is the figure a day is set against, or none.
SResult Range(ELabel label, const char* key, int32_t low, int32_t high, const std::string& value,
              EFigureUnit unit, int source) {
  // No amount is set, so Convert would not touch low and high; both callers give grams, which have
  // no other unit here.
  return {label,
          key,
          IntakeRangeText(low, high),
          "\"value\": " + value + ", \"low\": " + std::to_string(low) +
              ", \"high\": " + std::to_string(high),
          unit,
          source};
}

// A number the dialog shows as text ("22.81"), as a JSON number.
std::string TextAsJsonNumber(const std::string& text) {
  // Text that does not begin with a number leaves v at 0. Going by the shown text gives the JSON
  // the same rounding as the text output.
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return JsonDouble(v);
}

// "NA " and its kind end in a space an output does not need.
std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

using CInputs = std::vector<std::pair<const char*, std::string>>;

const char* SexKey(ESex s) { return s == ESex::kFemale ? "female" : "male"; }

// results is taken by value, because the conversion rewrites the figures in place. Each value in
// inputs must be finished JSON, with strings already quoted by JsonEscape, since it is written as
// it stands.
void Print(EFormat format, const char* command, EReferenceValues reference, const CInputs& inputs,
           std::vector<SResult> results, const SOutputUnits& units) {
  // Comes first, as both output forms read the text, JSON and unit that it rewrites.
  for (SResult& r : results) Convert(&r, units);
  if (format == EFormat::kText) {
    for (const SResult& r : results) {
      const std::string label = StringOrEmpty(IDS_CLI_CALC_LABEL_BASE + r.label);
      // A figure without a unit, or with one in its text, bypasses the unit string; unitArg
      // reaches only those strings that have a second place to fill.
      std::string value = r.unit == kNoUnit || r.textHasUnit
                              ? r.text
                              : FormatString(UnitTextId(r.unit), {r.text, r.unitArg});
      // Trimmed after the addition, so that a dialog text ending in a space leaves none at the end
      // of the line.
      value = Trimmed(value + r.after);
      const std::string line =
          r.source == 0
              ? FormatString(IDS_CLI_CALC_LINE, {label, value})
              : FormatString(IDS_CLI_CALC_LINE_SOURCE, {label, value, StringOrEmpty(r.source)});
      std::printf("%s\n", line.c_str());
    }
    return;
  }
  std::string out = std::string("{\"command\": \"") + command + "\", \"reference\": \"" +
                    (reference == EReferenceValues::kCurrent ? "current" : "classic") +
                    "\", \"inputs\": {";
  for (size_t i = 0; i < inputs.size(); ++i)
    out += (i > 0 ? ", \"" : "\"") + std::string(inputs[i].first) + "\": " + inputs[i].second;
  // Also tells the reader the units of the weight and height among the inputs, which WeightInput
  // and HeightInput write to match.
  out += std::string("}, \"units\": {\"length\": \"") + UnitKey(LengthUnit(units.units)) +
         "\", \"weight\": \"" + UnitKey(WeightUnit(units.units)) + "\", \"energy\": \"" +
         UnitKey(EnergyUnit(units.energy)) + "\"}, \"results\": {";
  for (size_t i = 0; i < results.size(); ++i) {
    const SResult& r = results[i];
    out += (i > 0 ? ", \"" : "\"") + std::string(r.key) + "\": {" + r.json;
    // The test also guards the array, since kNoUnit is -1.
    if (r.unit != kNoUnit) out += ", \"unit\": " + JsonEscape(kUnitKeys[r.unit]);
    if (r.source != 0) out += ", \"source\": " + JsonEscape(StringOrEmpty(r.source));
    out += "}";
  }
  out += "}}";
  std::printf("%s\n", out.c_str());
}

// An option whose value must lie in the dialog's range.
struct SRanged {
  const char* name;
  // Points into the SCalc that holds this list, so that object may not be copied or moved once its
  // options are registered.
  int* value;
  int lo, hi;
  CLI::Option* option;
};

// Options and working values of one calculator, alive from registration until the command has run.
// The parser writes straight into its members, Prepare settles them, and the calculators then read
// it as const.
struct SCalc {
  const char* command = "";
  EFormat format = EFormat::kText;
  EReferenceValues reference = EReferenceValues::kClassic;
  ESex sex = ESex::kMale;
  // These defaults are those of the caloric need; RegisterCalc sets others where a calculator's
  // dialog has its own.
  int age = kCaloricNeedAge.def;
  int weight = kCaloricNeedWeight.def;
  int height = kCaloricNeedHeight.def;
  int activity = kCaloricNeedActivity.def;
  int duration = kCalExpDuration.def;
  int days = kPlanDays.def;
  int intake = 0;
  std::vector<std::string> dayFiles;
  std::string userFood;
  // The personal foods the plan's day files are totalled with.
  CSession* session = nullptr;
  CPersonalFoods* personal = nullptr;
  std::string ageGroup;
  // The zeros are no readings: Cholesterol asks Given and puts a reference value where an option
  // is missing.
  int lipid[kLipidCount] = {0, 0, 0, 0};
  bool estimateLdl = false;
  std::vector<SRanged> ranged;
  CLI::Option* intakeOption = nullptr;
  CLI::Option* referenceOption = nullptr;
  // Null where the calculator has no such option, as with the sex of "expenditure", so Prepare
  // tests it before asking for a count. The same holds for ageGroupOption.
  CLI::Option* sexOption = nullptr;
  CLI::Option* ageGroupOption = nullptr;
  // Height and weight with their units; the range each calculator takes, in inches and
  // pounds; the exact values read, and weight and height above in whole pounds and inches.
  SUnitOption weightOption{"--weight", EQuantity::kWeight, EUnit::kPound};
  SUnitOption heightOption{"--height", EQuantity::kLength, EUnit::kInch};
  // A high bound of 0 marks a calculator without that option, and Prepare then does no clamping.
  int weightLo = 0, weightHi = 0, heightLo = 0, heightHi = 0;
  double weightKg = 0, heightCm = 0;
  // --from-profile: the person of the profile, and the goal's energy target it gives.
  bool fromProfile = false;
  CProfile* profile = nullptr;
  // Empty without --from-profile; Need and the choice of output units both go by that.
  std::optional<SPerson> person;
  EUnitSystem units = EUnitSystem::kUs;
  CLI::Option* unitsOption = nullptr;
  EEnergyUnit energy = EEnergyUnit::kKcal;
  CLI::Option* energyOption = nullptr;
  // The units finally chosen. Prepare sets them last, so they mean nothing before it returns.
  SOutputUnits out;

  // Knows the options of ranged alone, not --weight and --height. An option the calculator does
  // not have counts as not given.
  bool OptionGiven(const char* name) const {
    for (const SRanged& r : ranged) {
      if (std::string_view(r.name) == name) return r.option->count() > 0;
    }
    return false;
  }
  // The exact kilograms for metric output, else the whole pounds the classic formulas work with.
  // Valid once Prepare has set the output units.
  std::string WeightInput() const {
    return out.units == EUnitSystem::kMetric ? UnitNumberText(weightKg, EUnit::kKilogram, 1)
                                             : std::to_string(weight);
  }
  std::string HeightInput() const {
    return out.units == EUnitSystem::kMetric ? UnitNumberText(heightCm, EUnit::kCentimetre, 1)
                                             : std::to_string(height);
  }

  // Searches by address, for a caller that has the field and not the name, such as one element of
  // lipid.
  bool Given(const int* value) const {
    for (const SRanged& r : ranged) {
      if (r.value == value) return r.option->count() > 0;
    }
    return false;
  }
  // To be called after Prepare, which brings weight and height to the whole pounds and inches
  // copied here.
  SBodyData Body() const {
    SBodyData b;
    b.age = static_cast<uint16_t>(age);
    b.weight = static_cast<uint16_t>(weight);
    b.activity = static_cast<uint16_t>(activity);
    b.sex = sex;
    b.height = static_cast<uint16_t>(height);
    return b;
  }
};

// A value given outside its range is refused before anything is computed. The ages are
// those of the reference values: classic 20 to 65, current 19 to 100.
int CheckRanges(const SCalc& c) {
  // Each entry is copied, so the limits of --age can be replaced without changing the list.
  for (SRanged r : c.ranged) {
    if (std::string_view(r.name) == "--age") {
      r.lo = CalculatorAgeMin(c.reference);
      r.hi = CalculatorAgeMax(c.reference);
    }
    // Defaults and values from the profile pass unchecked; Prepare clamps the person's age, weight
    // and height itself. The first option out of range ends the check, so one message is printed.
    if (r.option->count() == 0 || (*r.value >= r.lo && *r.value <= r.hi)) continue;
    return UsageError(FormatString(
        IDS_CLI_CALC_OUT_OF_RANGE,
        {r.name, std::to_string(*r.value), std::to_string(r.lo), std::to_string(r.hi)}));
  }
  return kExitOk;
}

// The age groups of the desirable weight and of the cholesterol profile for an age.
std::string DesirableAgeGroup(uint16_t age) { return age <= 34 ? "19-34" : "over-34"; }
// The position is the age group number that the cholesterol functions take, so the order is fixed.
constexpr const char* kCholesterolAgeGroups[kAgeGroupCount] = {"20-29", "30-39", "40-49", "50-59",
                                                               "60+"};
std::string CholesterolAgeGroup(uint16_t age) {
  // 45 gives (45 - 20) / 10 = 2, "40-49". 85 gives 6 and is held at the last group, and an age
  // under 20 falls into the first.
  return kCholesterolAgeGroups[std::clamp((age - 20) / 10, 0, kAgeGroupCount - 1)];
}

// Fills what the options leave to the profile (with --from-profile), reads the height and
// weight with their units and checks every range; then the units of the output: those
// asked for, else the person's, else metric where a height or weight was written in
// metric units.
int Prepare(SCalc& c) {
  // A string_view, so the comparisons below go by text and not by pointer.
  const std::string_view command = c.command;
  // The --activity of "expenditure" is a row of the exercise table and not a level, so the profile
  // must not fill it.
  const bool takesActivityLevel = command == "need" || command == "plan";
  // The dialogs' defaults, in the units the calculator has them.
  c.weightKg = c.weight * kKilogramsPerPound;
  c.heightCm = c.height * kCentimetresPerInch;
  bool metricTyped = false;
  if (c.fromProfile) {
    const SPerson p = ReadPerson(*c.profile);
    c.person = p;
    const CDate today = Today();
    // What was typed wins over the profile throughout. The reference is settled first, because the
    // goal weight and the age limits below depend on it.
    if (c.referenceOption->count() == 0) c.reference = p.reference;
    if (c.sexOption != nullptr && c.sexOption->count() == 0) c.sex = p.sex;
    if (!c.OptionGiven("--age")) c.age = AgeOn(p, today);
    // The classic caloric need asks the ideal weight: the goal.
    const bool goal = command == "need" && c.reference == EReferenceValues::kClassic;
    c.weightKg = goal ? p.goalKg : p.weightKg;
    c.heightCm = p.heightCm;
    if (takesActivityLevel && !c.OptionGiven("--activity")) c.activity = p.activity;
    if (c.ageGroupOption != nullptr && c.ageGroupOption->count() == 0) {
      // Neither calculator with an age group takes --age, so the group follows from the person's
      // age.
      c.ageGroup = command == "desirable" ? DesirableAgeGroup(static_cast<uint16_t>(c.age))
                                          : CholesterolAgeGroup(static_cast<uint16_t>(c.age));
    }
    // The person's values are the dialogs' values: forced into the calculator's ranges.
    if (!c.OptionGiven("--age"))
      c.age = std::clamp<int>(c.age, CalculatorAgeMin(c.reference), CalculatorAgeMax(c.reference));
    // Without this test a calculator that has no weight option would have its weight clamped to 0.
    if (c.weightHi > 0)
      c.weightKg =
          std::clamp(c.weightKg, c.weightLo * kKilogramsPerPound, c.weightHi * kKilogramsPerPound);
    if (c.heightHi > 0)
      c.heightCm = std::clamp(c.heightCm, c.heightLo * kCentimetresPerInch,
                              c.heightHi * kCentimetresPerInch);
  }
  int status = kExitOk;
  // One row for each quantity: its range in pounds or inches, and where the value read goes in
  // kilograms or centimetres.
  const struct {
    const SUnitOption& option;
    int lo, hi;
    double* si;
  } quantities[] = {{c.weightOption, c.weightLo, c.weightHi, &c.weightKg},
                    {c.heightOption, c.heightLo, c.heightHi, &c.heightCm}};
  for (const auto& q : quantities) {
    // Keeps the default or the person's value, set above.
    if (!q.option.Given()) continue;
    // The range is stored in the bare unit, pounds or inches, and is multiplied by that unit's
    // size to compare with a value in kilograms or centimetres.
    const double size = UnitSize(q.option.bareUnit);
    const int decimals = q.option.kind == EQuantity::kWeight ? 1 : 0;
    const std::optional<SQuantity> v =
        ReadUnitOption(q.option, q.lo * size, q.hi * size, decimals, &status);
    if (!v) return status;
    *q.si = v->value;
    // One value written in metric units is enough, even if the other was written in pounds or
    // inches.
    metricTyped |=
        v->unit == EUnit::kKilogram || v->unit == EUnit::kCentimetre || v->unit == EUnit::kMetre;
  }
  // From here on both forms agree. The BMI and the current formulas use the exact kilograms and
  // centimetres; the classic formulas and the tables use these whole numbers.
  c.weight = WholePounds(c.weightKg);
  c.height = WholeInches(c.heightCm);
  // Has to follow the profile step, because the limits of --age hang on the reference, which the
  // profile may have changed.
  if (const int r = CheckRanges(c); r != kExitOk) return r;
  c.out.units = c.unitsOption->count() > 0 ? c.units
                : c.person                 ? c.person->units
                : metricTyped              ? EUnitSystem::kMetric
                                           : EUnitSystem::kUs;
  // A weight written in kilograms says nothing about energy, so kilojoules come only from the
  // option or the person.
  c.out.energy = c.energyOption->count() > 0 ? c.energy
                 : c.person                  ? c.person->energy
                                             : EEnergyUnit::kKcal;
  return kExitOk;
}

// The classic reference has a path of its own that returns early. The current one starts from the
// energy that keeps the weight and, for a person with a goal, replaces it by the target before any
// row is made.
int Need(const SCalc& c) {
  CInputs in = {{"age", std::to_string(c.age)},
                {"weight", c.WeightInput()},
                {"activity", std::to_string(c.activity)}};
  std::vector<SResult> r;
  if (c.reference == EReferenceValues::kClassic) {
    const CNutrients v =
        ComputeRecommendedIntake(static_cast<uint16_t>(c.age), static_cast<uint16_t>(c.weight),
                                 static_cast<uint16_t>(c.activity));
    // The nutrient number picks both the amount and its JSON key, so a row needs no key of its
    // own.
    const struct {
      ELabel label;
      ENutrient n;
      EFigureUnit unit;
    } rows[] = {{kLabelEnergy, kEnergy, kKcal},
                {kLabelProtein, kProtein, kGram},
                {kLabelCarbohydrate, kCarbohydrate, kGram},
                {kLabelTotalFat, kTotalFat, kGram},
                {kLabelCholesterol, kCholesterol, kMilligram},
                {kLabelSodium, kSodium, kMilligram},
                {kLabelFiber, kFiber, kGram},
                {kLabelPotassium, kPotassium, kMilligram},
                {kLabelCalcium, kCalcium, kMilligram}};
    for (const auto& row : rows)
      r.push_back(Whole(row.label, kAmountKeys[row.n], v[row.n], row.unit, IDS_SOURCE_CLASSIC));
    Print(c.format, "need", c.reference, in, r, c.out);
    return kExitOk;
  }
  // Listed only from here on, since the classic computation above takes neither sex nor height.
  in.push_back({"sex", JsonEscape(SexKey(c.sex))});
  in.push_back({"height", c.HeightInput()});
  const auto age = static_cast<uint16_t>(c.age), activity = static_cast<uint16_t>(c.activity);
  SCurrentIntake ci = ComputeCurrentIntakeSi(c.weightKg, c.heightCm, age, activity, c.sex);
  // The person's goal sets the energy a day, and carbohydrate and fat as its shares.
  SEnergyTarget target;
  bool hasTarget = false;
  if (c.person) {
    // A copy with this run's values laid over it, so that options typed beside --from-profile also
    // shape the target. The profile itself is left alone.
    SPerson p = *c.person;
    p.reference = EReferenceValues::kCurrent;
    p.sex = c.sex;
    p.age = age;
    // With the birth date gone, only the age set above is left to count.
    p.birthDate.reset();
    p.weightKg = c.weightKg;
    p.heightCm = c.heightCm;
    p.activity = activity;
    const CDate today = Today();
    target = ComputeEnergyTarget(p, today);
    // For a person who keeps the weight nothing is replaced, and the rows come out as they do
    // without a profile.
    hasTarget = target.goal != EGoal::kKeep;
    if (hasTarget) {
      // Must come before the rows below are made, or energy, carbohydrate and fat would still show
      // the maintenance figures.
      SetCurrentEnergy(&ci, target.target);
      in.push_back({"goal_weight", c.out.units == EUnitSystem::kMetric
                                       ? UnitNumberText(p.goalKg, EUnit::kKilogram, 1)
                                       : UnitNumberText(p.goalKg, EUnit::kPound, 0)});
      in.push_back({"weekly_rate", c.out.units == EUnitSystem::kMetric
                                       ? UnitNumberText(WeeklyRateKg(p, today), EUnit::kKilogram, 2)
                                       : UnitNumberText(WeeklyRateKg(p, today), EUnit::kPound, 2)});
    }
  }
  const CNutrients& v = ci.values;
  // In kcal the text drops the fraction and the JSON keeps it: 1650.5 prints as 1650 and is
  // written as 1650.5.
  r.push_back(Decimal(kLabelRestingEnergy, "resting_energy", ci.restingEnergy,
                      std::to_string(static_cast<int>(ci.restingEnergy)), kKcal,
                      IDS_SOURCE_MIFFLIN));
  r.push_back(Decimal(kLabelActivityFactor, "activity_factor", ci.activityFactor,
                      ActivityFactorText(ci.activityFactor), kNoUnit, IDS_SOURCE_ACTIVITY_FACTOR));
  if (hasTarget) {
    r.push_back(
        Whole(kLabelMaintenance, "maintenance", target.maintenance, kKcal, IDS_SOURCE_ENERGY));
    r.push_back(Whole(kLabelEnergy, "energy", v[kEnergy], kKcal, IDS_SOURCE_GOAL));
    SResult days = Whole(kLabelDaysToGoal, "days_to_goal", target.days, kNoUnit, IDS_SOURCE_HALL);
    // A negative count means the goal is not reached, so the text says so and the JSON value is
    // null. The edit survives Print, as a figure without a unit is never converted.
    if (target.days < 0) {
      days.text = StringOrEmpty(IDS_CLI_PROFILE_NOT_REACHED);
      days.json = "\"value\": null";
    }
    if (target.raisedToFloor) days.after = "  " + StringOrEmpty(IDS_CLI_PROFILE_RAISED);
    days.json += std::string(", \"raised_to_floor\": ") + (target.raisedToFloor ? "true" : "false");
    r.push_back(days);
  } else {
    r.push_back(Whole(kLabelEnergy, "energy", v[kEnergy], kKcal, IDS_SOURCE_ENERGY));
  }
  r.push_back(Whole(kLabelProtein, "protein", v[kProtein], kGram, IDS_SOURCE_PROTEIN));
  r.push_back(Range(kLabelCarbohydrate, "carbohydrate", ci.carbohydrateLow, ci.carbohydrateHigh,
                    std::to_string(v[kCarbohydrate]), kGram, IDS_SOURCE_CARBOHYDRATE));
  r.push_back(Range(kLabelTotalFat, "total_fat", ci.fatLow, ci.fatHigh,
                    std::to_string(v[kTotalFat]), kGram, IDS_SOURCE_FAT));
  // There is no number to give here, so the JSON value is null and the wording goes into "text".
  r.push_back(Words(kLabelCholesterol, "cholesterol", StringOrEmpty(IDS_AS_LOW_AS_POSSIBLE),
                    IDS_SOURCE_CHOLESTEROL,
                    "null, \"text\": " + JsonEscape(StringOrEmpty(IDS_AS_LOW_AS_POSSIBLE))));
  r.push_back(Whole(kLabelSodium, "sodium", v[kSodium], kMilligram, IDS_SOURCE_SODIUM));
  r.push_back(Whole(kLabelFiber, "fiber", v[kFiber], kGram, IDS_SOURCE_FIBER));
  r.push_back(Whole(kLabelPotassium, "potassium", v[kPotassium], kMilligram, IDS_SOURCE_POTASSIUM));
  r.push_back(Whole(kLabelCalcium, "calcium", v[kCalcium], kMilligram, IDS_SOURCE_CALCIUM));
  Print(c.format, "need", c.reference, in, r, c.out);
  return kExitOk;
}

SResult BmiFigure(ELabel label, const char* key, float v, int source) {
  // Rounded once, by the text, and the JSON number is read back from it, so the two outputs cannot
  // differ.
  const std::string text = BodyMassIndexText(v);
  return {label, key, text, "\"value\": " + TextAsJsonNumber(text), kBmiUnit, source};
}

int Bmi(const SCalc& c) {
  // Computed from the exact kilograms and centimetres, so a metric entry is not first rounded to
  // pounds and inches.
  const float index = BodyMassIndexOf(c.weightKg, c.heightCm);
  std::vector<SResult> r = {
      BmiFigure(kLabelBmi, "bmi", index, 0),
      Words(kLabelBmiClass, "class", BmiClassText(BmiClass(index)), IDS_SOURCE_WHO_BMI)};
  // The current reference has class limits that do not depend on sex; the classic one has an
  // average and an obese figure for each sex.
  if (c.reference == EReferenceValues::kCurrent) {
    // Paired with kBmiCurrentBars by index, so the two must keep the same order.
    const struct {
      ELabel label;
      const char* key;
    } bars[] = {{kLabelNormalFrom, "normal_from"},
                {kLabelOverweightFrom, "overweight_from"},
                {kLabelObeseFrom, "obese_from"}};
    for (size_t i = 0; i < std::size(bars); ++i)
      r.push_back(BmiFigure(bars[i].label, bars[i].key, kBmiCurrentBars[i], IDS_SOURCE_WHO_BMI));
  } else {
    // The dialog's sex: 1 male, 0 female.
    const int16_t sex = c.sex == ESex::kFemale ? 0 : 1;
    r.push_back(BmiFigure(kLabelAverage, "average", BmiAverage(sex), IDS_SOURCE_CLASSIC));
    r.push_back(BmiFigure(kLabelObese, "obese", BmiObese(sex), IDS_SOURCE_CLASSIC));
  }
  Print(c.format, "bmi", c.reference,
        {{"weight", c.WeightInput()},
         {"height", c.HeightInput()},
         {"sex", JsonEscape(SexKey(c.sex))}},
        r, c.out);
  return kExitOk;
}

int Desirable(const SCalc& c) {
  const auto height = static_cast<uint16_t>(c.height);
  const bool current = c.reference == EReferenceValues::kCurrent;
  // Current: the weights of a normal BMI for the height; classic: the age-banded table.
  const SWeightRange w =
      current ? DesirableWeightRangeFromBmi(height)
              : DesirableWeightRange(height, c.ageGroup == "19-34", c.sex == ESex::kFemale);
  const bool metric = c.out.units == EUnitSystem::kMetric;
  // w holds both units already, so the JSON is written in the output's unit at once. No amount is
  // set, which keeps Convert from changing it again.
  SResult range = {
      kLabelDesirableWeight,
      "weight",
      WeightRangeText(w),
      "\"value\": null, \"low\": " + std::to_string(metric ? w.lowKilograms : w.lowPounds) +
          ", \"high\": " + std::to_string(metric ? w.highKilograms : w.highPounds) +
          ", \"low_kg\": " + std::to_string(w.lowKilograms) +
          ", \"high_kg\": " + std::to_string(w.highKilograms),
      metric ? kKilogram : kPound,
      current ? IDS_SOURCE_BMI_NORMAL_RANGE : IDS_SOURCE_CLASSIC};
  range.textHasUnit = true;
  // Words sets no unit or amount, so both are added below. For metric output Convert then rewrites
  // the JSON, 70 in to 177.8 cm, while the dialog's text stays.
  SResult shownHeight =
      Words(kLabelHeight, "height", DesirableHeightText(height), 0, std::to_string(c.height));
  shownHeight.unit = kInch;
  shownHeight.amount = c.height;
  shownHeight.textHasUnit = true;
  std::vector<SResult> r = {shownHeight, range};
  Print(c.format, "desirable", c.reference,
        {{"height", c.HeightInput()},
         {"sex", JsonEscape(SexKey(c.sex))},
         {"age_group", JsonEscape(c.ageGroup)}},
        r, c.out);
  return kExitOk;
}

int Expenditure(const SCalc& c) {
  // activity is used directly as an index. CheckRanges holds a typed value to 0 through
  // kLastActivity, and Prepare never takes this one from the profile.
  const int32_t calories =
      CaloriesExpended(static_cast<uint16_t>(c.weight), static_cast<uint16_t>(c.duration),
                       ActivityTable()[static_cast<size_t>(c.activity)].factor);
  std::vector<SResult> r = {
      Words(kLabelActivity, "activity", ActivityName(c.activity)),
      Whole(kLabelCalories, "calories", calories, kKcal, IDS_SOURCE_ACTIVITY_TABLE),
      Decimal(kLabelRepetitions, "repetitions_per_pound", RepetitionsPerPound(calories),
              RepetitionsText(calories), kNoUnit)};
  Print(c.format, "expenditure", c.reference,
        {{"weight", c.WeightInput()},
         {"duration", std::to_string(c.duration)},
         {"activity", std::to_string(c.activity)}},
        r, c.out);
  return kExitOk;
}

int Plan(const SCalc& c) {
  // The intake comes from day files or from --intake; the parser refuses both together, so only
  // the lack of both is left to report.
  const bool fromFiles = c.intakeOption->count() == 0;
  if (fromFiles && c.dayFiles.empty())
    return UsageError(StringOrEmpty(IDS_CLI_CALC_PLAN_NEEDS_DAYS));
  CWeightPlan plan;
  if (fromFiles) {
    // Opened before the first day is read, because the totals below look foods up in it.
    if (!OpenPersonalFoods(*c.session, c.userFood)) return kExitData;
    for (const std::string& path : c.dayFiles) {
      CDay day;
      // One unreadable day ends the command, so an average never silently leaves a day out.
      if (!LoadDayOrReport(path, &day)) return kExitData;
      plan.AddDay(day.Totals(*c.personal));
    }
  } else {
    // A single day with just its energy set takes the place of the files.
    CNutrients day;
    day[kEnergy] = c.intake;
    plan.AddDay(day);
  }
  const bool current = c.reference == EReferenceValues::kCurrent;
  CInputs in = {{"weight", c.WeightInput()},
                {"activity", std::to_string(c.activity)},
                {"days", std::to_string(c.days)}};
  // Listed only where they count: the classic plan is projected without them.
  if (current) {
    in.push_back({"age", std::to_string(c.age)});
    in.push_back({"sex", JsonEscape(SexKey(c.sex))});
    in.push_back({"height", c.HeightInput()});
  }
  std::string files;
  for (const std::string& f : c.dayFiles)
    files += (files.empty() ? "" : ", ") + JsonEscape(Utf8Text(f));
  if (fromFiles) in.push_back({"day_files", "[" + files + "]"});
  if (!fromFiles) in.push_back({"intake", std::to_string(c.intake)});

  const SBodyData body = c.Body();
  // The current maintenance uses the exact weight and height, the classic one the whole numbers in
  // body.
  const uint16_t maintenance =
      current ? static_cast<uint16_t>(
                    ComputeCurrentIntakeSi(c.weightKg, c.heightCm, body.age, body.activity, c.sex)
                        .values[kEnergy])
              : PlanMaintenance(c.reference, body);
  const CWeightPlan::SProjection p = ProjectPlan(c.reference, plan, body.weight, body.activity,
                                                 maintenance, static_cast<uint16_t>(c.days));
  const int source = current ? IDS_SOURCE_HALL : IDS_SOURCE_CLASSIC;
  std::vector<SResult> r = {
      Whole(kLabelMaintenance, "maintenance", maintenance, kKcal,
            current ? IDS_SOURCE_ENERGY : IDS_SOURCE_CLASSIC),
      Whole(kLabelPlanDays, "plan_days", plan.DayCount(), kNoUnit),
      Whole(kLabelAverageEnergy, "average_energy", plan.Average()[kEnergy], kKcal)};
  // Left out with --intake, where the day has no fat to take a share of.
  if (fromFiles) r.push_back(Whole(kLabelFatPercent, "fat_percent", plan.FatPercent(), kPercent));
  r.push_back(Whole(kLabelDifference, "difference", p.difference, kKcalPerDay));
  // The text comes from the string table, but the JSON has a fixed word that does not change with
  // it.
  r.push_back(Words(kLabelDirection, "direction", StringOrEmpty(p.gain ? IDS_GAIN : IDS_LOSE), 0,
                    p.gain ? "\"gain\"" : "\"lose\""));
  r.push_back(
      Decimal(kLabelPerWeek, "per_week", p.perWeek, PlanDecimalText(p.perWeek), kPound, source));
  r.push_back(Decimal(kLabelPerMonth, "per_month", p.perMonth, PlanDecimalText(p.perMonth), kPound,
                      source));
  r.push_back(Decimal(kLabelPerQuarter, "per_quarter", p.perQuarter, PlanDecimalText(p.perQuarter),
                      kPound, source));
  const bool safe = ProjectionIsSafe(p.projectedPounds);
  SResult projected = Decimal(kLabelProjectedWeight, "projected_weight", p.projectedPounds,
                              ProjectionText(p.projectedPounds), kPoundsInDays, source);
  // Fills the second place in the unit's text, the number of days the projection covers.
  projected.unitArg = std::to_string(c.days);
  // When the projection is not safe, the dialog's text is printed as it is: no unit is added, and
  // Convert does not put a number in its place. The JSON keeps the number and carries the text
  // beside it.
  projected.textHasUnit = !safe;
  projected.json += std::string(", \"safe\": ") + (safe ? "true" : "false");
  if (!safe) projected.json += ", \"text\": " + JsonEscape(projected.text);
  r.push_back(projected);
  Print(c.format, "plan", c.reference, in, r, c.out);
  return kExitOk;
}

int Cholesterol(const SCalc& c) {
  SCholesterolProfile p;
  // Here 1 is female and 0 male, the reverse of the sex number in Bmi.
  p.sex = c.sex == ESex::kFemale ? 1 : 0;
  p.ageGroup = 0;
  // Finds the group's number by its name. The last group is not compared: the search ends there
  // when no earlier one matches.
  while (p.ageGroup + 1 < kAgeGroupCount && c.ageGroup != kCholesterolAgeGroups[p.ageGroup])
    ++p.ageGroup;
  // A value not given is the middle reference of the sex and age group, as in the dialog.
  for (ELipid l : {kTc, kLdl, kHdl, kTri}) {
    p.value[l] = static_cast<uint16_t>(
        c.Given(&c.lipid[l]) ? c.lipid[l] : CholesterolReference(l, p.sex, 1, p.ageGroup));
  }
  // Comes after the loop, because it reads the other three values, typed or filled in, and
  // overwrites the reference value just put in for LDL.
  if (c.estimateLdl) p.value[kLdl] = EstimateLdl(p.value[kTc], p.value[kHdl], p.value[kTri]);

  const struct {
    ELipid lipid;
    ELabel label;
    const char* key;
  } rows[] = {{kTc, kLabelTc, "tc"},
              {kLdl, kLabelLdl, "ldl"},
              {kHdl, kLabelHdl, "hdl"},
              {kTri, kLabelTri, "tri"}};
  std::vector<SResult> r;
  for (const auto& row : rows) {
    const uint16_t v = p.value[row.lipid];
    // An estimate below one is no usable number, so the JSON value is null, the wording goes into
    // "text" and no unit follows.
    const bool none = row.lipid == kLdl && LdlIsEstimateBelowOne(v);
    // Current: the adult treatment guidelines' classes; classic: by age group.
    const bool current = c.reference == EReferenceValues::kCurrent;
    const int classId = current ? CholesterolClassIdCurrent(row.lipid, v)
                                : CholesterolClassId(row.lipid, v, p.ageGroup);
    // Class id 0 means no class: nothing is added to the text, and the JSON has null.
    const std::string classText = classId == 0 ? std::string() : StringOrEmpty(classId);
    SResult res = {
        row.label, row.key, LipidValueText(row.lipid, v),
        none ? "\"value\": null, \"text\": " + JsonEscape(Trimmed(LipidValueText(row.lipid, v)))
             : "\"value\": " + std::to_string(v),
        none ? kNoUnit : kMgPerDl};
    if (!classText.empty()) res.after = "  " + classText;
    if (current) res.source = IDS_SOURCE_ATP3;
    res.json += ", \"class\": " + (classText.empty() ? "null" : JsonEscape(classText));
    // The position is the level number passed to CholesterolReference, so the names must stay in
    // this order.
    const char* levels[] = {"bottom", "middle", "top"};
    for (int level = 0; level < 3; ++level)
      res.json += std::string(", \"") + levels[level] + "\": " +
                  std::to_string(CholesterolReference(row.lipid, p.sex, level, p.ageGroup));
    if (row.lipid == kLdl)
      res.json += std::string(", \"estimated\": ") + (c.estimateLdl ? "true" : "false");
    r.push_back(res);
  }
  // The ratio is held in tenths: 45 prints as "4.5" and is written as 4.5.
  const uint16_t ratio = CholesterolRatio(p.value[kTc], p.value[kHdl]);
  r.push_back(Decimal(kLabelRatio, "tc_hdl_ratio", ratio / 10.0,
                      std::to_string(ratio / 10) + "." + std::to_string(ratio % 10), kNoUnit));
  r.push_back(Words(kLabelRisk, "risk", StringOrEmpty(HeartRiskId(ratio, p.sex))));
  // An estimated LDL is a result, so its input is null. Values filled in from the reference are
  // listed as inputs like typed ones.
  Print(c.format, "cholesterol", c.reference,
        {{"tc", std::to_string(p.value[kTc])},
         {"ldl", c.estimateLdl ? "null" : std::to_string(p.value[kLdl])},
         {"hdl", std::to_string(p.value[kHdl])},
         {"tri", std::to_string(p.value[kTri])},
         {"age_group", JsonEscape(kCholesterolAgeGroups[p.ageGroup])},
         {"sex", JsonEscape(SexKey(c.sex))},
         {"estimate_ldl", c.estimateLdl ? "true" : "false"}},
        r, c.out);
  return kExitOk;
}

// The options every calculator takes.
void AddCommon(CLI::App* sub, SCalc* c, bool sex) {
  // Only the two forms that Print can write, with text as the default because it stands first.
  AddFormatOption(sub, &c->format, {EFormat::kText, EFormat::kJson});
  c->referenceOption = AddEnumOption(
      sub, "--reference", &c->reference,
      {{"classic", EReferenceValues::kClassic}, {"current", EReferenceValues::kCurrent}},
      StringOrEmpty(IDS_CLI_CALC_REFERENCE_HELP));
  // Where sex is false the option stays null, and the calculator keeps the default sex.
  if (sex) {
    c->sexOption =
        AddEnumOption(sub, "--sex", &c->sex, {{"male", ESex::kMale}, {"female", ESex::kFemale}},
                      StringOrEmpty(IDS_CLI_CALC_SEX_HELP));
  }
  sub->add_flag("--from-profile", c->fromProfile, StringOrEmpty(IDS_CLI_CALC_FROM_PROFILE_HELP));
  c->unitsOption = AddUnitSystemOption(sub, &c->units);
  c->energyOption = AddEnergyUnitOption(sub, &c->energy);
}

// --weight or --height with a unit, lo to hi pounds or inches; its default is the value now.
void AddQuantity(CLI::App* sub, SCalc* c, SUnitOption* o, int lo, int hi, int whatId) {
  // Told apart by address, so o must be one of the two options inside c.
  const bool weight = o == &c->weightOption;
  (weight ? c->weightLo : c->heightLo) = lo;
  (weight ? c->weightHi : c->heightHi) = hi;
  // Quotes the weight or height as it is now, so a calculator's own default has to be set before
  // this call.
  const std::string what = FormatString(
      IDS_CLI_CALC_RANGE_HELP, {StringOrEmpty(whatId), std::to_string(lo), std::to_string(hi),
                                std::to_string(weight ? c->weight : c->height)});
  // Stored as text, since a unit may follow the number; Prepare reads it later, when the range is
  // checked as well.
  o->option = sub->add_option(o->name, o->text, what)->option_text("VALUE");
}

// whatId names the value; its default is the option's value now, unless defaultId says it.
void AddRanged(CLI::App* sub, SCalc* c, const char* name, int* value, int lo, int hi, int whatId,
               int defaultId = 0) {
  const std::string help =
      FormatString(IDS_CLI_CALC_RANGE_HELP,
                   {StringOrEmpty(whatId), std::to_string(lo), std::to_string(hi),
                    defaultId != 0 ? StringOrEmpty(defaultId) : std::to_string(*value)});
  // Any whole number is read; one outside the range is refused with the range (CheckRanges).
  CLI::Option* o = sub->add_option(name, *value, help)
                       ->option_text("N")
                       ->check(WholeValidator(INT32_MIN, INT32_MAX));
  // The option is kept for its count, which later tells a typed value from a default that happens
  // to be equal.
  c->ranged.push_back({name, value, lo, hi, o});
}

}  // namespace

// The callbacks keep pointers into session, so it must outlive the parsing of the command line.
void RegisterCalc(CLI::App& app, CSession& session) {
  CLI::App* calc = app.add_subcommand("calc", StringOrEmpty(IDS_CLI_CALC_HELP));
  // Exactly one calculator has to be named.
  calc->require_subcommand(1);
  SetExamples(calc, IDS_CLI_CALC_EXAMPLES);
  // Under the options, so the program's own listing keeps the one-line help.
  calc->footer(StringOrEmpty(IDS_CLI_CALC_DESCRIPTION) + "\n\n" + calc->get_footer());

  // Does what all calculators share and returns the subcommand with its SCalc, so that each block
  // below can set its defaults first and then add its own options.
  auto add = [calc, &session](const char* name, int helpId, int examplesId, bool sex,
                              int (*run)(const SCalc&)) {
    // The options get raw pointers into this object. The copy of c in the callback keeps it alive
    // as long as the subcommand, after the local one is gone.
    auto c = std::make_shared<SCalc>();
    c->command = name;
    c->session = &session;
    c->personal = &session.PersonalFoods();
    c->profile = &session.Profile();
    CLI::App* sub = calc->add_subcommand(name, StringOrEmpty(helpId));
    AddCommon(sub, c.get(), sex);
    SetExamples(sub, examplesId);
    OnRun(sub, [c, run] {
      const int status = Prepare(*c);
      // A refusal has already been reported, so the calculator does not run and the status is
      // passed on.
      return status != kExitOk ? status : run(*c);
    });
    return std::pair{sub, c};
  };
  // The age and height that "need" and "plan" have in common.
  const auto addBody = [](CLI::App* sub, SCalc* c) {
    AddRanged(sub, c, "--age", &c->age, kAgeMin, kAgeMax, IDS_CLI_CALC_AGE);
    AddQuantity(sub, c, &c->heightOption, kNeedHeightMin, kNeedHeightMax, IDS_CLI_CALC_HEIGHT);
  };
  {
    auto [sub, c] = add("need", IDS_CLI_CALC_NEED_HELP, IDS_CLI_CALC_NEED_EXAMPLES, true, Need);
    AddQuantity(sub, c.get(), &c->weightOption, kWeightMin, kWeightMax, IDS_CLI_CALC_WEIGHT);
    AddRanged(sub, c.get(), "--activity", &c->activity, kActivityMin, kActivityMax,
              IDS_CLI_CALC_ACTIVITY);
    addBody(sub, c.get());
  }
  {
    auto [sub, c] = add("bmi", IDS_CLI_CALC_BMI_HELP, IDS_CLI_CALC_BMI_EXAMPLES, true, Bmi);
    // Both must precede the AddQuantity calls, or the help would quote the defaults of the caloric
    // need.
    c->weight = kBmiWeight.def;
    c->height = kBmiHeight.def;
    AddQuantity(sub, c.get(), &c->weightOption, kBmiWeightMin, kBmiWeightMax, IDS_CLI_CALC_WEIGHT);
    AddQuantity(sub, c.get(), &c->heightOption, kBmiHeightMin, kBmiHeightMax, IDS_CLI_CALC_HEIGHT);
  }
  {
    auto [sub, c] = add("desirable", IDS_CLI_CALC_DESIRABLE_HELP, IDS_CLI_CALC_DESIRABLE_EXAMPLES,
                        true, Desirable);
    c->height = kRecommendedWeightHeight.def;
    c->ageGroup = "over-34";
    AddQuantity(sub, c.get(), &c->heightOption, kDesirableHeightMin, kDesirableHeightMax,
                IDS_CLI_CALC_HEIGHT);
    // Kept so that Prepare can tell a typed group from the default, which the person's age
    // replaces.
    c->ageGroupOption =
        sub->add_option("--age-group", c->ageGroup, StringOrEmpty(IDS_CLI_CALC_DESIRABLE_AGE_HELP))
            ->check(ChoiceValidator({"19-34", "over-34"}))
            ->option_text(Braced({"19-34", "over-34"}));
  }
  {
    auto [sub, c] = add("expenditure", IDS_CLI_CALC_EXPENDITURE_HELP,
                        IDS_CLI_CALC_EXPENDITURE_EXAMPLES, false, Expenditure);
    c->weight = kCalExpCurrentWeight.def;
    c->activity = kCalExpActivity.def;
    AddQuantity(sub, c.get(), &c->weightOption, kExpWeightMin, kExpWeightMax, IDS_CLI_CALC_WEIGHT);
    AddRanged(sub, c.get(), "--duration", &c->duration, kDurationMin, kDurationMax,
              IDS_CLI_CALC_DURATION);
    // Here the number is a row of the exercise table, starting at 0, and not an activity level.
    AddRanged(sub, c.get(), "--activity", &c->activity, 0, kLastActivity, IDS_CLI_CALC_EXERCISE);
  }
  {
    auto [sub, c] = add("plan", IDS_CLI_CALC_PLAN_HELP, IDS_CLI_CALC_PLAN_EXAMPLES, true, Plan);
    c->weight = kPlanCurrentWeight.def;
    c->activity = kPlanActivityLevel.def;
    sub->add_option("DAY", c->dayFiles, StringOrEmpty(IDS_CLI_CALC_PLAN_DAYS_HELP));
    AddQuantity(sub, c.get(), &c->weightOption, kPlanWeightMin, kPlanWeightMax,
                IDS_CLI_CALC_WEIGHT);
    AddRanged(sub, c.get(), "--activity", &c->activity, kPlanActivityMin, kPlanActivityMax,
              IDS_CLI_CALC_ACTIVITY);
    AddRanged(sub, c.get(), "--days", &c->days, kPlanDaysMin, kPlanDaysMax, IDS_CLI_CALC_DAYS);
    // The default is a phrase from the string table, because without --intake the day files are
    // used and the stored 0 means nothing.
    AddRanged(sub, c.get(), "--intake", &c->intake, 0, 65535, IDS_CLI_CALC_INTAKE,
              IDS_CLI_CALC_INTAKE_DEFAULT);
    // back() is the option just added, so this line must stay ahead of addBody, which appends
    // --age.
    c->intakeOption = c->ranged.back().option;
    // get_option throws for a name it does not know, so DAY has to be registered before this.
    c->intakeOption->excludes(sub->get_option("DAY"));
    addBody(sub, c.get());
    AddUserFoodOption(sub, &c->userFood);
  }
  {
    auto [sub, c] = add("cholesterol", IDS_CLI_CALC_CHOLESTEROL_HELP,
                        IDS_CLI_CALC_CHOLESTEROL_EXAMPLES, true, Cholesterol);
    c->ageGroup = kCholesterolAgeGroups[kCholesterolAgeGroup.def];
    // In the order of ELipid: the position picks the field that Cholesterol reads as well as the
    // help string.
    const char* const options[kLipidCount] = {"--tc", "--ldl", "--hdl", "--tri"};
    for (int l = 0; l < kLipidCount; ++l)
      AddRanged(sub, c.get(), options[l], &c->lipid[l], kLipidMin, kLipidMax,
                IDS_CLI_CALC_LIPID_BASE + l, IDS_CLI_CALC_LIPID_DEFAULT);
    c->ageGroupOption =
        sub->add_option("--age-group", c->ageGroup, StringOrEmpty(IDS_CLI_CALC_CHOL_AGE_HELP))
            ->check(ChoiceValidator({"20-29", "30-39", "40-49", "50-59", "60+"}))
            ->option_text(Braced({"20-29", "30-39", "40-49", "50-59", "60+"}));
    // A typed LDL and an estimated one contradict each other, so the parser refuses the pair.
    // --ldl must already exist for the lookup.
    sub->add_flag("--estimate-ldl", c->estimateLdl, StringOrEmpty(IDS_CLI_CALC_ESTIMATE_HELP))
        ->excludes(sub->get_option("--ldl"));
  }
}
