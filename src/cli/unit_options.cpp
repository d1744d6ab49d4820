/*
 * Adds options that take a quantity with a unit, reads their values after parsing, and writes
 * quantities as JSON. AddUnitOption has to run before parsing and ReadUnitOption after it, with
 * the same SUnitOption carrying the text between them.
 */
#include "cli/unit_options.h"

#include <map>

#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "res/string_ids.h"

namespace {

// Indexed by EUnit, so the order must match that enum.
constexpr const char* kUnitKeys[kUnitCount] = {"cm", "m",  "in",   "ft", "kg",
                                               "lb", "st", "kcal", "kJ"};

std::string OptionMessage(const SUnitOption& o, const std::string& text) {
  return FormatString(IDS_CLI_OPTION_MESSAGE, {o.name, text});
}

}  // namespace

const char* UnitKey(EUnit unit) { return kUnitKeys[static_cast<int>(unit)]; }

// The parser writes into o->text, so *o must stay alive and in place until parsing is over. The
// example and unit name strings are found by adding the enum value to a base id, so those ids must
// run in enum order.
void AddUnitOption(CLI::App* sub, SUnitOption* o, int helpId) {
  const std::string help = FormatString(
      IDS_CLI_UNIT_OPTION_HELP,
      {StringOrEmpty(helpId), StringOrEmpty(IDS_UNIT_EXAMPLES_BASE + static_cast<int>(o->kind)),
       StringOrEmpty(IDS_UNIT_NAME_BASE + static_cast<int>(o->bareUnit))});
  o->option = sub->add_option(o->name, o->text, help)->option_text("VALUE");
}

// *status is written only on failure, so test the result before using it.
std::optional<SQuantity> ReadUnitOption(const SUnitOption& o, double lo, double hi, int decimals,
                                        int* status) {
  SQuantity q;
  const EUnitError e = ParseQuantity(o.text, o.kind, o.bareUnit, &q);
  if (e != EUnitError::kOk) {
    *status = UsageError(OptionMessage(o, UnitErrorText(e, o.text, o.kind)));
    return std::nullopt;
  }
  if (!InUnitRange(q.value, lo, hi)) {
    // Out of its range is the command line's mistake, as for every option.
    *status = UsageError(OptionMessage(o, UnitRangeText(q, lo, hi, decimals)));
    return std::nullopt;
  }
  return q;
}

CLI::Option* AddUnitSystemOption(CLI::App* sub, EUnitSystem* units) {
  return AddEnumOption(sub, "--units", units,
                       {{"metric", EUnitSystem::kMetric}, {"us", EUnitSystem::kUs}},
                       StringOrEmpty(IDS_CLI_UNITS_HELP));
}

CLI::Option* AddEnergyUnitOption(CLI::App* sub, EEnergyUnit* energy) {
  return AddEnumOption(sub, "--energy", energy,
                       {{"kcal", EEnergyUnit::kKcal}, {"kj", EEnergyUnit::kKj}},
                       StringOrEmpty(IDS_CLI_ENERGY_HELP));
}

std::string JsonQuantity(double value, EUnit unit, int decimals) {
  // The number goes in without quotes, so UnitNumberText must give text that is a valid JSON
  // number.
  return "{\"value\": " + UnitNumberText(value, unit, decimals) + ", \"unit\": \"" + UnitKey(unit) +
         "\"}";
}
