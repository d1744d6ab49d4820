/*
 * Turns the --nutrients text into ids and renders nutrient totals as JSON, plain text or CSV.
 * NutrientColumnsOf parses the option and builds a CNutrientColumns, whose Of overloads add up
 * totals from entry to meal to day. Its output methods hand the stored ids, with the totals where
 * needed, to the free functions here. The header and the rows walk the same id list, so their
 * columns line up. An inactive object yields empty totals and empty strings, so a caller can
 * append its output without testing for the option.
 */
#include "cli/nutrient_output.h"

#include "base/string_table.h"
#include "cli/cli_args.h"
#include "food/food_profiles.h"
#include "quality/nutrient_text.h"
#include "res/string_ids.h"

namespace {

// Indexed by the numeric value of a nutrient's unit, so the order here must follow that enum.
// Scripts read these words, so they do not come from the string table.
constexpr const char* kUnitKeys[kNutrientUnitCount] = {"kcal",   "g",     "mg",     "mcg",
                                                       "cup_eq", "oz_eq", "tsp_eq", "drinks"};

}  // namespace

void AddNutrientsOption(CLI::App* sub, std::string* names) {
  sub->add_option("--nutrients", *names, StringOrEmpty(IDS_CLI_EVERY_NUTRIENT_HELP));
}

std::optional<std::vector<CNutrientId>> ParseNutrientNames(const std::string& text,
                                                           std::string* message) {
  std::vector<CNutrientId> ids;
  if (text == "all") {
    const auto all = AllNutrientIds();
    return std::vector<CNutrientId>(all.begin(), all.end());
  }
  size_t pos = 0;
  // The bound includes text.size() because a trailing comma leaves pos there: "a," looks up "a",
  // then finds a blank name at pos 2 and stops. Blank names are skipped, and a name given twice is
  // kept twice.
  while (pos <= text.size() && !text.empty()) {
    const size_t comma = text.find(',', pos);
    std::string name =
        text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!name.empty()) {
      const auto id = CNutrientId::Find(name);
      if (!id) {
        *message = FormatString(IDS_CLI_UNKNOWN_NUTRIENT, {name});
        return std::nullopt;
      }
      ids.push_back(*id);
    }
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  return ids;
}

const char* NutrientUnitKey(CNutrientId id) {
  return kUnitKeys[static_cast<size_t>(id.Info().unit)];
}

// An amount is null when the total holds foods but none of them had a value for this nutrient. A
// total of no foods at all writes its amount instead, since nothing is unknown there.
std::string NutrientsJson(const CNutrientTotals& t, const std::vector<CNutrientId>& ids) {
  std::string out = "{";
  for (size_t i = 0; i < ids.size(); ++i) {
    const CNutrientId id = ids[i];
    out += (i > 0 ? ", " : "") + JsonEscape(std::string(id.Key())) + ": {\"amount\": " +
           (t.KnownFoods(id) > 0 || t.Foods() == 0 ? JsonDouble(t.Amount(id)) : "null") +
           ", \"unit\": \"" + NutrientUnitKey(id) +
           "\", \"known_foods\": " + std::to_string(t.KnownFoods(id)) +
           ", \"unknown_foods\": " + std::to_string(t.UnknownFoods(id)) + "}";
  }
  return out + "}";
}

std::string NutrientsText(const CNutrientTotals& t, const std::vector<CNutrientId>& ids) {
  std::string out;
  for (size_t i = 0; i < ids.size(); ++i) {
    const CNutrientId id = ids[i];
    out += (i > 0 ? ", " : "") + NutrientName(id) + " ";
    // The negation of the test in NutrientsJson, so both formats agree on what counts as unknown.
    if (t.KnownFoods(id) == 0 && t.Foods() > 0) {
      out += StringOrEmpty(IDS_CLI_NUTRIENT_UNKNOWN_VALUE);
      continue;
    }
    out += NutrientAmountText(t.Amount(id)) + " " + NutrientUnitText(id);
    const std::string known = KnownForText(t.UnknownFoods(id), t.Foods());
    if (!known.empty()) out += " (" + known + ")";
  }
  return out;
}

std::string NutrientsCsvHeader(const std::vector<CNutrientId>& ids) {
  std::string out;
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::string key(ids[i].Key());
    // Two columns per id, the unit being part of the first name. NutrientsCsv must write its
    // fields in the same pairs.
    out += (i > 0 ? "," : "") + key + "_" + NutrientUnitKey(ids[i]) + "," + key + "_unknown_foods";
  }
  return out;
}

std::string NutrientsCsv(const CNutrientTotals& t, const std::vector<CNutrientId>& ids) {
  std::string out;
  for (size_t i = 0; i < ids.size(); ++i) {
    const CNutrientId id = ids[i];
    // An unknown amount leaves its field empty but keeps the comma: with 3 foods lacking a value
    // the pair reads ",3".
    const bool known = t.KnownFoods(id) > 0 || t.Foods() == 0;
    out += (i > 0 ? "," : "") + (known ? JsonDouble(t.Amount(id)) : std::string()) + "," +
           std::to_string(t.UnknownFoods(id));
  }
  return out;
}

CNutrientTotals CNutrientColumns::Of(const CFood& e) const {
  CNutrientTotals t;
  if (m_profiles) {
    // Profiles hold amounts per 100 grams, so an entry that EntryGrams puts at 250 grams is scaled
    // by 2.5.
    t.AddScaled(m_profiles->Per100Grams(e.Food()),
                m_profiles->EntryGrams(e.Food(), e.Grams()) / 100.0);
  }
  return t;
}

CNutrientTotals CNutrientColumns::Of(const CMeal& meal) const {
  CNutrientTotals t;
  for (const CFood& e : meal.Entries()) t.Add(Of(e));
  return t;
}

CNutrientTotals CNutrientColumns::Of(const CDay& day) const {
  CNutrientTotals t;
  for (int m = 0; m < kMealCount; ++m) t.Add(Of(day.Meal(m)));
  return t;
}

// The leading comma means this can only follow another member of an object that is already open.
std::string CNutrientColumns::JsonMember(const CNutrientTotals& t) const {
  return Active() ? ", \"nutrients\": " + NutrientsJson(t, m_ids) : std::string();
}

std::string CNutrientColumns::TextLine(const CNutrientTotals& t, const std::string& indent) const {
  return Active() ? "\n" + indent + NutrientsText(t, m_ids) : std::string();
}

std::string CNutrientColumns::CsvHeader() const {
  return Active() ? "," + NutrientsCsvHeader(m_ids) : std::string();
}

std::string CNutrientColumns::CsvFields(const CNutrientTotals& t) const {
  return Active() ? "," + NutrientsCsv(t, m_ids) : std::string();
}

std::optional<CNutrientColumns> NutrientColumnsOf(
    const std::string& option, const std::function<const CFoodProfiles&()>& profiles) {
  if (option.empty()) return CNutrientColumns();
  std::string message;
  auto ids = ParseNutrientNames(option, &message);
  if (!ids) {
    UsageError("--nutrients", message);
    return std::nullopt;
  }
  // The names are parsed first, so a bad name never calls profiles(). The address of its result is
  // kept, so the profiles must outlive the returned columns.
  return CNutrientColumns(&profiles(), std::move(*ids));
}
