/*
 * Computes the body mass index in single precision and takes the class from the figure's own text.
 * BodyMassIndexOf passes whole pounds and inches on to BodyMassIndex, so both give the same float
 * for them, and BmiClass reads back what BodyMassIndexText wrote.
 */
#include "calc/body_mass_index.h"

#include <cmath>
#include <cstdlib>

#include "base/string_table.h"
#include "base/units.h"
#include "food/number_text.h"
#include "res/string_ids.h"

float BodyMassIndex(uint16_t pounds, uint16_t inches) {
  const float kilograms = static_cast<float>(pounds * 453.592 * 0.001);
  // The centimetre factor is the single-precision 0.01, as the index has always used.
  const float metres = static_cast<float>(inches * 2.54 * static_cast<double>(0.01f));
  return kilograms / (metres * metres);
}

float BodyMassIndexOf(double kg, double cm) {
  const double pounds = kg / kKilogramsPerPound, inches = cm / kCentimetresPerInch;
  // Kilograms made from whole pounds may miss the integer by a rounding error when divided back,
  // so a millionth is allowed.
  const auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-6 && v < 65536; };
  if (whole(pounds) && whole(inches))
    return BodyMassIndex(static_cast<uint16_t>(std::lround(pounds)),
                         static_cast<uint16_t>(std::lround(inches)));
  const double metres = cm / 100;
  return static_cast<float>(kg / (metres * metres));
}

std::string BodyMassIndexText(float index) { return FourDigitsToText(index); }

float BmiAverage(int16_t sex) { return sex != 0 ? 22.7f : 22.1f; }
float BmiObese(int16_t sex) { return sex != 0 ? 26.1f : 25.2f; }

EBmiClass BmiClass(float index) {
  constexpr float kFrom[] = {18.5f, 25.0f, 30.0f, 35.0f, 40.0f};
  // The class of the value as shown: 24.996 shows as 25 and is overweight.
  const float shown = std::strtof(BodyMassIndexText(index).c_str(), nullptr);
  // Counts the bounds reached, which relies on the enum's order: 27.3 passes 18.5 and 25 and stops
  // at 2, kOverweight.
  int c = 0;
  while (c < 5 && shown >= kFrom[c]) ++c;
  return static_cast<EBmiClass>(c);
}

std::string BmiClassText(EBmiClass c) {
  return StringOrEmpty(IDS_BMI_CLASS_BASE + static_cast<int>(c));
}
