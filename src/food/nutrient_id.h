/*
 * Holds the compile-time list of nutrients on which ids, amounts and display strings rest. A
 * CNutrientId is just a row number of kNutrientInfo; the same number picks the slot in the arrays
 * of amounts and totals and the string with the nutrient's name. Code names an id through Of while
 * compiling, while text met at run time goes through Find or OfColumn. Inserting or moving a row
 * renumbers the ids behind it, so the name strings have to move along.
 */
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "food/nutrients.h"

// Every nutrient and food pattern equivalent of the survey tables, beside the ten of
// CNutrients (which stay the panel's): ids in the order the Nutrients window lists them.

enum class ENutrientGroup : uint8_t {
  // The values count up from 0 and are added to kNutrientGroupNameBase, so a group's place here
  // decides which string names it. The rows of kTable keep each group together, in this same
  // order.
  kMacronutrients,  // energy and macronutrients
  // Total fat itself stands among the macronutrients; here are its parts, and cholesterol, which
  // is in milligrams while the others are in grams.
  kFats,
  // Sugars and fibre only; the carbohydrate total is a macronutrient row.
  kCarbohydrates,
  kVitamins,
  kMinerals,
  // Mixed units: choline, caffeine and theobromine in milligrams, alcohol and water in grams, the
  // carotenoids in micrograms.
  kOther,
  kFattyAcids,  // the single fatty acids not named among the fats
  // Also the group of oils, solid fats, added sugars and alcoholic drinks, so its units range from
  // cups and ounces to grams, teaspoons and drinks.
  kFoodGroups,  // food pattern equivalents
};
// Must follow the enum by hand: a ninth group needs 9 here.
inline constexpr int kNutrientGroupCount = 8;

enum class ENutrientUnit : uint8_t {
  // Like the groups, units are offsets into a run of strings, here from kNutrientUnitTextBase, so
  // a new unit belongs at the end unless the strings are renumbered too.
  kKcal,
  kGram,
  kMilligram,
  kMicrogram,
  // This and the next two are equivalents of the food patterns, not weights, so amounts in them
  // cannot be added to grams without a factor such as kGramsPerAddedSugarTsp.
  kCupEq,
  kOzEq,
  kTspEq,
  kDrinks
};
// Kept by hand as well, one more than the value of kDrinks.
inline constexpr int kNutrientUnitCount = 8;

// One row of the list. The rows are filled by position, so the order of these four fields is part
// of the table's format. The texts are views of string literals and stay valid for the whole run.
struct SNutrientInfo {
  // The name scripts use: the survey's column name without its unit ("vitamin_c").
  std::string_view key;
  // The unit in which amounts of this id are stored. The table reader takes a column's number as
  // it stands, so this has to agree with the unit in the column's name: "sodium_mg" goes with
  // kMilligram.
  ENutrientUnit unit;
  // Groups the row for display; neither lookups nor sums depend on it.
  ENutrientGroup group;
  // The column of the table of every nutrient; empty for a sum of other columns.
  std::string_view column;
};

