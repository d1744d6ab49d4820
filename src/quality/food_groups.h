#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "food/nutrient_amounts.h"

// The day's food groups against the Dietary Guidelines' Healthy U.S.-Style pattern for the
// person's energy target, and the Guidelines' limits.

enum class EPatternGroup : uint8_t {
  kFruits,
  kVegetables,
  kGrains,
  kWholeGrains,
  kRefinedGrains,
  kDairy,
  kProteinFoods,
  kOils,
};
inline constexpr int kPatternGroupCount = 8;
// Strings: the name of group g is 36520 + g.
inline constexpr int kPatternGroupNameBase = 36520;

// One energy level of the pattern: the amounts of each group a day (cup eq for fruits,
// vegetables and dairy, oz eq for grains and protein foods, grams of oils).
struct SPatternLevel {
  double energy = 0;
  double vegetables = 0, fruits = 0, grains = 0, wholeGrainsMin = 0, dairy = 0, proteinFoods = 0,
         oils = 0;
};

class CFoodPattern {
 public:
  CFoodPattern() = default;
  // Rows as res/dga_pattern.tsv holds them, ascending energy.
  explicit CFoodPattern(std::string_view text);
  // The level nearest the energy target: rounded to the nearest 200 kcal, the first or last
  // level outside the pattern's range. Null for an empty pattern.
  const SPatternLevel* LevelFor(double energyTarget) const;

 private:
  std::vector<SPatternLevel> m_levels;
};

const CFoodPattern& EmbeddedFoodPattern();

struct SPatternGroupLine {
  EPatternGroup group;
  ENutrientUnit unit;
  double eaten = 0;
  double target = 0;
  // Whole grains are a least amount, refined grains a most; the others a day's amount.
  enum class EKind : uint8_t { kAmount, kAtLeast, kAtMost } kind = EKind::kAmount;
};

enum class EGuidelineLimit : uint8_t { kAddedSugars, kSaturatedFat, kSodium, kAlcohol };
inline constexpr int kGuidelineLimitCount = 4;
// Strings: the name of limit l is 36530 + l.
inline constexpr int kGuidelineLimitNameBase = 36530;

// A limit of the Guidelines: added sugars and saturated fat under 10 % of energy, sodium
// under 2,300 mg, alcohol at most 2 drinks a day for men and 1 for women.
struct SGuidelineLimitLine {
  EGuidelineLimit limit;
  // % of energy for the first two (nothing when no energy was eaten), mg, drinks.
  std::optional<double> value;
  double most = 0;
  bool over = false;
};

struct SPatternGroupReport {
  double patternEnergy = 0;
  std::vector<SPatternGroupLine> groups;
  std::vector<SGuidelineLimitLine> limits;
  // Foods without food pattern values (typed by hand), which count as none of any group.
  uint32_t foodsWithoutValues = 0;
};

SPatternGroupReport PatternGroupsOf(const CNutrientTotals& totals, const SPatternLevel& level,
                                    bool female);
// The limits alone, which need no pattern.
std::vector<SGuidelineLimitLine> GuidelineLimitsOf(const CNutrientTotals& totals, bool female);
