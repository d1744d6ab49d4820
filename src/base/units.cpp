/*
 * Reads typed lengths, weights and energies into centimetres, kilograms or kilocalories, and
 * writes such values back as text. ParseQuantity cuts the input into at most two number-and-unit
 * parts with CReader, then scales a single part by UnitSize or joins two that form a pair in
 * kPairs. The writers go the other way: they divide by UnitSize, round, and pass the number to
 * NumberText. Message and symbol strings are found by adding an enum's value to a base id, so the
 * string table must keep the order of the enums.
 */
#include "base/units.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "base/string_table.h"
#include "res/string_ids.h"

namespace {

// The words a unit is written as, lower case.
struct SUnitWord {
  std::string_view word;
  EUnit unit;
};
// Matched against the whole word read, so the order of entries doesn't matter and "kgs" is refused
// instead of being read as "kg" with a letter left over.
constexpr SUnitWord kUnitWords[] = {
    {"cm", EUnit::kCentimetre},    {"m", EUnit::kMetre},      {"in", EUnit::kInch},
    {"inch", EUnit::kInch},        {"inches", EUnit::kInch},  {"\"", EUnit::kInch},
    {"''", EUnit::kInch},          {"ft", EUnit::kFoot},      {"foot", EUnit::kFoot},
    {"feet", EUnit::kFoot},        {"'", EUnit::kFoot},       {"kg", EUnit::kKilogram},
    {"lb", EUnit::kPound},         {"lbs", EUnit::kPound},    {"pound", EUnit::kPound},
    {"pounds", EUnit::kPound},     {"st", EUnit::kStone},     {"stone", EUnit::kStone},
    {"kcal", EUnit::kKilocalorie}, {"kj", EUnit::kKilojoule},
};

// The pairs written as one value, with how far the second part may run.
struct SPair {
  EUnit major, minor;
  double minorLimit;  // the minor part stays below it
};
// A major unit stands here once at most, since PairOf returns the first match. Each limit is the
// number of minor units in one major unit.
constexpr SPair kPairs[] = {
    {EUnit::kFoot, EUnit::kInch, 12},
    {EUnit::kStone, EUnit::kPound, kPoundsPerStone},
    {EUnit::kMetre, EUnit::kCentimetre, 100},
};

// No height, weight or energy a person gives has more whole digits than this.
constexpr int kMaxWholeDigits = 6;

bool IsSpace(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

struct SPiece {
  double number = 0;
  // Number only ever clears this, so a part must start out fresh.
  bool whole = true;  // written without a decimal mark
  std::optional<EUnit> unit;
};

// A cursor over the text, moving only forward. It keeps a view, so the characters must outlive the
// reader.
class CReader {
 public:
  explicit CReader(std::string_view text) : m_text(text) {}

  void SkipSpaces() {
    while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) ++m_pos;
  }
  bool AtEnd() const { return m_pos >= m_text.size(); }
  // The '\0' at the end is no digit, letter or mark, so the loops that test Peek stop there
  // without a bounds check of their own.
  char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }

  // Digits are collected by hand, so no exponent gets in: "1e9kg" gives 1, and Unit then refuses
  // the word "e". A decimal comma becomes the point that from_chars expects.
  EUnitError Number(SPiece* part) {
    if (Peek() == '-') return EUnitError::kNegative;
    const size_t start = m_pos;
    int wholeDigits = 0;
    while (IsDigit(Peek())) {
      ++m_pos;
      ++wholeDigits;
    }
    std::string digits(m_text.substr(start, m_pos - start));
    if (Peek() == '.' || Peek() == ',') {
      ++m_pos;
      part->whole = false;
      digits += '.';
      const size_t fraction = m_pos;
      while (IsDigit(Peek())) ++m_pos;
      // A mark needs a digit on at least one side: "5." and ".5" are read, "." alone is not.
      if (m_pos == fraction && wholeDigits == 0) return EUnitError::kNotANumber;
      digits += m_text.substr(fraction, m_pos - fraction);
    } else if (wholeDigits == 0) {
      return EUnitError::kNotANumber;
    }
    // Leading zeros count too, so "0000072" is refused with its seven digits.
    if (wholeDigits > kMaxWholeDigits) return EUnitError::kTooLarge;
    if (digits.back() == '.') digits.pop_back();
    if (digits.front() == '.') digits.insert(digits.begin(), '0');
    std::from_chars(digits.data(), digits.data() + digits.size(), part->number);
    return EUnitError::kOk;
  }

