/*
 * Shows the dialog asked for: the session's replacement runner answers when one is set, otherwise
 * the real dialog opens and its result is passed back.
 */
#include "planner/ui/forced_dialogs.h"

#include "base/session_parts.h"
#include "calc/ui/caloric_expenditure_dialog.h"
#include "calc/ui/caloric_need_dialog.h"
#include "calc/ui/intake_preference_dialog.h"

namespace {
ForcedDialogRunner& Runner() { return SessionPart<SForcedDialogHooks>().runner; }
}  // namespace

CScopedForcedDialogRunner::CScopedForcedDialogRunner(ForcedDialogRunner runner)
    : CScopedReplacement(Runner(), std::move(runner)) {}

bool RunForcedDialog(EForcedDialog which, QWidget* owner) {
  if (Runner()) return Runner()(which, owner);
  switch (which) {
    case EForcedDialog::kCaloricNeed:
      return RunCaloricNeedDialog(owner);
    case EForcedDialog::kIntakePreference:
      return RunIntakePreferenceDialog(owner);
    case EForcedDialog::kCaloricExpenditure:
      return RunCaloricExpenditureDialog(owner);
  }
  // Reached only by a value outside the three enumerators, which counts as not confirmed.
  return false;
}
