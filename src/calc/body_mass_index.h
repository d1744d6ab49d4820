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
// The index of kilograms and centimetres: of whole pounds and inches as the dialog has
// always computed it, else kilograms over metres squared.
float BodyMassIndexOf(double kg, double cm);

// At most four significant digits, rounded, no trailing zeros: 36.32, 22.81, 122.1.
std::string BodyMassIndexText(float index);

// The comparison values of the graph.
float BmiAverage(int16_t sex);
float BmiObese(int16_t sex);

// WHO classes of the index, adults: underweight below 18.5, normal from 18.5, overweight
// from 25, obese class I from 30, II from 35, III from 40; of the value as BodyMassIndexText
// shows it, so that a class never contradicts the figure beside it.
enum class EBmiClass { kUnderweight, kNormal, kOverweight, kObese1, kObese2, kObese3 };
EBmiClass BmiClass(float index);
// Its name, string IDS_BMI_CLASS_BASE + class.
std::string BmiClassText(EBmiClass c);

// The reference bars of the current values: where normal, overweight and obese begin.
inline constexpr float kBmiCurrentBars[3] = {18.5f, 25.0f, 30.0f};