  // The unit after a number, if one is written: letters or a quote mark or two.
  EUnitError Unit(SPiece* part) {
    SkipSpaces();
    std::string word;
    if (Peek() == '\'' || Peek() == '"') {
      word += m_text[m_pos++];
      // Two apostrophes mean inches, one means feet; the second must be taken here or 5'' would
      // read as feet with a stray mark.
      if (word == "'" && Peek() == '\'') word += m_text[m_pos++];
    } else {
      while (IsLetter(Peek())) word += Lower(m_text[m_pos++]);
    }
    // No unit is fine before a digit, which lets "5 5" through to ParseQuantity; it is refused
    // there because a pair needs the unit of its first part.
    if (word.empty()) {
      // Anything but the next number or the end is no unit at all.
      return AtEnd() || IsDigit(Peek()) ? EUnitError::kOk : EUnitError::kUnknownUnit;
    }
    for (const SUnitWord& w : kUnitWords) {
      if (w.word == word) {
        part->unit = w.unit;
        return EUnitError::kOk;
      }
    }
    return EUnitError::kUnknownUnit;
  }

 private:
  std::string_view m_text;
  size_t m_pos = 0;
};

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

const SPair* PairOf(EUnit major) {
  for (const SPair& p : kPairs) {
    if (p.major == major) return &p;
  }
  return nullptr;
}

// 10 to the decimals.
double Scale(int decimals) { return std::pow(10.0, decimals); }

// v with at most decimals places, trailing zeros dropped; v is already rounded to them.
std::string NumberText(double v, int decimals) {
  if (v == 0) v = 0;  // no "-0"
  char buffer[64];
  // to_chars takes no notice of the locale, so the decimal mark is a point everywhere.
  const auto r =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  std::string s(buffer, r.ptr);
  // Zeros may go only after a point; without this test "160" would become "16".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

}  // namespace

EQuantity QuantityOf(EUnit u) {
  switch (u) {
    case EUnit::kCentimetre:
    case EUnit::kMetre:
    case EUnit::kInch:
    case EUnit::kFoot:
      return EQuantity::kLength;
    case EUnit::kKilogram:
    case EUnit::kPound:
    case EUnit::kStone:
      return EQuantity::kWeight;
    case EUnit::kKilocalorie:
    case EUnit::kKilojoule:
      return EQuantity::kEnergy;
  }
  return EQuantity::kLength;
}

// The factor to the base unit of its quantity: a foot is 30.48 cm, a stone 6.35029318 kg. Multiply
// by it to read, divide to write.
double UnitSize(EUnit u) {
  switch (u) {
    case EUnit::kCentimetre:
      return 1;
    case EUnit::kMetre:
      return 100;
    case EUnit::kInch:
      return kCentimetresPerInch;
    case EUnit::kFoot:
      return 12 * kCentimetresPerInch;
    case EUnit::kKilogram:
      return 1;
    case EUnit::kPound:
      return kKilogramsPerPound;
    case EUnit::kStone:
      return kPoundsPerStone * kKilogramsPerPound;
    case EUnit::kKilocalorie:
      return 1;
    case EUnit::kKilojoule:
      return 1 / kKilojoulesPerKcal;
  }
  return 1;
}

EUnit LengthUnit(EUnitSystem s) {
  return s == EUnitSystem::kUs ? EUnit::kInch : EUnit::kCentimetre;
}
EUnit WeightUnit(EUnitSystem s) { return s == EUnitSystem::kUs ? EUnit::kPound : EUnit::kKilogram; }
EUnit EnergyUnit(EEnergyUnit e) {
  return e == EEnergyUnit::kKj ? EUnit::kKilojoule : EUnit::kKilocalorie;
}

