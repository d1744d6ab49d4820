#pragma once
#include "food/nutrients.h"

// What a day is set against for the whole run: the recommended intake and the user's
// preferred ranges, rows 1 to 9. The session owns them.
class CIntakeTargets {
 public:
  const CNutrients& Recommended() const { return m_recommended; }
  const CNutrients& PreferredLow() const { return m_preferredLow; }
  const CNutrients& PreferredHigh() const { return m_preferredHigh; }

  void SetRecommended(const CNutrients& recommended) { m_recommended = recommended; }
  void SetPreferred(const CNutrients& low, const CNutrients& high) {
    m_preferredLow = low;
    m_preferredHigh = high;
  }
  // Row k (1 to 9) of the preferred ranges.
  void SetPreferredRow(int k, int32_t low, int32_t high) {
    m_preferredLow[k] = low;
    m_preferredHigh[k] = high;
  }

 private:
  CNutrients m_recommended;
  CNutrients m_preferredLow;
  CNutrients m_preferredHigh;
};
