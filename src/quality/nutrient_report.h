#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "day/food_entry.h"
#include "food/nutrient_amounts.h"

class CDriTable;
class CFoodProfiles;

// The entries of a day, a meal or a range of days, gathered by food: the grams of each food
// and how many entries named it.
class CFoodTally {
 public:
  CFoodTally();
  // An entry of A grams of food f (0 grams is one serving, as profiles tell).
  void Add(const CFoodProfiles& profiles, const CFood& entry);
  void Add(const CFoodProfiles& profiles, const std::vector<CFood>& entries);
  void Clear();

  struct SFood {
    uint16_t food = 0;
    double grams = 0;
    uint32_t entries = 0;
  };
  // The foods in the order they were first added.
  std::vector<SFood> Foods() const;
  uint32_t Entries() const { return m_entries; }

 private:
  std::vector<double> m_grams;    // by food index
  std::vector<uint32_t> m_count;  // by food index
  std::vector<uint16_t> m_order;  // food indexes as first added
  uint32_t m_entries = 0;
};

// Who the targets are for: the reference intakes by sex, age and weight, and the person's
// energy target when there is one.
struct SNutrientPerson {
  bool female = false;
  int age = 30;
  double weightKg = 70;
  std::optional<double> energyTarget;
};

struct STopFood {
  uint16_t food = 0;
  double amount = 0;
  uint32_t entries = 0;
};

// One nutrient of the report.
struct SNutrientLine {
  CNutrientId id;
  double amount = 0;
  uint32_t knownFoods = 0;
  uint32_t unknownFoods = 0;
  // The RDA or AI (the energy target for energy).
  std::optional<double> target;
  bool adequateIntake = false;
  // The most to eat: the UL of the reference intakes or a limit of the Dietary Guidelines
  // (added sugars and saturated fat under 10 % of the energy eaten, alcohol at most 1 or 2
  // drinks). Held against the amount of upperLimitOf, which is no nutrient at all when the
  // UL covers supplements only; the note says which.
  std::optional<double> upperLimit;
  std::optional<CNutrientId> upperLimitOf;
  double upperAmount = 0;
  bool overUpper = false;
  bool guidelineLimit = false;
  std::string upperLimitNote;
  // The foods that give most of it, most first (at most three, none that gives nothing).
  std::vector<STopFood> top;

  std::optional<double> PercentOfTarget() const;
};

struct SNutrientReport {
  CNutrientTotals totals;
  uint32_t entries = 0;
  // One line per nutrient id, in id order.
  std::vector<SNutrientLine> lines;

  const SNutrientLine& Line(CNutrientId id) const { return lines[id.Index()]; }
};

inline constexpr size_t kTopFoodCount = 3;

SNutrientReport BuildNutrientReport(const CFoodTally& tally, const CFoodProfiles& profiles,
                                    const CDriTable& dri, const SNutrientPerson& person);
