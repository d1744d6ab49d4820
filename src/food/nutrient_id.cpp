/*
 * Finds nutrient ids: by name or column in a walk through kNutrientInfo, and from an ENutrient by
 * a fixed mapping. Names must match exactly, case included, and one that fits nothing gives an
 * empty optional.
 */
#include "food/nutrient_id.h"

namespace {

// Everyday names of the food groups that the food patterns name by their columns.
struct SAlias {
  std::string_view name;
  CNutrientId id;
};
// Of resolves these keys while compiling, so renaming a key in the table without changing it here
// stops the build.
constexpr SAlias kAliases[] = {
    {"fruits", CNutrientId::Of("f_total")},       {"grains", CNutrientId::Of("g_total")},
    {"whole_grains", CNutrientId::Of("g_whole")}, {"refined_grains", CNutrientId::Of("g_refined")},
    {"dairy", CNutrientId::Of("d_total")},        {"alcoholic_drinks", CNutrientId::Of("a_drinks")},
};

}  // namespace

std::optional<CNutrientId> CNutrientId::Find(std::string_view name) {
  for (size_t i = 0; i < kNutrientIdCount; ++i) {
    if (kNutrientInfo[i].key == name) return CNutrientId(static_cast<uint8_t>(i));
  }
  // Reached only when no key matched, so a key wins over an alias of the same name.
  for (const SAlias& a : kAliases) {
    if (a.name == name) return a.id;
  }
  return std::nullopt;
}

std::optional<CNutrientId> CNutrientId::OfColumn(std::string_view column) {
  // The sums have an empty column; without this test "" would come back as added_sugars_g, the
  // first of them.
  if (column.empty()) return std::nullopt;
  for (size_t i = 0; i < kNutrientIdCount; ++i) {
    if (kNutrientInfo[i].column == column) return CNutrientId(static_cast<uint8_t>(i));
  }
  return std::nullopt;
}

std::array<CNutrientId, kNutrientIdCount> AllNutrientIds() {
  std::array<CNutrientId, kNutrientIdCount> all;
  for (size_t i = 0; i < kNutrientIdCount; ++i) all[i] = CNutrientId(static_cast<uint8_t>(i));
  return all;
}

std::optional<CNutrientId> NutrientIdOf(ENutrient n) {
  switch (n) {
    case kEnergy:
      return CNutrientId::Of("energy");
    case kProtein:
      return CNutrientId::Of("protein");
    case kCarbohydrate:
      return CNutrientId::Of("carbohydrate");
    case kTotalFat:
      return CNutrientId::Of("total_fat");
    case kCholesterol:
      return CNutrientId::Of("cholesterol");
    case kSodium:
      return CNutrientId::Of("sodium");
    case kFiber:
      return CNutrientId::Of("fiber_total_dietary");
    case kPotassium:
      return CNutrientId::Of("potassium");
    case kCalcium:
      return CNutrientId::Of("calcium");
    // Leaves the switch for the empty result below.
    case kWeight:
      break;
  }
  return std::nullopt;
}