EUnitError ParseQuantity(std::string_view text, EQuantity kind, EUnit bareUnit, SQuantity* out) {
  text = Trimmed(text);
  if (text.empty()) return EUnitError::kEmpty;
  CReader reader(text);
  SPiece parts[2];
  int count = 0;
  while (!reader.AtEnd()) {
    // Reached only when text is left after two parts, so a third is never stored past the array.
    if (count == 2) return EUnitError::kUnknownUnit;
    SPiece& part = parts[count];
    // After a part only the next part may follow, and it begins with its number.
    if (count > 0 && !IsDigit(reader.Peek()) && reader.Peek() != '.' && reader.Peek() != ',' &&
        reader.Peek() != '-')
      return EUnitError::kUnknownUnit;
    if (const EUnitError e = reader.Number(&part); e != EUnitError::kOk) return e;
    if (const EUnitError e = reader.Unit(&part); e != EUnitError::kOk) return e;
    // Checked for each part before any pairing, so "72kg 5" for a height reports the wrong
    // quantity and not a bad pair.
    if (part.unit && QuantityOf(*part.unit) != kind) return EUnitError::kWrongQuantity;
    ++count;
    reader.SkipSpaces();
  }

  // Filled apart from *out, which is written only once nothing can fail any more.
  SQuantity q;
  if (count == 1) {
    q.bare = !parts[0].unit;
    q.unit = parts[0].unit.value_or(bareUnit);
    q.value = parts[0].number * UnitSize(q.unit);
  } else {
    // Only a pair reads as one value: a whole major part, then its minor part (which may
    // go without its unit) below the next major unit.
    const SPair* pair = parts[0].unit ? PairOf(*parts[0].unit) : nullptr;
    // "5ft 5" takes inches from the pair, while "5ft5cm" and "5.5ft 3in" are refused. "5.0ft 3in"
    // is too, as the mark alone makes the part not whole.
    if (pair == nullptr || !parts[0].whole || parts[1].unit.value_or(pair->minor) != pair->minor)
      return EUnitError::kUnknownUnit;
    // The minor part may have decimals: "5ft 11.5in" passes, "5ft12in" does not. "5ft5in" gives 5
    // * 30.48 + 5 * 2.54 = 165.1 cm, with inches as its unit.
    if (parts[1].number >= pair->minorLimit) return EUnitError::kPartTooLarge;
    q.unit = pair->minor;
    q.value = parts[0].number * UnitSize(pair->major) + parts[1].number * UnitSize(pair->minor);
  }
  *out = q;
  return EUnitError::kOk;
}

std::string UnitNumberText(double value, EUnit u, int decimals) {
  // Rounded before printing so that halves go away from zero: 2.5 at no decimals gives "3", where
  // to_chars alone would give "2".
  return NumberText(std::round(value / UnitSize(u) * Scale(decimals)) / Scale(decimals), decimals);
}

std::string QuantityText(double value, EUnit u, int decimals) {
  return UnitNumberText(value, u, decimals) + " " +
         StringOrEmpty(IDS_UNIT_SYMBOL_BASE + static_cast<int>(u));
}

std::string LengthText(double cm, EUnitSystem s) {
  if (s == EUnitSystem::kMetric) return QuantityText(cm, EUnit::kCentimetre, 0);
  // The total is rounded before it is split, so the inches never show as 12: 182 cm is 71.65 in,
  // rounded to 72, hence 6 ft 0 in.
  const long inches = std::lround(cm / kCentimetresPerInch);
  return FormatString(IDS_FEET_INCHES, {std::to_string(inches / 12), std::to_string(inches % 12)});
}

std::string WeightText(double kg, EUnitSystem s) {
  return s == EUnitSystem::kMetric ? QuantityText(kg, EUnit::kKilogram, 1)
                                   : QuantityText(kg, EUnit::kPound, 0);
}

std::string EnergyText(double kcal, EEnergyUnit e) { return QuantityText(kcal, EnergyUnit(e), 0); }

bool InUnitRange(double value, double lo, double hi) {
  // Relative to the larger limit and used at both ends; for limits of 121.92 and 215.9 cm it is
  // about 2e-7 cm.
  const double slack = 1e-9 * std::max(std::fabs(lo), std::fabs(hi));
  return value >= lo - slack && value <= hi + slack;
}

std::string UnitErrorText(EUnitError e, std::string_view text, EQuantity kind) {
  if (e == EUnitError::kOk) return {};
  // kOk has no message, so kEmpty takes the first string of the block.
  return FormatString(
      IDS_UNIT_ERROR_BASE + static_cast<int>(e) - static_cast<int>(EUnitError::kEmpty),
      {text, StringOrEmpty(IDS_UNIT_EXAMPLES_BASE + static_cast<int>(kind))});
}

std::string UnitRangeText(const SQuantity& q, double lo, double hi, int decimals) {
  // The limits inward to the places shown, so that both shown numbers are in range.
  const double scale = Scale(decimals), size = UnitSize(q.unit);
  // Limits of 120 and 216 cm are 47.24 and 85.04 in, shown as 48 and 85. The 1e-6 keeps a limit
  // that is whole but for its last bits from moving a full step, such as 48 in turning into 49.
  const std::string low = NumberText(std::ceil(lo / size * scale - 1e-6) / scale, decimals);
  const std::string high =
      QuantityText(std::floor(hi / size * scale + 1e-6) / scale * size, q.unit, decimals);
  std::string text =
      FormatString(IDS_UNIT_OUT_OF_RANGE, {QuantityText(q.value, q.unit, decimals), low, high});
  if (q.bare) {
    text += " " + FormatString(IDS_UNIT_BARE_NUMBER,
                               {UnitNumberText(q.value, q.unit, decimals),
                                StringOrEmpty(IDS_UNIT_NAME_BASE + static_cast<int>(q.unit))});
  }
  return text;
}
