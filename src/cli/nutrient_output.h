#pragma once
#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "day/day.h"
#include "food/nutrient_amounts.h"

class CFoodProfiles;

// Every nutrient in orvanel-cli's outputs: --nutrients all|NAME,..., and the blocks of
// amounts each value with its unit and, for a total, how many foods had a value.

// Adds "--nutrients all|NAME,..." to a subcommand.
void AddNutrientsOption(CLI::App* sub, std::string* names);
// The ids the option names, in its order ("all": every id in id order; "" none); nothing,
// with the usage message, when a name is no nutrient.
std::optional<std::vector<CNutrientId>> ParseNutrientNames(const std::string& text,
                                                           std::string* message);

class CNutrientColumns;
// The columns the option asks for (inactive when it is empty); nothing, with the usage message
// printed, when it names no nutrient. profiles is asked for only when it is needed.
std::optional<CNutrientColumns> NutrientColumnsOf(
    const std::string& option, const std::function<const CFoodProfiles&()>& profiles);

// The unit as scripts read it: "mg", "mcg", "cup_eq", ...
const char* NutrientUnitKey(CNutrientId id);

// {"vitamin_c": {"amount": 62.1, "unit": "mg", "known_foods": 12, "unknown_foods": 2}, ...}:
// the amount of the foods that had a value, null when none had.
std::string NutrientsJson(const CNutrientTotals& totals, const std::vector<CNutrientId>& ids);
// "Vitamin C 62 mg (2 of 14 foods without a value), Iron unknown, ..."
std::string NutrientsText(const CNutrientTotals& totals, const std::vector<CNutrientId>& ids);
// "vitamin_c_mg,vitamin_c_unknown_foods,...", and the fields under it (empty for no value).
std::string NutrientsCsvHeader(const std::vector<CNutrientId>& ids);
std::string NutrientsCsv(const CNutrientTotals& totals, const std::vector<CNutrientId>& ids);

// What a day command adds to its output for --nutrients: nothing without the option, else the
// nutrients asked for of each entry, meal and day, in the command's format.
class CNutrientColumns {
 public:
  CNutrientColumns() = default;
  CNutrientColumns(const CFoodProfiles* profiles, std::vector<CNutrientId> ids)
      : m_profiles(profiles), m_ids(std::move(ids)) {}

  bool Active() const { return m_profiles != nullptr; }
  CNutrientTotals Of(const CFood& entry) const;
  CNutrientTotals Of(const CMeal& meal) const;
  CNutrientTotals Of(const CDay& day) const;

  // ", \"nutrients\": {...}"; empty when not active.
  std::string JsonMember(const CNutrientTotals& t) const;
  // A line of their own after a text line: "\n" + indent + the amounts.
  std::string TextLine(const CNutrientTotals& t, const std::string& indent) const;
  // More columns at the end of a CSV header and of each row.
  std::string CsvHeader() const;
  std::string CsvFields(const CNutrientTotals& t) const;

 private:
  const CFoodProfiles* m_profiles = nullptr;
  std::vector<CNutrientId> m_ids;
};
