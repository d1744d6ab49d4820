/*
 * Checks the exact text of whole numbers, one-decimal and four-digit values and heights, plus the
 * two conversions to metric units. Blanks, a missing leading zero and cut decimals are part of the
 * expected strings.
 */
#include "food/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberText, WholeAndUnsigned) {
  EXPECT_EQ(WholeToText(0), "0");
  EXPECT_EQ(WholeToText(1849), "1849");
  EXPECT_EQ(WholeToText(2147483647), "2147483647");
  // Negative input gives "NA" with a trailing blank, whatever its size.
  EXPECT_EQ(WholeToText(-1), "NA ");
  EXPECT_EQ(WholeToText(std::numeric_limits<int32_t>::min()), "NA ");
  EXPECT_EQ(UnsignedToText(65535), "65535");
  EXPECT_EQ(UnsignedToText(0), "0");
}

TEST(NumberText, OneDecimal) {
  // From 10 up the decimals are dropped without rounding, so 12.7 gives "12". 9.96 rounds to 10.0,
  // yet its whole part is still 9. As a double, 0.95 lies just below the half and gives "0.9".
  // 1e12 stops at the largest 32-bit integer.
  const struct {
    double v;
    const char* text;
  } cases[] = {
      {3.46, "3.5"},    {0.34, "0.3"}, {12.7, "12"},   {1.0, "1.0"},         {0.0, ".0"},
      {0.04, ".0"},     {0.05, "0.1"}, {0.25, "0.3"},                // halves round up
      {0.95, "0.9"},    {0.96, "1.0"}, {9.94, "9.9"},  {9.96, "9"},  // 10.0 has point at 2
      {2.0 / 3, "0.7"}, {99.99, "99"}, {246.0, "246"}, {1e12, "2147483647"}, {std::nan(""), ".0"},
  };
  for (const auto& c : cases) EXPECT_EQ(OneDecimalToText(c.v), c.text) << c.v;
}

TEST(NumberText, FourSignificantDigits) {
  // A value of -1 turns a cut off. cutDecimals limits the decimals kept; cutAt drops them when the
  // point stands at that position or later: "123.4" has it at 3 and becomes "123" for 3 and 2,
  // while "12.34" has it at 2 and stays whole for 3.
  const struct {
    float v;
    int cutDecimals, cutAt;
    const char* text;
  } cases[] = {
      {0.0f, -1, -1, "0"},
      {0.049f, -1, -1, "0"},
      {-3.0f, -1, -1, "0"},
      {0.05f, -1, -1, "0.1"},
      {0.099f, -1, -1, "0.1"},
      {0.1234f, -1, -1, "0.1234"},
      {1.5f, -1, -1, "1.5"},
      {12.0f, -1, -1, "12"},
      {23.456f, -1, -1, "23.46"},
      {1.77800f, -1, -1, "1.778"},
      {999.96f, -1, -1, "1000"},
      {1234.5f, -1, -1, "1235"},
      {12345.0f, -1, -1, "12350"},
      {2000.0f, -1, -1, "2000"},
      {0.25f, -1, -1, "0.25"},
      {23.456f, 1, -1, "23.4"},  // cut, not rounded
      {23.456f, 0, -1, "23"},
      {1.5f, 3, -1, "1.5"},
      {123.4f, -1, 3, "123"},
      {12.34f, -1, 3, "12.34"},
      {123.4f, -1, 2, "123"},
      {70.31f, 1, 4, "70.3"},
      {std::numeric_limits<float>::quiet_NaN(), -1, -1, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FourDigitsToText(c.v, c.cutDecimals, c.cutAt), c.text)
        << c.v << " cut " << c.cutDecimals << "/" << c.cutAt;
  }
  // As many digits as the largest finite float has before its point.
  EXPECT_EQ(FourDigitsToText(std::numeric_limits<float>::infinity()).size(), 39u);
}

TEST(NumberText, InchesAndConversions) {
  EXPECT_EQ(InchesToText(70), "5'10\"");
  EXPECT_EQ(InchesToText(72), "6'0\"");
  EXPECT_EQ(InchesToText(11), "0'11\"");
  // Single precision, multiplied in the stated order.
  EXPECT_EQ(PoundsToKilograms(150.0f), 150.0f * 453.592f * 0.001f);
  // A plain number beside the exact comparison catches a factor that is wrong in both expressions.
  EXPECT_NEAR(PoundsToKilograms(150.0f), 68.0388f, 1e-4f);
  EXPECT_EQ(InchesToMetres(70.0f), 70.0f * 2.54f * 0.01f);
  EXPECT_NEAR(InchesToMetres(70.0f), 1.778f, 1e-6f);
}

}  // namespace
