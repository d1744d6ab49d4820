#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "food/nutrients.h"

// A food the suggestions may use. key is the caller's (a food index); perGram holds the ten
// amounts of one gram in display units, as exact as the caller can give them.
struct SSuggestFood {
  uint32_t key = 0;
  uint16_t servingGrams = 0;
  std::array<double, kNutrientCount> perGram{};
  bool favorite = false;
  int group = -1;  // food group; foods of one group count as one when a gap is spread
  // Alcohol, sweets, sugary drinks, fats, oils and condiments fill a gap with what a diet
  // does not want more of: never proposed.
  bool filler = false;
};

// Whether a food is a filler: by its survey food code when it has one (the filler foods'
// table), else when it is served by the spoonful (20 g or less), as condiments and fats are.
inline constexpr uint16_t kSpoonfulGrams = 20;
bool IsFillerFood(uint32_t foodCode, uint16_t servingGrams);

// An entry of the day, for naming what gives an excess.
struct SSuggestEntry {
  uint32_t key = 0;
  int group = -1;
  CNutrients amounts;
};

// The nutrients that must not be taken over their preferred high by a suggestion.
inline constexpr std::array<int, 4> kSuggestLimitNutrients = {kEnergy, kTotalFat, kCholesterol,
                                                              kSodium};

struct SSuggestRequest {
  CNutrients dayTotal;
  CNutrients low;  // preferred range, nutrients 1 to 9
  CNutrients high;
  std::vector<SSuggestFood> foods;
  std::vector<SSuggestEntry> entries;  // the day's entries, for naming an excess
  bool preferFavorites = false;
  int maxQuartersPerFood = 8;  // a quarter to two servings of any food
  double maxGramsPerFood = 600;
  int candidatesPerNutrient = 30;  // the foods richest in each short nutrient go to the solver
  int candidateBudget = 60;        // ... fewer each when many nutrients are short
  // The search stops at whichever limit comes first; the node limit keeps the answer the same
  // on every machine, the time limit keeps a slow machine responsive.
  int nodeLimit = 1500;
  std::chrono::milliseconds timeLimit{90};
  const std::atomic<bool>* cancel = nullptr;
  // The amounts that an entry of the food really gets (integer arithmetic of the day); without
  // it they are taken from perGram.
  std::function<CNutrients(const SSuggestFood&, uint16_t grams)> amountOf;
};

struct SSuggestedFood {
  size_t food = 0;   // index into SSuggestRequest::foods
  int quarters = 0;  // servings x 4
  uint16_t grams = 0;
  double Servings() const { return quarters / 4.0; }
};

// A limit nutrient over its high: by how much, the entries that give most of it (indexes into
// SSuggestRequest::entries, most first) and a food of the first one's group lower in it.
struct SExcess {
  int nutrient = 0;
  int32_t total = 0;
  int32_t limit = 0;
  std::vector<size_t> mostFrom;
  std::optional<size_t> swap;  // index into SSuggestRequest::foods
  double Times() const { return limit > 0 ? double(total) / limit : 0; }
};

// Why a short nutrient stays short.
enum class EUnmetReason {
  kNoFood,   // no food that may be proposed holds it
  kLimits,   // what holds it would take a limit (energy, fat, cholesterol, sodium) over
  kServings  // two servings of the foods that hold it do not close it
};
struct SUnmet {
  int nutrient = 0;
  EUnmetReason reason = EUnmetReason::kServings;
  std::vector<int> limits;  // for kLimits, the limit nutrients at their high
};

struct SSuggestion {
  std::vector<SSuggestedFood> foods;
  CNutrients total;        // the day total with the suggested foods added
  std::vector<int> unmet;  // nutrients still under their range
  std::vector<int> shortBefore;
  std::vector<SUnmet> why;  // one per nutrient of unmet
  std::vector<SExcess> excess;
  bool optimal = false;  // proven best; false when the time limit stopped the search
  bool solved = false;   // false: the solver failed; the suggestion is empty
};

// The limit nutrients of the day over their high, each with what gives most of it and a swap.
std::vector<SExcess> Excesses(const SSuggestRequest& request);

// The day's nutrients under their range.
std::vector<int> ShortNutrients(const CNutrients& total, const CNutrients& low);

// Foods and amounts (quarter servings) that bring the short nutrients into their ranges
// without taking the limit nutrients over theirs, with the fewest foods; when no combination
// meets every range, the best found and the nutrients it leaves short.
SSuggestion SuggestFoods(const SSuggestRequest& request);
