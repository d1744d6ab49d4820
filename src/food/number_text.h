#pragma once
#include <cstdint>
#include <string>

// Decimal text of n, "NA " for a negative number.
std::string WholeToText(int32_t n);
std::string UnsignedToText(uint16_t n);
// One decimal as serving counts are shown: 3.46 -> "3.5", 0.34 -> "0.3", 12.7 -> "12".
std::string OneDecimalToText(double v);
// Up to four significant digits. cutDecimals >= 0 cuts after that many decimals;
// cutAtPosition >= 0 cuts at the point when it stands at or beyond that position.
std::string FourDigitsToText(float v, int cutDecimals = -1, int cutAtPosition = -1);
// 70 -> 5'10"
std::string InchesToText(int inches);
float PoundsToKilograms(float pounds);
float InchesToMetres(float inches);
