#pragma once
// CDay: the six meals of a day file read for another purpose than editing (the weight
// plan, trends, orvanel-cli).
#include <array>

#include "day/meal.h"

// Six meals, breakfast to evening snack. The document holds one; other days' files
// are read into one to total them.
class CDay {
 public:
  CMeal& Meal(int m) { return m_meals[static_cast<size_t>(m)]; }
  const CMeal& Meal(int m) const { return m_meals[static_cast<size_t>(m)]; }
  void Clear();
  size_t EntryCount() const;
  // The day total, a personal food's values from personal.
  CNutrients Totals(CPersonalFoods& personal) const;

  bool operator==(const CDay&) const = default;

 private:
  std::array<CMeal, kMealCount> m_meals;
};
