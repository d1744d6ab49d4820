/*
 * Takes back the newest recorded weight change inside one EditWeightLog call, so the comparison
 * and the write happen under the same folder lock.
 */
#include "diary/weight_history.h"

SWeightEditResult CWeightHistory::Undo(bool* changed) {
  *changed = false;
  if (m_steps.empty()) return {};
  const SWeightChange step = m_steps.back();
  const SWeightEditResult r = EditWeightLog(step.diary, [&](CWeightLog& log) {
    const SWeightEntry* now = log.Find(step.date);
    // A date without an entry matches only a step that removed one.
    const bool asLeft =
        now == nullptr ? !step.after.has_value() : step.after.has_value() && *now == *step.after;
    if (!asLeft) {
      *changed = true;
      // Skips the write without setting an error, so the outdated step is still popped below.
      return false;
    }
    if (step.before)
      log.Set(*step.before);
    else
      log.Remove(step.date);
    return true;
  });
  if (r.Ok()) m_steps.pop_back();
  return r;
}
