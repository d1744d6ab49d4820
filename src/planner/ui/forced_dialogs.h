#pragma once
#include <functional>

#include "base/scoped_replacement.h"

class QWidget;
struct SCalculatorParts;

// The dialogs a day window forces on a profile that lacks the user's data: About you
// first, then (under the classic values) the caloric need, the intake preference and the
// caloric expenditure.
enum class EForcedDialog { kAboutYou, kCaloricNeed, kIntakePreference, kCaloricExpenditure };

// Tests answer the forced dialogs in place of the user (an empty function means the real
// dialogs). The view shows each again until its value is stored, so an answer that stores
// nothing would be asked forever.
using ForcedDialogRunner = std::function<bool(EForcedDialog, QWidget*)>;

// The runner of the run; the session owns it.
struct SForcedDialogHooks {
  ForcedDialogRunner runner;
};

// Runs one of them modally on the calculators' parts, or the runner of hooks when there is
// one; true on OK.
bool RunForcedDialog(const SForcedDialogHooks& hooks, const SCalculatorParts& parts,
                     EForcedDialog which, QWidget* owner);

// Runs the forced dialogs of hooks with runner while it lives; the runner it replaced comes
// back after.
class CScopedForcedDialogRunner : public CScopedReplacement<ForcedDialogRunner> {
 public:
  CScopedForcedDialogRunner(SForcedDialogHooks& hooks, ForcedDialogRunner runner);
};
