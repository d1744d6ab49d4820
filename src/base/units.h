#pragma once
// Lengths, weights and energies as people write them ("165cm", "5ft5in", "11st5lb",
// "8400 kJ"), read into one unit each: centimetres, kilograms, kilocalories. The dialogs
// and orvanel-cli read every such value here, so they accept and refuse the same texts.
#include <string>
#include <string_view>

enum class EQuantity { kLength, kWeight, kEnergy };

enum class EUnit {
  kCentimetre,
  kMetre,
  kInch,
  kFoot,
  kKilogram,
  kPound,
  kStone,
  kKilocalorie,
  kKilojoule,
};
inline constexpr int kUnitCount = 9;

// How a person reads lengths and weights: metric (cm, kg) or U.S. (feet and inches, pounds).
enum class EUnitSystem { kMetric, kUs };
enum class EEnergyUnit { kKcal, kKj };

inline constexpr double kCentimetresPerInch = 2.54;
inline constexpr double kKilogramsPerPound = 0.45359237;
inline constexpr double kPoundsPerStone = 14;
inline constexpr double kKilojoulesPerKcal = 4.184;

EQuantity QuantityOf(EUnit u);
// One u in centimetres, kilograms or kilocalories.
double UnitSize(EUnit u);

EUnit LengthUnit(EUnitSystem s);  // cm or in
EUnit WeightUnit(EUnitSystem s);  // kg or lb
EUnit EnergyUnit(EEnergyUnit e);  // kcal or kJ

struct SQuantity {
  double value = 0;  // centimetres, kilograms or kilocalories
  // The unit it was written in: a bare number's is the unit it was read with, feet and
  // inches are inches, stones and pounds are pounds, metres and centimetres centimetres.
  EUnit unit = EUnit::kCentimetre;
  bool bare = false;  // written without a unit
};

enum class EUnitError {
  kOk,
  kEmpty,
  kNotANumber,     // no number where one must stand: "cm165", "kg"
  kNegative,       // "-3kg"
  kUnknownUnit,    // "1e9kg", "72 kgs", "165cm 3"
  kWrongQuantity,  // a unit of another quantity: "72kg" for a height
  kPartTooLarge,   // inches of 12 or more after feet, pounds of 14 or more after stones
  kTooLarge,       // more digits than any body value has
};

// Reads text: one number and its unit, or feet and inches ("5ft5in", "5' 5\"", "5ft 5"),
// stones and pounds ("11st5lb", "11 st 5") or metres and centimetres ("1m65"). Spaces may
// stand around and between the parts, units match without regard to case, and the
// decimal mark is a point or a comma. A bare number is in bareUnit: "65" read as a height
// in inches is 65 in. On an error *out is left as it was.
EUnitError ParseQuantity(std::string_view text, EQuantity kind, EUnit bareUnit, SQuantity* out);

// A value of centimetres, kilograms or kilocalories as a number of u with at most decimals
// places, trailing zeros dropped and the point always a point: "72.5", "159", "-0" never.
std::string UnitNumberText(double value, EUnit u, int decimals);
// The same followed by the unit's symbol: "165 cm", "159 lb", "8368 kJ".
std::string QuantityText(double value, EUnit u, int decimals);
// A height as a person of the system reads it: "165 cm" or "5 ft 5 in" (whole inches).
std::string LengthText(double cm, EUnitSystem s);
// A body weight: whole kilograms to one decimal ("72.5 kg") or whole pounds ("159 lb").
std::string WeightText(double kg, EUnitSystem s);
// Whole kilocalories or kilojoules: "2000 kcal", "8368 kJ".
std::string EnergyText(double kcal, EEnergyUnit e);

// Whether value lies in lo..hi (all in centimetres, kilograms or kilocalories), allowing
// for the last bits of a limit converted from another unit (48 in is 121.92 cm).
bool InUnitRange(double value, double lo, double hi);

// The message for text that did not read: it quotes the text and shows how to write one
// of kind ("165cm, 1.65m, 65in or 5ft5in").
std::string UnitErrorText(EUnitError e, std::string_view text, EQuantity kind);
// The message for a value q outside lo..hi, all shown in the unit q was written in with
// decimals places: "165 in is out of range: 48 to 85 in.", and for a bare number a second
// sentence that it was read in inches.
std::string UnitRangeText(const SQuantity& q, double lo, double hi, int decimals);
