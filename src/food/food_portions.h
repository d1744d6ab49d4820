#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CPersonalFoods;

// A household portion of a food: "1 cup" of 244 g.
struct SFoodPortion {
  std::string text;
  double grams = 0;

  bool operator==(const SFoodPortion&) const = default;
};

// The household portions of built-in food f: its serving first (the text after "[" of its
// name and its serving weight), then the food's other survey portions in their usual
// order. Empty for any other index.
const std::vector<SFoodPortion>& FoodPortions(uint16_t f);
// The portions of any food index: a built-in food's as above; a personal food's serving
// (the serving text its line gives, else "1 serving", and its serving grams); none for a
// deleted food.
std::vector<SFoodPortion> PortionsOfFood(CPersonalFoods& personal, uint16_t f);

// Portions as the generated tables write them: "1 cup=244|1 fl oz=30.5". Pieces
// without "=" or with grams that are no positive number are left out.
std::vector<SFoodPortion> ParsePortionField(std::string_view field);
