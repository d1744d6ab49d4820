/*
 * Formats amounts as display text and converts pounds and inches to metric units. The decimal
 * formatters print far more digits than they need and round the digit string themselves, so ties
 * go away from zero.
 */
#include "food/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/string_table.h"
#include "res/string_ids.h"

namespace {

// Digits of |v| rounded to `decimals` places, half away from zero on the exact binary
// value (printf's own rounding breaks exact ties to even). No leading zeros; empty when
// the rounded value is 0.
std::string RoundedDigits(double v, int decimals) {
  // Room for the largest double: 309 whole digits, the point and the decimals asked for plus 30.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals + 30, std::fabs(v));
  std::string digits;
  const char* p = buf;
  for (; *p != '\0' && *p != '.'; ++p) digits += *p;
  if (*p == '.') ++p;
  for (int i = 0; i < decimals; ++i) digits += *p++;
  // p now stands on the first dropped digit. For 0.25 at one decimal, digits is "02" and the 5
  // raises it to "03", returned as "3".
  if (*p >= '5') {
    // Carries through trailing nines; if all digits were nines, a 1 goes in front.
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i < 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[static_cast<size_t>(i)];
  }
  const size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? std::string() : digits.substr(first);
}

}  // namespace

std::string WholeToText(int32_t n) {
  // A negative number stands for a missing value.
  return n < 0 ? StringOrEmpty(IDS_NOT_AVAILABLE) : std::to_string(n);
}

std::string UnsignedToText(uint16_t n) { return std::to_string(n); }

std::string OneDecimalToText(double v) {
  if (std::isnan(v)) v = 0;
  const double limit = 2147483647.0;
  // Keeps the cast to int32_t below in range, infinities included.
  if (v > limit) v = limit;
  if (v < -limit) v = -limit;
  const std::string digits = RoundedDigits(v, 1);
  // Position of the decimal point in the digit string.
  const int point = static_cast<int>(digits.size()) - 1;
  // No digits are left when the value rounds to zero, as 0.04 does.
  if (point < 0) return ".0";
  if (point == 0) return std::string("0.") + digits[0];
  if (point == 1) return digits.substr(0, 1) + "." + digits.substr(1, 1);
  return WholeToText(static_cast<int32_t>(v));
}

std::string FourDigitsToText(float v, int cutDecimals, int cutAtPosition) {
  // Written as a negation so that NaN becomes 0 along with negative and tiny values.
  if (!(v >= 0.05f))
    v = 0.0f;
  else if (v < 0.1f)
    v = 0.1f;
  else if (v > FLT_MAX)
    v = FLT_MAX;

  std::string text;
  if (v == 0.0f) {
    text.push_back('0');
  } else {
    // The exact decimal expansion, rounded to four significant digits half away from zero.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.60e", static_cast<double>(v));
    // buf reads "d.ddddd...": the first digit and the three after the point are kept, and buf[5]
    // decides the rounding.
    std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 3);
    const char* e = std::strchr(buf, 'e');
    int exp = std::atoi(e + 1);
    if (buf[5] >= '5') {
      int i = 3;
      while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
        digits[static_cast<size_t>(i--)] = '0';
      if (i < 0) {
        // 9999.5 has the digits "9999" and rounds up to "1000" with exp 4, which gives "10000".
        digits = "1000";
        ++exp;
      } else {
        ++digits[static_cast<size_t>(i)];
      }
    }
    if (exp >= 3) {
      // Digits past the fourth become zeros: 123456 gives "123500".
      text = digits + std::string(static_cast<size_t>(exp - 3), '0');
    } else {
      if (exp >= 0) {
        text = digits.substr(0, static_cast<size_t>(exp + 1)) + "." +
               digits.substr(static_cast<size_t>(exp + 1));
      } else {
        text = "0.";
        text.append(static_cast<size_t>(-exp - 1), '0');
        text += digits;
      }
      while (text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
    }
  }

  const size_t point = text.find('.');
  if (point != std::string::npos) {
    if (cutDecimals >= 0 && text.size() > point + 1 + static_cast<size_t>(cutDecimals)) {
      // Cuts without rounding: "12.36" with cutDecimals 1 becomes "12.3". A negative argument
      // turns either cut off.
      text.resize(point + 1 + static_cast<size_t>(cutDecimals));
      if (text.back() == '.') text.pop_back();
    }
    // Drops the fraction once the whole part has cutAtPosition digits: with 3, "123.4" becomes
    // "123" and "12.34" stays.
    if (cutAtPosition >= 0 && point >= static_cast<size_t>(cutAtPosition)) text.resize(point);
  }
  return text;
}

std::string InchesToText(int inches) {
  // 70 inches give 5'10".
  return std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\"";
}

float PoundsToKilograms(float pounds) { return pounds * 453.592f * 0.001f; }

float InchesToMetres(float inches) { return inches * 2.54f * 0.01f; }
