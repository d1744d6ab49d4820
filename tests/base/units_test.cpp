/*
 * Checks reading typed quantities and writing them back, with tables of cases for ParseQuantity
 * and single examples for the text functions. A parsed SQuantity holds its value in the base unit
 * (cm, kg or kcal), the unit it was typed in and whether that unit was left out. The range check
 * compares base values, while the range message uses the typed unit and the bare flag to word
 * itself. The expected texts are exact, so a change of wording or rounding shows up here.
 */
#include "base/units.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every form a length, weight or energy may be written in, read into cm, kg or kcal.
TEST(Units, ReadsEveryForm) {
  // bareUnit is the unit assumed when the text names none. Nearly every row with a written unit
  // passes a different bareUnit, so a parser that ignored the suffix would give a wrong value. For
  // two-part forms the smaller unit is reported, even when it is only implied: "5ft 5" is 5 * 12 +
  // 5 = 65 in, or 65 * 2.54 = 165.1 cm, and "11 st 5" is 11 * 14 + 5 = 159 lb.
  const struct {
    const char* text;
    EQuantity kind;
    EUnit bareUnit;
    double value;
    EUnit unit;
    bool bare;
  } cases[] = {
      {"165cm", EQuantity::kLength, EUnit::kInch, 165, EUnit::kCentimetre, false},
      {"165 CM", EQuantity::kLength, EUnit::kInch, 165, EUnit::kCentimetre, false},
      {"1.65m", EQuantity::kLength, EUnit::kInch, 165, EUnit::kMetre, false},
      {"1,65 m", EQuantity::kLength, EUnit::kInch, 165, EUnit::kMetre, false},
      {"1m65", EQuantity::kLength, EUnit::kInch, 165, EUnit::kCentimetre, false},
      {"65in", EQuantity::kLength, EUnit::kCentimetre, 165.1, EUnit::kInch, false},
      {"65 inches", EQuantity::kLength, EUnit::kCentimetre, 165.1, EUnit::kInch, false},
      {"5ft5in", EQuantity::kLength, EUnit::kCentimetre, 165.1, EUnit::kInch, false},
      {" 5 ft 5 in ", EQuantity::kLength, EUnit::kCentimetre, 165.1, EUnit::kInch, false},
      {"5ft 5", EQuantity::kLength, EUnit::kCentimetre, 165.1, EUnit::kInch, false},
      {"5'5\"", EQuantity::kLength, EUnit::kCentimetre, 165.1, EUnit::kInch, false},
      {"5' 5''", EQuantity::kLength, EUnit::kCentimetre, 165.1, EUnit::kInch, false},
      {"6ft", EQuantity::kLength, EUnit::kCentimetre, 182.88, EUnit::kFoot, false},
      {"65", EQuantity::kLength, EUnit::kInch, 165.1, EUnit::kInch, true},
      {"165", EQuantity::kLength, EUnit::kCentimetre, 165, EUnit::kCentimetre, true},
      {"72kg", EQuantity::kWeight, EUnit::kPound, 72, EUnit::kKilogram, false},
      {"72.5 Kg", EQuantity::kWeight, EUnit::kPound, 72.5, EUnit::kKilogram, false},
      {".5kg", EQuantity::kWeight, EUnit::kPound, 0.5, EUnit::kKilogram, false},
      {"159lb", EQuantity::kWeight, EUnit::kKilogram, 72.12118683, EUnit::kPound, false},
      {"159 lbs", EQuantity::kWeight, EUnit::kKilogram, 72.12118683, EUnit::kPound, false},
      {"11st5lb", EQuantity::kWeight, EUnit::kKilogram, 72.12118683, EUnit::kPound, false},
      {"11 st 5", EQuantity::kWeight, EUnit::kKilogram, 72.12118683, EUnit::kPound, false},
      {"11st", EQuantity::kWeight, EUnit::kKilogram, 69.85322498, EUnit::kStone, false},
      {"159", EQuantity::kWeight, EUnit::kPound, 72.12118683, EUnit::kPound, true},
      {"2000kcal", EQuantity::kEnergy, EUnit::kKilocalorie, 2000, EUnit::kKilocalorie, false},
      {"8368 kJ", EQuantity::kEnergy, EUnit::kKilocalorie, 2000, EUnit::kKilojoule, false},
      {"2000", EQuantity::kEnergy, EUnit::kKilojoule, 478.0114723, EUnit::kKilojoule, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SQuantity q;
    // An assertion, so the first text that fails to parse ends the test and the rows after it are
    // not tried.
    ASSERT_EQ(ParseQuantity(c.text, c.kind, c.bareUnit, &q), EUnitError::kOk);
    // The tolerance covers expected values written to ten digits, such as 2000 kJ / 4.184 =
    // 478.0114723 kcal.
    EXPECT_NEAR(q.value, c.value, 1e-6);
    EXPECT_EQ(q.unit, c.unit);
    EXPECT_EQ(q.bare, c.bare);
  }
}

// What does not read is refused with its reason, and the value is left as it was.
TEST(Units, RefusesWithTheReason) {
  // The rows also fix which reason wins. "-3kg" is negative but "+3kg" is not a number; "1e9kg"
  // reads 1 and then meets an unknown unit, so exponents are not accepted. A second part must be
  // the smaller unit of the same system after a whole first part, which rules out "5in 5ft", "5ft
  // 2cm" and "5.5ft 2in". It must also stay below one larger unit: 12 in, 14 lb or 100 cm.
  const struct {
    const char* text;
    EQuantity kind;
    EUnitError error;
  } cases[] = {
      {"", EQuantity::kLength, EUnitError::kEmpty},
      {"  ", EQuantity::kWeight, EUnitError::kEmpty},
      {"cm165", EQuantity::kLength, EUnitError::kNotANumber},
      {"kg", EQuantity::kWeight, EUnitError::kNotANumber},
      {".", EQuantity::kWeight, EUnitError::kNotANumber},
      {"+3kg", EQuantity::kWeight, EUnitError::kNotANumber},
      {"-3kg", EQuantity::kWeight, EUnitError::kNegative},
      {"5ft -2in", EQuantity::kLength, EUnitError::kNegative},
      {"1e9kg", EQuantity::kWeight, EUnitError::kUnknownUnit},
      {"72 kgs", EQuantity::kWeight, EUnitError::kUnknownUnit},
      {"72kg!", EQuantity::kWeight, EUnitError::kUnknownUnit},
      {"165cm 3", EQuantity::kLength, EUnitError::kUnknownUnit},
      {"5in 5ft", EQuantity::kLength, EUnitError::kUnknownUnit},
      {"5.5ft 2in", EQuantity::kLength, EUnitError::kUnknownUnit},
      {"5ft 2cm", EQuantity::kLength, EUnitError::kUnknownUnit},
      {"5ft 5in 3", EQuantity::kLength, EUnitError::kUnknownUnit},
      {"72kg", EQuantity::kLength, EUnitError::kWrongQuantity},
      {"165cm", EQuantity::kWeight, EUnitError::kWrongQuantity},
      {"2000kcal", EQuantity::kWeight, EUnitError::kWrongQuantity},
      {"5ft13in", EQuantity::kLength, EUnitError::kPartTooLarge},
      {"5ft12", EQuantity::kLength, EUnitError::kPartTooLarge},
      {"11st14lb", EQuantity::kWeight, EUnitError::kPartTooLarge},
      {"1m100", EQuantity::kLength, EUnitError::kPartTooLarge},
      {"1234567kg", EQuantity::kWeight, EUnitError::kTooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SQuantity q;
    // No accepted text gives a negative value, so -1 still being there afterwards shows that
    // nothing was written.
    q.value = -1;
    EXPECT_EQ(ParseQuantity(c.text, c.kind, EUnit::kInch, &q), c.error);
    EXPECT_EQ(q.value, -1);
  }
}

TEST(Units, MessagesQuoteTheTextAndNameTheUnit) {
  EXPECT_EQ(UnitErrorText(EUnitError::kNotANumber, "cm165", EQuantity::kLength),
            "\"cm165\" does not begin with a number. Write it as 165cm, 1.65m, 65in or 5ft5in.");
  EXPECT_EQ(UnitErrorText(EUnitError::kPartTooLarge, "5ft13in", EQuantity::kLength),
            "\"5ft13in\": the inches after the feet run to 11 and the pounds after the stones "
            "to 13. Write it as 165cm, 1.65m, 65in or 5ft5in.");
  EXPECT_EQ(UnitErrorText(EUnitError::kNegative, "-3kg", EQuantity::kWeight),
            "\"-3kg\" is below zero. Write it as 72kg, 159lb or 11st5lb.");
  // Walks the enum by number, so it relies on kEmpty and kTooLarge being the first and last errors
  // with no gaps between them. Each message must include the energy example.
  for (int e = static_cast<int>(EUnitError::kEmpty); e <= static_cast<int>(EUnitError::kTooLarge);
       ++e) {
    EXPECT_NE(UnitErrorText(static_cast<EUnitError>(e), "x", EQuantity::kEnergy).find("2000kcal"),
              std::string::npos)
        << e;
  }

  // A bare 165 read as a height in inches is far beyond 85 in: the message says so in
  // inches, and that a number without a unit is in inches.
  SQuantity q;
  ASSERT_EQ(ParseQuantity("165", EQuantity::kLength, EUnit::kInch, &q), EUnitError::kOk);
  // Limits are passed in the base unit: 121.92 and 215.9 cm.
  const double lo = 48 * kCentimetresPerInch, hi = 85 * kCentimetresPerInch;
  EXPECT_FALSE(InUnitRange(q.value, lo, hi));
  EXPECT_EQ(UnitRangeText(q, lo, hi, 0),
            "165 in is out of range: 48 to 85 in. 165 without a unit is in inches.");
  // This value came with a unit, so the sentence about bare numbers is absent. The limits round
  // inwards, 121.92 up to 122 and 215.9 down to 215, so that the message never offers a number
  // that would itself be refused.
  ASSERT_EQ(ParseQuantity("250cm", EQuantity::kLength, EUnit::kInch, &q), EUnitError::kOk);
  EXPECT_EQ(UnitRangeText(q, lo, hi, 0), "250 cm is out of range: 122 to 215 cm.");
}

// A limit given in one unit holds for the same value typed in another.
TEST(Units, LimitsHoldAcrossUnits) {
  SQuantity q;
  const double lo = 48 * kCentimetresPerInch, hi = 85 * kCentimetresPerInch;
  // Exactly the lower limit, typed in centimetres: both ends of the range are allowed.
  ASSERT_EQ(ParseQuantity("121.92cm", EQuantity::kLength, EUnit::kInch, &q), EUnitError::kOk);
  EXPECT_TRUE(InUnitRange(q.value, lo, hi));
  // 7 * 12 + 1 = 85 in, exactly the upper limit.
  ASSERT_EQ(ParseQuantity("7ft1in", EQuantity::kLength, EUnit::kInch, &q), EUnitError::kOk);
  EXPECT_TRUE(InUnitRange(q.value, lo, hi));
  // Only 0.02 cm below the lower limit, so any slack in the comparison has to be smaller than
  // that.
  ASSERT_EQ(ParseQuantity("121.9cm", EQuantity::kLength, EUnit::kInch, &q), EUnitError::kOk);
  EXPECT_FALSE(InUnitRange(q.value, lo, hi));
}

TEST(Units, TextsInEachSystem) {
  EXPECT_EQ(LengthText(165, EUnitSystem::kMetric), "165 cm");
  // 165 cm is 64.96 in, which rounds to 65 before it is split into 5 ft and 5 in.
  EXPECT_EQ(LengthText(165, EUnitSystem::kUs), "5 ft 5 in");
  EXPECT_EQ(LengthText(68 * kCentimetresPerInch, EUnitSystem::kUs), "5 ft 8 in");
  // Weights in kilograms show at most one decimal, and none when it would be zero.
  EXPECT_EQ(WeightText(72, EUnitSystem::kMetric), "72 kg");
  EXPECT_EQ(WeightText(72.46, EUnitSystem::kMetric), "72.5 kg");
  // 72 / 0.45359237 = 158.73, shown as whole pounds.
  EXPECT_EQ(WeightText(72, EUnitSystem::kUs), "159 lb");
  // 180 lb stored as kilograms reads back as 180 lb, not 179.
  EXPECT_EQ(WeightText(180 * kKilogramsPerPound, EUnitSystem::kUs), "180 lb");
  EXPECT_EQ(EnergyText(2000, EEnergyUnit::kKcal), "2000 kcal");
  EXPECT_EQ(EnergyText(2000, EEnergyUnit::kKj), "8368 kJ");
  // Rounded to one decimal this is zero, and it must show neither a minus sign nor a trailing
  // ".0".
  EXPECT_EQ(UnitNumberText(-0.01, EUnit::kKilogram, 1), "0");
  EXPECT_EQ(UnitNumberText(0.5, EUnit::kKilogram, 2), "0.5");
  // The value passed in is in kilograms and the unit only selects the display: 0.5 kg is 1.102 lb.
  EXPECT_EQ(QuantityText(0.5, EUnit::kPound, 1), "1.1 lb");
}

}  // namespace
