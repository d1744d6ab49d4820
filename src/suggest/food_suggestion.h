#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "food/nutrients.h"

// A food the suggestions may use. key is the caller's (a food index); perGram holds the ten
// amounts of one gram in display units, as exact as the caller can give them.
struct SSuggestFood {
  uint32_t key = 0;
  uint16_t servingGrams = 0;
  std::array<double, kNutrientCount> perGram{};
  bool favorite = false;
};

// The nutrients that must not be taken over their preferred high by a suggestion.
inline constexpr std::array<int, 4> kSuggestLimitNutrients = {kEnergy, kTotalFat, kCholesterol,
                                                              kSodium};

struct SSuggestRequest {
  CNutrients dayTotal;
  CNutrients low;  // preferred range, nutrients 1 to 9
  CNutrients high;
  std::vector<SSuggestFood> foods;
  bool preferFavorites = false;
  int maxQuartersPerFood = 12;  // three servings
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

struct SSuggestion {
  std::vector<SSuggestedFood> foods;
  CNutrients total;        // the day total with the suggested foods added
  std::vector<int> unmet;  // nutrients still under their range
  std::vector<int> shortBefore;
  bool optimal = false;  // proven best; false when the time limit stopped the search
  bool solved = false;   // false: the solver failed; the suggestion is empty
};

// The day's nutrients under their range.
std::vector<int> ShortNutrients(const CNutrients& total, const CNutrients& low);

// Foods and amounts (quarter servings) that bring the short nutrients into their ranges
// without taking the limit nutrients over theirs, with the fewest foods; when no combination
// meets every range, the best found and the nutrients it leaves short.
SSuggestion SuggestFoods(const SSuggestRequest& request);
