#pragma once
// The built-in foods the tests and their fixtures use, by their index in the food table
// (tests/food/food_table_test.cpp holds each to its name), and the personal foods by line.
#include <cstdint>

#include "food/food_table.h"

namespace orvanel::test {

inline constexpr uint16_t kHumanMilk = 0;  // the first food: 246 g a cup, 52 % from fat
inline constexpr uint16_t kWholeMilk = 1;
inline constexpr uint16_t kWholeMilkYogurt = 2;
inline constexpr uint16_t kReducedFatMilk = 3;
inline constexpr uint16_t kChocolateMilk = 5;
inline constexpr uint16_t kRoastChickenBreast = 52;
inline constexpr uint16_t kBeefStroganoff = 100;
inline constexpr uint16_t kTurkeySandwich = 157;
inline constexpr uint16_t kSoyYogurt = 200;
inline constexpr uint16_t kPopcorn = 300;  // 8 g a cup
inline constexpr uint16_t kWhiteRice = 310;
inline constexpr uint16_t kOatmeal = 312;
inline constexpr uint16_t kChickenNoodleSoup = 400;
inline constexpr uint16_t kApple = 422;
inline constexpr uint16_t kBanana = 426;
inline constexpr uint16_t kBroccoli = 485;
inline constexpr uint16_t kCannedTomatoes = 500;
inline constexpr uint16_t kBaconGrease = 567;  // all fat
inline constexpr uint16_t kItalianDressing = 593;
inline constexpr uint16_t kCoffee = 640;
inline constexpr uint16_t kVodka = 690;  // the last built-in food: no fat

// The food of line n (0 first) of the personal food file.
inline constexpr uint16_t PersonalFood(int line) {
  return static_cast<uint16_t>(kBuiltInFoodCount + line);
}

}  // namespace orvanel::test
