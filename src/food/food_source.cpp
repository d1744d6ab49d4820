/*
 * Writes a personal food's source as the last field of its line and reads it back. SplitFoodSource
 * cuts that field from the tail and ParseFoodSourceField judges it; text that fits neither form
 * counts as no source.
 */
#include "food/food_source.h"

namespace {

constexpr std::string_view kRecipePrefix = "recipe:";
constexpr size_t kCodeDigits = 8;

}  // namespace

std::string FoodSourceField(const SFoodSource& source) {
  switch (source.kind) {
    case SFoodSource::EKind::kSurveyFood: {
      std::string digits = std::to_string(source.code);
      // The parser accepts exactly eight digits, so a shorter code is padded: 1234567 gives
      // "@01234567".
      if (digits.size() < kCodeDigits) digits.insert(0, kCodeDigits - digits.size(), '0');
      return kFoodSourceMark + digits;
    }
    case SFoodSource::EKind::kRecipe:
      return kFoodSourceMark + std::string(kRecipePrefix) + source.recipe;
    case SFoodSource::EKind::kNone:
      break;
  }
  return {};
}

SFoodSource ParseFoodSourceField(std::string_view field) {
  while (!field.empty() && (field.back() == ' ' || field.back() == '\r' || field.back() == '\n'))
    field.remove_suffix(1);
  if (field.size() < 2 || field.front() != kFoodSourceMark) return {};
  field.remove_prefix(1);
  if (field.starts_with(kRecipePrefix)) {
    field.remove_prefix(kRecipePrefix.size());
    if (field.empty() || field.find_first_of(",\r\n") != std::string_view::npos) return {};
    return SFoodSource::Recipe(std::string(field));
  }
  if (field.size() != kCodeDigits) return {};
  uint32_t code = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return {};
    code = code * 10 + static_cast<uint32_t>(c - '0');
  }
  // Eight zeros are no code, so they read as no source.
  return code == 0 ? SFoodSource{} : SFoodSource::Survey(code);
}

SFoodSource SplitFoodSource(std::string_view* tail) {
  const size_t comma = tail->rfind(',');
  const std::string_view last = comma == std::string_view::npos ? *tail : tail->substr(comma + 1);
  SFoodSource source = ParseFoodSourceField(last);
  // Here the last field belongs to the serving text, so the tail keeps it: "1 cup, sliced" stays
  // whole.
  if (source.kind == SFoodSource::EKind::kNone) return source;
  *tail = comma == std::string_view::npos ? std::string_view() : tail->substr(0, comma);
  return source;
}
