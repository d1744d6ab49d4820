/*
 * Clears, counts and totals a day by walking its meals; nothing is cached, so results follow later
 * edits.
 */
#include "day/day.h"

void CDay::Clear() {
  for (CMeal& m : m_meals) m.RemoveAll();
}

size_t CDay::EntryCount() const {
  size_t n = 0;
  for (const CMeal& m : m_meals) n += m.Count();
  return n;
}

CNutrients CDay::Totals(CPersonalFoods& personal) const {
  CNutrients t;
  for (const CMeal& m : m_meals) t.Add(m.Totals(personal));
  return t;
}