namespace nutrient_info {
using U = ENutrientUnit;
using G = ENutrientGroup;
// A row's place is its id, from 0 for energy to 104 for a_drinks. The array's length is deduced,
// so adding a row is enough to widen the arrays of amounts. Keys must be unique, because lookups
// stop at the first match. The three rows with an empty column (added_sugars_g, vegetables,
// protein_foods) are never read from text; AddNutrientSums works them out from other rows. Added
// sugars therefore appear twice: add_sugars in teaspoons as read, added_sugars_g in grams as
// derived.
inline constexpr std::array kTable = {
    SNutrientInfo{"energy", U::kKcal, G::kMacronutrients, "energy_kcal"},
    SNutrientInfo{"protein", U::kGram, G::kMacronutrients, "protein_g"},
    SNutrientInfo{"carbohydrate", U::kGram, G::kMacronutrients, "carbohydrate_g"},
    SNutrientInfo{"total_fat", U::kGram, G::kMacronutrients, "total_fat_g"},
    SNutrientInfo{"fatty_acids_total_saturated", U::kGram, G::kFats,
                  "fatty_acids_total_saturated_g"},
    SNutrientInfo{"fatty_acids_total_monounsaturated", U::kGram, G::kFats,
                  "fatty_acids_total_monounsaturated_g"},
    SNutrientInfo{"fatty_acids_total_polyunsaturated", U::kGram, G::kFats,
                  "fatty_acids_total_polyunsaturated_g"},
    SNutrientInfo{"fa_18_3", U::kGram, G::kFats, "fa_18_3_g"},          // omega-3 ALA
    SNutrientInfo{"fa_20_5_n_3", U::kGram, G::kFats, "fa_20_5_n_3_g"},  // omega-3 EPA
    SNutrientInfo{"fa_22_6_n_3", U::kGram, G::kFats, "fa_22_6_n_3_g"},  // omega-3 DHA
    SNutrientInfo{"fa_18_2", U::kGram, G::kFats, "fa_18_2_g"},          // omega-6 linoleic
    SNutrientInfo{"cholesterol", U::kMilligram, G::kFats, "cholesterol_mg"},
    SNutrientInfo{"sugars_total", U::kGram, G::kCarbohydrates, "sugars_total_g"},
    // Teaspoon equivalents of the food patterns in grams (4.2 g each).
    SNutrientInfo{"added_sugars_g", U::kGram, G::kCarbohydrates, ""},
    SNutrientInfo{"fiber_total_dietary", U::kGram, G::kCarbohydrates, "fiber_total_dietary_g"},
    SNutrientInfo{"vitamin_a_rae", U::kMicrogram, G::kVitamins, "vitamin_a_rae_mcg"},
    SNutrientInfo{"retinol", U::kMicrogram, G::kVitamins, "retinol_mcg"},
    SNutrientInfo{"thiamin", U::kMilligram, G::kVitamins, "thiamin_mg"},
    SNutrientInfo{"riboflavin", U::kMilligram, G::kVitamins, "riboflavin_mg"},
    SNutrientInfo{"niacin", U::kMilligram, G::kVitamins, "niacin_mg"},
    SNutrientInfo{"vitamin_b_6", U::kMilligram, G::kVitamins, "vitamin_b_6_mg"},
    SNutrientInfo{"folate_dfe", U::kMicrogram, G::kVitamins, "folate_dfe_mcg"},
    SNutrientInfo{"folate_total", U::kMicrogram, G::kVitamins, "folate_total_mcg"},
    SNutrientInfo{"folate_food", U::kMicrogram, G::kVitamins, "folate_food_mcg"},
    SNutrientInfo{"folic_acid", U::kMicrogram, G::kVitamins, "folic_acid_mcg"},
    SNutrientInfo{"vitamin_b_12", U::kMicrogram, G::kVitamins, "vitamin_b_12_mcg"},
    SNutrientInfo{"vitamin_b_12_added", U::kMicrogram, G::kVitamins, "vitamin_b_12_added_mcg"},
    SNutrientInfo{"vitamin_c", U::kMilligram, G::kVitamins, "vitamin_c_mg"},
    SNutrientInfo{"vitamin_d_d2_plus_d3", U::kMicrogram, G::kVitamins, "vitamin_d_d2_plus_d3_mcg"},
    SNutrientInfo{"vitamin_e_alpha_tocopherol", U::kMilligram, G::kVitamins,
                  "vitamin_e_alpha_tocopherol_mg"},
    SNutrientInfo{"vitamin_e_added", U::kMilligram, G::kVitamins, "vitamin_e_added_mg"},
    SNutrientInfo{"vitamin_k_phylloquinone", U::kMicrogram, G::kVitamins,
                  "vitamin_k_phylloquinone_mcg"},
    SNutrientInfo{"calcium", U::kMilligram, G::kMinerals, "calcium_mg"},
    SNutrientInfo{"phosphorus", U::kMilligram, G::kMinerals, "phosphorus_mg"},
    SNutrientInfo{"magnesium", U::kMilligram, G::kMinerals, "magnesium_mg"},
    SNutrientInfo{"iron", U::kMilligram, G::kMinerals, "iron_mg"},
    SNutrientInfo{"zinc", U::kMilligram, G::kMinerals, "zinc_mg"},
    SNutrientInfo{"copper", U::kMilligram, G::kMinerals, "copper_mg"},
    SNutrientInfo{"selenium", U::kMicrogram, G::kMinerals, "selenium_mcg"},
    SNutrientInfo{"potassium", U::kMilligram, G::kMinerals, "potassium_mg"},
    SNutrientInfo{"sodium", U::kMilligram, G::kMinerals, "sodium_mg"},
    SNutrientInfo{"choline_total", U::kMilligram, G::kOther, "choline_total_mg"},
    SNutrientInfo{"caffeine", U::kMilligram, G::kOther, "caffeine_mg"},
    SNutrientInfo{"theobromine", U::kMilligram, G::kOther, "theobromine_mg"},
    SNutrientInfo{"alcohol", U::kGram, G::kOther, "alcohol_g"},
    SNutrientInfo{"water", U::kGram, G::kOther, "water_g"},
    SNutrientInfo{"carotene_alpha", U::kMicrogram, G::kOther, "carotene_alpha_mcg"},
    SNutrientInfo{"carotene_beta", U::kMicrogram, G::kOther, "carotene_beta_mcg"},
    SNutrientInfo{"cryptoxanthin_beta", U::kMicrogram, G::kOther, "cryptoxanthin_beta_mcg"},
    SNutrientInfo{"lycopene", U::kMicrogram, G::kOther, "lycopene_mcg"},
    SNutrientInfo{"lutein_plus_zeaxanthin", U::kMicrogram, G::kOther, "lutein_plus_zeaxanthin_mcg"},
    SNutrientInfo{"fa_4_0", U::kGram, G::kFattyAcids, "fa_4_0_g"},
    SNutrientInfo{"fa_6_0", U::kGram, G::kFattyAcids, "fa_6_0_g"},
    SNutrientInfo{"fa_8_0", U::kGram, G::kFattyAcids, "fa_8_0_g"},
    SNutrientInfo{"fa_10_0", U::kGram, G::kFattyAcids, "fa_10_0_g"},
    SNutrientInfo{"fa_12_0", U::kGram, G::kFattyAcids, "fa_12_0_g"},
    SNutrientInfo{"fa_14_0", U::kGram, G::kFattyAcids, "fa_14_0_g"},
    SNutrientInfo{"fa_16_0", U::kGram, G::kFattyAcids, "fa_16_0_g"},
    SNutrientInfo{"fa_18_0", U::kGram, G::kFattyAcids, "fa_18_0_g"},
    SNutrientInfo{"fa_16_1", U::kGram, G::kFattyAcids, "fa_16_1_g"},
    SNutrientInfo{"fa_18_1", U::kGram, G::kFattyAcids, "fa_18_1_g"},
    SNutrientInfo{"fa_20_1", U::kGram, G::kFattyAcids, "fa_20_1_g"},
    SNutrientInfo{"fa_22_1", U::kGram, G::kFattyAcids, "fa_22_1_g"},
    SNutrientInfo{"fa_18_4", U::kGram, G::kFattyAcids, "fa_18_4_g"},
    SNutrientInfo{"fa_20_4", U::kGram, G::kFattyAcids, "fa_20_4_g"},
    SNutrientInfo{"fa_22_5_n_3", U::kGram, G::kFattyAcids, "fa_22_5_n_3_g"},
    // The Dietary Guidelines' food groups: vegetables and protein foods count legumes, as
    // the food patterns keep them apart.
    SNutrientInfo{"vegetables", U::kCupEq, G::kFoodGroups, ""},
    SNutrientInfo{"protein_foods", U::kOzEq, G::kFoodGroups, ""},
    SNutrientInfo{"f_total", U::kCupEq, G::kFoodGroups, "f_total_cup_eq"},
    SNutrientInfo{"f_citmlb", U::kCupEq, G::kFoodGroups, "f_citmlb_cup_eq"},
    SNutrientInfo{"f_other", U::kCupEq, G::kFoodGroups, "f_other_cup_eq"},
    SNutrientInfo{"f_juice", U::kCupEq, G::kFoodGroups, "f_juice_cup_eq"},
    SNutrientInfo{"v_total", U::kCupEq, G::kFoodGroups, "v_total_cup_eq"},
    SNutrientInfo{"v_drkgr", U::kCupEq, G::kFoodGroups, "v_drkgr_cup_eq"},
    SNutrientInfo{"v_redor_total", U::kCupEq, G::kFoodGroups, "v_redor_total_cup_eq"},
    SNutrientInfo{"v_redor_tomato", U::kCupEq, G::kFoodGroups, "v_redor_tomato_cup_eq"},
    SNutrientInfo{"v_redor_other", U::kCupEq, G::kFoodGroups, "v_redor_other_cup_eq"},
    SNutrientInfo{"v_starchy_total", U::kCupEq, G::kFoodGroups, "v_starchy_total_cup_eq"},
    SNutrientInfo{"v_starchy_potato", U::kCupEq, G::kFoodGroups, "v_starchy_potato_cup_eq"},
    SNutrientInfo{"v_starchy_other", U::kCupEq, G::kFoodGroups, "v_starchy_other_cup_eq"},
    SNutrientInfo{"v_other", U::kCupEq, G::kFoodGroups, "v_other_cup_eq"},
    SNutrientInfo{"v_legumes", U::kCupEq, G::kFoodGroups, "v_legumes_cup_eq"},
    SNutrientInfo{"g_total", U::kOzEq, G::kFoodGroups, "g_total_oz_eq"},
    SNutrientInfo{"g_whole", U::kOzEq, G::kFoodGroups, "g_whole_oz_eq"},
    SNutrientInfo{"g_refined", U::kOzEq, G::kFoodGroups, "g_refined_oz_eq"},
    SNutrientInfo{"pf_total", U::kOzEq, G::kFoodGroups, "pf_total_oz_eq"},
    SNutrientInfo{"pf_mps_total", U::kOzEq, G::kFoodGroups, "pf_mps_total_oz_eq"},
    SNutrientInfo{"pf_meat", U::kOzEq, G::kFoodGroups, "pf_meat_oz_eq"},
    SNutrientInfo{"pf_curedmeat", U::kOzEq, G::kFoodGroups, "pf_curedmeat_oz_eq"},
    SNutrientInfo{"pf_organ", U::kOzEq, G::kFoodGroups, "pf_organ_oz_eq"},
    SNutrientInfo{"pf_poult", U::kOzEq, G::kFoodGroups, "pf_poult_oz_eq"},
    SNutrientInfo{"pf_seafd_hi", U::kOzEq, G::kFoodGroups, "pf_seafd_hi_oz_eq"},
    SNutrientInfo{"pf_seafd_low", U::kOzEq, G::kFoodGroups, "pf_seafd_low_oz_eq"},
    SNutrientInfo{"pf_eggs", U::kOzEq, G::kFoodGroups, "pf_eggs_oz_eq"},
    SNutrientInfo{"pf_soy", U::kOzEq, G::kFoodGroups, "pf_soy_oz_eq"},
    SNutrientInfo{"pf_nutsds", U::kOzEq, G::kFoodGroups, "pf_nutsds_oz_eq"},
    SNutrientInfo{"pf_legumes", U::kOzEq, G::kFoodGroups, "pf_legumes_oz_eq"},
    SNutrientInfo{"d_total", U::kCupEq, G::kFoodGroups, "d_total_cup_eq"},
    SNutrientInfo{"d_milk", U::kCupEq, G::kFoodGroups, "d_milk_cup_eq"},
    SNutrientInfo{"d_yogurt", U::kCupEq, G::kFoodGroups, "d_yogurt_cup_eq"},
    SNutrientInfo{"d_cheese", U::kCupEq, G::kFoodGroups, "d_cheese_cup_eq"},
    SNutrientInfo{"oils", U::kGram, G::kFoodGroups, "oils_g"},
    SNutrientInfo{"solid_fats", U::kGram, G::kFoodGroups, "solid_fats_g"},
    SNutrientInfo{"add_sugars", U::kTspEq, G::kFoodGroups, "add_sugars_tsp_eq"},
    SNutrientInfo{"a_drinks", U::kDrinks, G::kFoodGroups, "a_drinks_drinks"},
};
}  // namespace nutrient_info
// A reference, not a second copy, so the short name and the table are the same object.
inline constexpr const auto& kNutrientInfo = nutrient_info::kTable;
// 105 with the rows above. It sizes the arrays in CNutrientAmounts and CNutrientTotals, and must
// not pass 256, as an id keeps its index in one byte.
inline constexpr size_t kNutrientIdCount = kNutrientInfo.size();

