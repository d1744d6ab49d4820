#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "food/nutrient_id.h"

// A Dietary Reference Intake of one nutrient for one person.
struct SDriTarget {
  CNutrientId id;
  // An Adequate Intake (no RDA could be set: above it intake is very likely adequate, below
  // it adequacy cannot be judged); otherwise a Recommended Dietary Allowance.
  bool adequateIntake = false;
  double amount = 0;  // a day, in the nutrient's unit
  // The Tolerable Upper Intake Level, and what a day's food is held against it: the nutrient
  // itself, its added or preformed form (vitamin E added, folic acid, retinol), or nothing
  // when it covers supplements only, so ordinary food never warns. The note says which.
  std::optional<double> upperLimit;
  std::optional<CNutrientId> upperLimitOf;
  std::string upperLimitNote;
};

// The adults' reference intakes by nutrient, sex and age band (the table the builder
// writes from the Dietary Reference Intakes).
class CDriTable {
 public:
  CDriTable() = default;
  // Rows as res/dri_targets.tsv holds them; the header and rows that do not parse are
  // skipped.
  explicit CDriTable(std::string_view text);

  // Every target of an adult of this sex and age (under 19 takes the youngest band, which
  // starts at 19), in table order; protein per kilogram of the weight given.
  std::vector<SDriTarget> TargetsFor(bool female, int age, double weightKg) const;
  std::optional<SDriTarget> TargetFor(CNutrientId id, bool female, int age, double weightKg) const;

 private:
  struct SRow {
    SDriTarget target;
    int sex = 0;  // 0 any, 1 male, 2 female
    int ageFrom = 0, ageTo = 0;
    bool perKg = false;
  };
  std::vector<SRow> m_rows;
  int m_youngest = 19;
};

// The table compiled into the program, read once.
const CDriTable& EmbeddedDriTable();
