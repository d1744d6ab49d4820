/*
 * Keeps the changes in one vector split at m_done: those before it are applied, those from it on
 * can be redone.
 */
#include "planner/day_history.h"

void CDayHistory::Record(CDayChange applied) {
  m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
  // A saved state past m_done needed steps just erased.
  if (m_saved && *m_saved > m_done) m_saved.reset();
  m_steps.push_back(std::move(applied));
  ++m_done;
}

const CDayChange* CDayHistory::Undo(CDay& day, CNutrientAnalysis& totals) {
  if (!CanUndo()) return nullptr;
  CDayChange& c = m_steps[--m_done];
  c.Revert(day, totals);
  return &c;
}

const CDayChange* CDayHistory::Redo(CDay& day, CNutrientAnalysis& totals) {
  if (!CanRedo()) return nullptr;
  CDayChange& c = m_steps[m_done++];
  c.Apply(day, totals);
  return &c;
}