// A teaspoon equivalent of added sugars is 4.2 g; sugar gives 4 kcal a gram, fat 9.
inline constexpr double kGramsPerAddedSugarTsp = 4.2;
// Turns grams into energy: 10 g of sugar give 40 kcal, 10 g of fat 90 kcal.
inline constexpr double kKcalPerGramSugar = 4;
inline constexpr double kKcalPerGramFat = 9;

// Strings: the name of id i is 36000 + i, the name of a group 36900 + group, a unit's short
// text 36450 + unit.
inline constexpr int kNutrientIdNameBase = 36000;
// Group 3, kVitamins, has its name at 36903.
inline constexpr int kNutrientGroupNameBase = 36900;
// Unit 4, kCupEq, has its text at 36454. This run starts 450 above the nutrient names, so one-byte
// ids, which end at 36255, cannot run into it.
inline constexpr int kNutrientUnitTextBase = 36450;

// One of kNutrientInfo, by its place there. Named in code by its key, checked when it
// compiles: CNutrientId::Of("vitamin_c").
class CNutrientId {
 public:
  // Gives id 0, energy, and not an empty id; where there may be no nutrient, std::optional says
  // so. AllNutrientIds needs this constructor to create its array before filling it.
  constexpr CNutrientId() = default;
  // The index must be below kNutrientIdCount, since Info and the arrays of amounts are indexed
  // without a test. Being explicit, it keeps a plain number from turning into an id unnoticed.
  constexpr explicit CNutrientId(uint8_t index) : m_index(index) {}

