#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "base/string_table.h"

inline constexpr int kBuiltInFoodCount = kFoodNameStringCount;
inline constexpr int kFoodRecordWords = 10;
inline constexpr int kFoodRecordBytes = 20;

// The built-in table as the program holds it: 691 records of ten little-endian
// unsigned 16-bit words, record r at byte 20 x r.
const uint8_t* FoodTableBytes();

// Word w (0 = serving grams, 1-9 = nutrients per 100 g, scaled) of built-in food f.
uint16_t FoodTableWord(uint16_t f, int w);

// Serving weight in grams of built-in food f.
inline uint16_t ServingWeight(uint16_t f) { return FoodTableWord(f, 0); }

// "index;Name[serving" of built-in food f, nothing when the table has no name for it.
std::optional<std::string> BuiltInFoodNameText(uint16_t f);

// The survey food code that the row of food f was taken from (0 when none).
uint32_t BuiltInFoodCode(uint16_t f);
