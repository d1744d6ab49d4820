/*
 * Answers a request for one of the forced dialogs, either through the replacement function held in
 * the hooks or by running the matching calculator dialog on the shared parts.
 */
#include "planner/ui/forced_dialogs.h"

#include "calc/ui/about_you_dialog.h"
#include "calc/ui/calculators.h"
#include "calc/ui/caloric_expenditure_dialog.h"
#include "calc/ui/caloric_need_dialog.h"
#include "calc/ui/intake_preference_dialog.h"

CScopedForcedDialogRunner::CScopedForcedDialogRunner(SForcedDialogHooks& hooks,
                                                     ForcedDialogRunner runner)
    : CScopedReplacement(hooks.runner, std::move(runner)) {}

bool RunForcedDialog(const SForcedDialogHooks& hooks, const SCalculatorParts& parts,
                     EForcedDialog which, QWidget* owner) {
  // A runner in the hooks takes over completely: its answer is returned as it is and parts is left
  // unused.
  if (hooks.runner) return hooks.runner(which, owner);
  switch (which) {
    case EForcedDialog::kAboutYou:
      return RunAboutYouDialog(parts.profile, owner);
    case EForcedDialog::kCaloricNeed:
      return RunCaloricNeedDialog(parts.profile, owner);
    case EForcedDialog::kIntakePreference:
      return RunIntakePreferenceDialog(parts.profile, parts.intakeTargets, owner);
    case EForcedDialog::kCaloricExpenditure:
      return RunCaloricExpenditureDialog(parts.profile, owner);
  }
  // Reached just by a value outside the enumeration, as the cases above all return.
  return false;
}
