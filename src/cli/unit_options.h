#pragma once
// Options of lengths, weights and energies with a unit ("--height 165cm", "--weight 11st5lb"),
// read by the same reader as the dialogs' fields; a bare number keeps the unit the option
// always had (inches, pounds, kcal), so older scripts read as before.
#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "base/units.h"

struct SUnitOption {
  const char* name;  // "--height"
  EQuantity kind;
  EUnit bareUnit;
  std::string text = {};  // as given
  CLI::Option* option = nullptr;

  bool Given() const { return option != nullptr && option->count() > 0; }
};

// Adds the option to sub; helpId explains it, examples follow from the kind.
void AddUnitOption(CLI::App* sub, SUnitOption* o, int helpId);

// The option's value in centimetres, kilograms or kilocalories, within lo..hi. A text that
// does not read is a usage error, a value out of range a data error, each with its message
// on stderr; *status then holds the exit status and the result is nullopt.
std::optional<SQuantity> ReadUnitOption(const SUnitOption& o, double lo, double hi, int decimals,
                                        int* status);

// "--units metric|us" and "--energy kcal|kj" of the output; given when the option counts.
CLI::Option* AddUnitSystemOption(CLI::App* sub, EUnitSystem* units);
CLI::Option* AddEnergyUnitOption(CLI::App* sub, EEnergyUnit* energy);

// A figure of JSON output: {"value": 72.5, "unit": "kg"}, the value rounded to decimals.
std::string JsonQuantity(double value, EUnit unit, int decimals);
// The JSON name of a unit: "cm", "in", "kg", "lb", "kcal", "kJ", ...
const char* UnitKey(EUnit unit);
