#pragma once
#include <cstdint>
#include <string>

class CPersonalFoods;

inline constexpr int kFoodGroupCount = 51;
inline constexpr int kFoodGroupNameBase = 706;
inline constexpr uint16_t kMissingFoodIndex = 9999;

struct SFoodGroup {
  uint16_t first;
  uint16_t count;
};

// The 51 groups in order; they cover foods 0-690 without gaps.
const SFoodGroup& FoodGroup(int g);

// Text that names food f everywhere: "index;Name[serving" for a built-in food,
// "index;Name" for a personal one (from personal), the fallback texts otherwise.
std::string FoodName(CPersonalFoods& personal, uint16_t f);

// The decimal number before the first ";" of a name text.
uint16_t IndexOfNameText(const std::string& text);

// Group of built-in food f (-1 for other indexes).
int GroupOfFood(uint16_t f);
std::string FoodGroupName(int g);

// The name a built-in food has in lists: "Apple, raw" of "422;Apple, raw[1 medium".
std::string BuiltInFoodListName(uint16_t f);