  // Being consteval, it runs only in the compiler and leaves a constant, so the walk through the
  // table costs nothing at run time. It knows keys only: Of("f_total") compiles, Of("fruits") does
  // not.
  static consteval CNutrientId Of(std::string_view key) {
    for (size_t i = 0; i < kNutrientIdCount; ++i) {
      if (kNutrientInfo[i].key == key) return CNutrientId(static_cast<uint8_t>(i));
    }
    // Never thrown at run time: reaching a throw makes the call no constant expression, so a
    // misspelt key is a compile error.
    throw "no nutrient of that key";
  }
  // The id of a key or of a food group's everyday name ("fruits" is f_total), if any.
  static std::optional<CNutrientId> Find(std::string_view name);
  // The id a column of the table of every nutrient holds, if any.
  static std::optional<CNutrientId> OfColumn(std::string_view column);

  constexpr size_t Index() const { return m_index; }
  // The reference is to the static table, so it outlives the id it was asked from.
  constexpr const SNutrientInfo& Info() const { return kNutrientInfo[m_index]; }
  constexpr std::string_view Key() const { return Info().key; }

  // Compares places in the table, so sorted ids come out in list order, energy before protein. The
  // defaulted operator also supplies ==.
  constexpr auto operator<=>(const CNutrientId&) const = default;

 private:
  // One byte keeps an id as cheap to copy as a number.
  uint8_t m_index = 0;
};

// Every id, in order.
std::array<CNutrientId, kNutrientIdCount> AllNutrientIds();

// The id of each of the ten (Weight has none).
std::optional<CNutrientId> NutrientIdOf(ENutrient n);
