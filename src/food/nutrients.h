#pragma once
// CNutrients: the ten nutrient amounts (weight, energy, protein, ... calcium) of a food
// entry, a meal or a day, whole numbers in display units, with their integer arithmetic.
#include <array>
#include <cstddef>
#include <cstdint>

// Nutrient indexes, the order of every vector, table record, graph series and column.
enum ENutrient : int {
  kWeight = 0,
  kEnergy,
  kProtein,
  kCarbohydrate,
  kTotalFat,
  kCholesterol,
  kSodium,
  kFiber,
  kPotassium,
  kCalcium,
};
inline constexpr int kNutrientCount = 10;

// Strings: name 800 + i (850 + i the same texts), short name 860 + i, unit 900 + i,
// short unit 950 + i.
inline constexpr int kNutrientNameBase = 800;
inline constexpr int kNutrientName2Base = 850;
inline constexpr int kNutrientShortNameBase = 860;
inline constexpr int kNutrientUnitBase = 900;
inline constexpr int kNutrientShortUnitBase = 950;

// Scale of the stored table value per nutrient; index 0 is never a divisor.
inline constexpr std::array<uint16_t, kNutrientCount> kStorageScale = {1,  10, 100, 100, 100,
                                                                       10, 1,  10,  1,   1};

// Ten signed 32-bit amounts in display units.
class CNutrients {
 public:
  CNutrients() = default;

  int32_t operator[](int i) const { return m_value[static_cast<size_t>(i)]; }
  int32_t& operator[](int i) { return m_value[static_cast<size_t>(i)]; }
  const std::array<int32_t, kNutrientCount>& Values() const { return m_value; }

  CNutrients& Clear();
  // Every value set to the signed 16-bit number v.
  CNutrients& SetAll(int16_t v);
  // Negative components of the other operand count as 0.
  CNutrients& Add(const CNutrients& other);
  CNutrients& Subtract(const CNutrients& other);
  CNutrients& operator+=(const CNutrients& other) { return Add(other); }
  CNutrients& operator-=(const CNutrients& other) { return Subtract(other); }
  // Each value / n, truncating toward zero; n at least 1.
  CNutrients DivideBy(uint16_t n) const;

  uint16_t PercentFromFat() const;
  uint16_t PercentFromProtein() const;
  uint16_t PercentFromCarbohydrate() const;
  // The printout's test: fat percentage strictly above the level.
  bool FatWarning(uint16_t level) const;

  bool operator==(const CNutrients& other) const = default;

 private:
  std::array<int32_t, kNutrientCount> m_value{};
};

// The fat warning level of the run, a percentage of energy from fat (30 until set); the
// session owns it.
class CFatWarningLevel {
 public:
  uint16_t Percent() const { return m_percent; }
  void Set(uint16_t percent) { m_percent = percent; }

 private:
  uint16_t m_percent = 30;
};
