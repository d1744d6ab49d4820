/*
 * Maps food indexes to display names and groups, and reads an index back from a name text.
 * Built-in names come from the string table, personal ones from the caller's CPersonalFoods, and
 * fallback strings cover the rest. The index in front of the ";" is what lets a name text lead
 * back to its food.
 */
#include "food/food_names.h"

#include <array>

#include "base/string_table.h"
#include "food/food_compute.h"
#include "food/food_table.h"
#include "food/personal_foods.h"

namespace {

constexpr int kNameMissingString = 20045;
constexpr int kFoodDeletedString = 20046;

// First food and count of each group; groups 30 and 38 are empty.
constexpr std::array<SFoodGroup, kFoodGroupCount> kFoodGroups = {{
    {0, 7},    {7, 3},    {10, 8},   {18, 9},   {27, 5},   {32, 7},   {39, 13},  {52, 13},
    {65, 10},  {75, 5},   {80, 14},  {94, 22},  {116, 8},  {124, 9},  {133, 12}, {145, 18},
    {163, 3},  {166, 14}, {180, 26}, {206, 17}, {223, 26}, {249, 7},  {256, 10}, {266, 8},
    {274, 26}, {300, 4},  {304, 5},  {309, 4},  {313, 23}, {336, 64}, {400, 0},  {400, 5},
    {405, 12}, {417, 5},  {422, 31}, {453, 13}, {466, 18}, {484, 15}, {499, 0},  {499, 6},
    {505, 17}, {522, 25}, {547, 10}, {557, 5},  {562, 3},  {565, 14}, {579, 8},  {587, 11},
    {598, 42}, {640, 30}, {670, 21},
}};

}  // namespace

const SFoodGroup& FoodGroup(int g) {
  // Out-of-range group numbers are clamped, -1 to the first group and 51 to the last, so the
  // reference returned is valid for any g.
  return kFoodGroups[static_cast<size_t>(g < 0                  ? 0
                                         : g >= kFoodGroupCount ? kFoodGroupCount - 1
                                                                : g)];
}

std::string FoodName(CPersonalFoods& personal, uint16_t f) {
  if (f < kBuiltInFoodCount) {
    if (auto text = LoadString(kFoodNameStringBase + f)) return *text;
    return StringOrEmpty(kNameMissingString);
  }
  if (f < kFirstPersonalFood + personal.Count()) {
    return std::to_string(f) + ";" + personal.Name(static_cast<uint16_t>(f - kFirstPersonalFood));
  }
  return StringOrEmpty(kFoodDeletedString);
}

uint16_t IndexOfNameText(const std::string& text) {
  uint32_t n = 0;
  for (char c : text) {
    // Reading stops at the first character that is not a digit, so "422;Apple, raw" gives 422 and
    // a text with no leading digits gives 0.
    if (c < '0' || c > '9') break;
    n = n * 10 + static_cast<uint32_t>(c - '0');
    // A number too large for a food index is no food's.
    if (n > 0xFFFF) return kMissingFoodIndex;
  }
  return static_cast<uint16_t>(n);
}

int GroupOfFood(uint16_t f) {
  for (int g = 0; g < kFoodGroupCount; ++g) {
    const SFoodGroup& group = kFoodGroups[static_cast<size_t>(g)];
    // An empty group matches nothing: food 400 fails group 30 (400, count 0) and falls to group
    // 31, which also starts at 400.
    if (f >= group.first && f < group.first + group.count) return g;
  }
  return -1;
}

std::string FoodGroupName(int g) {
  if (g < 0 || g >= kFoodGroupCount) return {};
  return StringOrEmpty(kFoodGroupNameBase + g);
}

std::string BuiltInFoodListName(uint16_t f) {
  const std::string text = BuiltInFoodNameText(f).value_or(std::string());
  const size_t semi = text.find(';');
  std::string_view name(text);
  if (semi != std::string::npos) name.remove_prefix(semi + 1);
  // Without a "[" find returns npos and substr takes the whole rest. The result is copied because
  // name only views the local text.
  return std::string(name.substr(0, name.find('[')));
}
