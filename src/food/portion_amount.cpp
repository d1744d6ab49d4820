#include "food/portion_amount.h"

#include <array>
#include <cmath>

#include "base/string_table.h"
#include "food/nutrients.h"

namespace {

constexpr std::array<std::string_view, 18> kNoPlural = {
    "oz",    "fl",     "tbsp",  "tsp",   "lb",      "g",     "ml",    "nfs",   "ns",
    "small", "medium", "large", "whole", "regular", "jumbo", "extra", "thick", "thin"};
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kIrregular = {
    {{"half", "halves"}, {"leaf", "leaves"}, {"loaf", "loaves"}}};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A count as the amount shows it: "2", "1.5", "0.25", "0.33".
std::string CountText(double count) {
  const long hundredths = std::lround(count * 100);
  std::string text = std::to_string(hundredths / 100);
  if (const long rest = hundredths % 100; rest != 0) {
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
  }
  return text;
}

// The count of portions the grams are, when it is a whole number or a half, quarter or
// third of one (as the quick amounts give them, within a gram); 0 when it is none of these.
double NiceCount(double portionGrams, uint32_t grams) {
  if (!(portionGrams > 0)) return 0;
  const double exact = grams / portionGrams;
  const double tolerance = std::max(1.0, grams * 0.005);
  for (const double parts : {1.0, 2.0, 4.0, 3.0}) {
    const double count = std::round(exact * parts) / parts;
    if (count > 0 && std::abs(count * portionGrams - grams) <= tolerance) return count;
  }
  return 0;
}

}  // namespace

std::string PluralOfMeasure(std::string_view word) {
  const std::string lower = Lower(word);
  if (lower.empty() || !IsLetter(lower.back())) return std::string(word);
  for (std::string_view w : kNoPlural)
    if (lower == w) return std::string(word);
  for (const auto& [one, many] : kIrregular)
    if (lower == one) return std::string(many);
  if (lower.size() > 2 && lower.ends_with('y') &&
      std::string_view("aeiou").find(lower[lower.size() - 2]) == std::string_view::npos)
    return std::string(word.substr(0, word.size() - 1)) + "ies";
  if (lower.ends_with("ss") || lower.ends_with("x") || lower.ends_with("z") ||
      lower.ends_with("ch") || lower.ends_with("sh"))
    return std::string(word) + "es";
  if (lower.ends_with("s")) return std::string(word);  // "slices" already is
  return std::string(word) + "s";
}

std::string PortionAmountText(const SFoodPortion& portion, uint32_t grams) {
  return PortionAmountText(portion.text, portion.grams, grams);
}

std::string PortionAmountText(std::string_view text, double portionGrams, uint32_t grams) {
  static const std::string kUnit = " " + StringOrEmpty(kNutrientShortUnitBase + kWeight);
  std::string inGrams = std::to_string(grams) + kUnit;
  // "1 glass": the number and the measure; a portion of another count ("4 crackers") or
  // none ("juice of 1 lemon") is shown only for exactly one of it.
  const size_t space = text.find(' ');
  const bool one = space != std::string_view::npos && text.substr(0, space) == "1";
  const double count = NiceCount(portionGrams, grams);
  if (count == 0 || (!one && count != 1)) return inGrams;
  std::string measure(one ? text.substr(space + 1) : text);
  if (one && count > 1) {
    // The last word before any "," or "(" is the measure's noun: "medium wedge/slice".
    size_t end = measure.find_first_of(",(");
    if (end == std::string::npos) end = measure.size();
    while (end > 0 && measure[end - 1] == ' ') --end;
    size_t start = end;
    while (start > 0 && measure[start - 1] != ' ' && measure[start - 1] != '/') --start;
    measure = measure.substr(0, start) + PluralOfMeasure(measure.substr(start, end - start)) +
              measure.substr(end);
  }
  return (one ? CountText(count) + " " : std::string()) + measure + " (" + inGrams + ")";
}
