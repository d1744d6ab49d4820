#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Where a personal food came from, so that every nutrient follows it: a survey food (its
// food code) or a recipe (its key). A food typed by hand has none: its ten values and
// nothing else are known.
struct SFoodSource {
  enum class EKind : uint8_t { kNone, kSurveyFood, kRecipe };
  EKind kind = EKind::kNone;
  uint32_t code = 0;   // kSurveyFood
  std::string recipe;  // kRecipe

  static SFoodSource Survey(uint32_t code) { return {EKind::kSurveyFood, code, {}}; }
  static SFoodSource Recipe(std::string key) { return {EKind::kRecipe, 0, std::move(key)}; }
  bool operator==(const SFoodSource&) const = default;
};

// A personal food line keeps its source as its last field, after the ten values and the
// serving text, where readers of ten fields never look: "@11100000" for a survey food,
// "@recipe:KEY" for a recipe (KEY without commas or line breaks).
inline constexpr char kFoodSourceMark = '@';

// The field that records a source, without its comma; empty for none.
std::string FoodSourceField(const SFoodSource& source);
// The source a field records; kNone when it records none.
SFoodSource ParseFoodSourceField(std::string_view field);
// Splits what follows a line's ten values into the serving text and the source: the last
// comma-separated field is the source when it records one.
SFoodSource SplitFoodSource(std::string_view* tail);
