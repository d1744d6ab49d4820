#pragma once
#include <functional>

#include "base/scoped_replacement.h"

class QWidget;

// The dialogs a day window forces on a profile that lacks the user's data.
enum class EForcedDialog { kCaloricNeed, kIntakePreference, kCaloricExpenditure };

// Runs one of them modally; true on OK.
bool RunForcedDialog(EForcedDialog which, QWidget* owner);

// Tests answer the forced dialogs in place of the user (an empty function means the real
// dialogs). The view shows each again until its value is stored, so an answer that stores
// nothing would be asked forever.
using ForcedDialogRunner = std::function<bool(EForcedDialog, QWidget*)>;

// The runner of the run; the session owns it.
struct SForcedDialogHooks {
  ForcedDialogRunner runner;
};

// Runs the forced dialogs with runner while it lives; the runner it replaced comes back after.
class CScopedForcedDialogRunner : public CScopedReplacement<ForcedDialogRunner> {
 public:
  explicit CScopedForcedDialogRunner(ForcedDialogRunner runner);
};
