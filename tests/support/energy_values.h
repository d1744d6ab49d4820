#pragma once
// Values of the energy nutrients alone, for tests of the calorie shares.
#include <cstdint>

#include "food/nutrients.h"

namespace orvanel::test {

inline CNutrients EnergyValues(int32_t energy, int32_t protein, int32_t carbohydrate, int32_t fat) {
  CNutrients n;
  n[kEnergy] = energy;
  n[kProtein] = protein;
  n[kCarbohydrate] = carbohydrate;
  n[kTotalFat] = fat;
  return n;
}

}  // namespace orvanel::test
