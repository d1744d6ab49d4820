#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "food/nutrient_amounts.h"

// The Healthy Eating Index 2020 (ages 2 and older): how well a set of foods follows the
// Dietary Guidelines, 0-100, from densities per 1,000 kcal or shares of energy, so that a day
// and a range of days score alike. A range scores its summed foods, as the method does, not
// the mean of its daily scores.

enum class EHeiComponent : uint8_t {
  kTotalFruits,
  kWholeFruits,
  kTotalVegetables,
  kGreensAndBeans,
  kWholeGrains,
  kDairy,
  kTotalProteinFoods,
  kSeafoodPlantProteins,
  kFattyAcids,
  kRefinedGrains,
  kSodium,
  kAddedSugars,
  kSaturatedFats,
};
inline constexpr int kHeiComponentCount = 13;
// Strings: the name of component c is 36500 + c.
inline constexpr int kHeiComponentNameBase = 36500;

// What a component measures and its standards.
struct SHeiStandard {
  EHeiComponent component;
  double points;
  // The density at which it scores full points and at which it scores none; between the
  // two it scores in proportion. An adequacy component has best > worst.
  double best;
  double worst;
  // Units of the density: per 1,000 kcal (cup eq, oz eq, g), a ratio, or % of energy.
  enum class EDensity : uint8_t { kPer1000Kcal, kRatio, kPercentOfEnergy } density;
};
const std::array<SHeiStandard, kHeiComponentCount>& HeiStandards();

struct SHeiComponentScore {
  EHeiComponent component;
  double score = 0;
  double points = 0;   // the most it can give
  double density = 0;  // as its standard measures it
  // The amount eaten of what the component counts (cup eq, oz eq, g, mg; for the fatty
  // acids the unsaturated grams), and the amount that would score full points.
  double amount = 0;
  double amountForFull = 0;
};

// One of the changes that would raise the score most.
struct SHeiChange {
  EHeiComponent component;
  double gain = 0;  // points
  // How much more (adequacy) or less (moderation) of what the component counts.
  double amount = 0;
  bool more = true;
};

struct SHeiScore {
  double total = 0;
  std::array<SHeiComponentScore, kHeiComponentCount> components{};
  // How many of the foods had no food pattern values (typed by hand), which count as none.
  uint32_t foodsWithoutValues = 0;
  uint32_t foods = 0;
};

// The score of summed foods; nothing when no energy was eaten (an empty day has no score).
std::optional<SHeiScore> ScoreHei(const CNutrientTotals& totals);

// The changes that would raise the score most (at most `count`, largest gain first): each
// brings a component to its full points at the same energy.
std::vector<SHeiChange> HeiBestChanges(const SHeiScore& score, size_t count = 3);
