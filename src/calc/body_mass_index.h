#pragma once
#include <cstdint>
#include <string>

// Profile section "BMI" (its name is string 20066) with "Weight", "Height" and "Sex".
inline constexpr uint16_t kBmiWeightMin = 50;
inline constexpr uint16_t kBmiWeightMax = 400;
inline constexpr uint16_t kBmiWeightStep = 5;
inline constexpr uint16_t kBmiHeightMin = 48;
inline constexpr uint16_t kBmiHeightMax = 85;
// 1 male, 0 female; any other non-zero value counts as male.

// The index in single precision, as the dialog shows it.
float BodyMassIndex(uint16_t pounds, uint16_t inches);
// At most four significant digits, rounded, no trailing zeros: 36.32, 22.81, 122.1.
std::string BodyMassIndexText(float index);

// The comparison values of the graph.
float BmiAverage(int16_t sex);
float BmiObese(int16_t sex);
