#include "planner/analysis_values.h"

CNutrients& RecommendedIntake() {
  static CNutrients v;
  return v;
}
CNutrients& PreferredLow() {
  static CNutrients v;
  return v;
}
CNutrients& PreferredHigh() {
  static CNutrients v;
  return v;
}
CNutrients& AnalysisValues() {
  static CNutrients v;
  return v;
}
int32_t& CurrentCaloricValue() {
  static int32_t v = -1;
  return v;
}
