#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "planner/day_change.h"

// The undo history of one day window: the changes applied, the ones undone and which
// state was last saved, so the modified mark can follow the history.
class CDayHistory {
 public:
  // A change just applied; steps that were undone are dropped.
  void Record(CDayChange applied);
  bool CanUndo() const { return m_done > 0; }
  bool CanRedo() const { return m_done < m_steps.size(); }
  // The step Undo would take back and the one Redo would apply; null when there is none.
  const CDayChange* NextUndo() const { return CanUndo() ? &m_steps[m_done - 1] : nullptr; }
  const CDayChange* NextRedo() const { return CanRedo() ? &m_steps[m_done] : nullptr; }
  // Reverts the last step; the change undone, or nothing when there is none.
  const CDayChange* Undo(CDay& day, CNutrientAnalysis& totals);
  // Applies again the last undone step.
  const CDayChange* Redo(CDay& day, CNutrientAnalysis& totals);

  void MarkSaved() { m_saved = m_done; }
  // True when the day is as it was last saved (or opened).
  bool AtSaved() const { return m_saved == m_done; }

 private:
  std::vector<CDayChange> m_steps;
  size_t m_done = 0;
  // Steps applied at the saved state; none once that state can no longer be reached.
  std::optional<size_t> m_saved = 0;
};
