#include "calc/caloric_equivalence.h"

std::string CaloricEquivalenceText(int32_t calories) {
  (void)calories;
  return {};
}
