#pragma once
// The day at a glance: the energy eaten against its target, what is left, and the shares of
// the calories from protein, carbohydrate and fat.
#include <cstdint>
#include <string>

#include "food/nutrients.h"

struct SDaySummary {
  int32_t eaten = 0;                           // kcal of the day
  int32_t target = 0;                          // kcal recommended; 0 when none is known
  int protein = 0, carbohydrate = 0, fat = 0;  // percent of the calories

  bool HasTarget() const { return target > 0; }
  // Negative when the day is over its target.
  int32_t Left() const { return target - eaten; }
};

SDaySummary SummarizeDay(const CNutrients& day, const CNutrients& recommended);

// A whole number with its thousands grouped: "1,463", "-2,000".
std::string GroupedWhole(int32_t n);
// "1,463 of 1,785 kcal, 322 left", "2,000 of 1,785 kcal, 215 over", or without a target
// "1,463 kcal".
std::string DayEnergyText(const SDaySummary& s);
// "Protein 18 % · Carbohydrate 52 % · Fat 30 % of calories"; brief: "P 18 % · C 52 % · F 30 %".
// Empty for a day without calories.
std::string DaySharesText(const SDaySummary& s, bool brief);
