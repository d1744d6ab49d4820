#pragma once
#include <functional>

class QWidget;

// The dialogs a day window forces on a profile that lacks the user's data.
enum class EForcedDialog { kCaloricNeed, kIntakePreference, kCaloricExpenditure };

// Runs one of them modally; true on OK.
bool RunForcedDialog(EForcedDialog which, QWidget* owner);

// Tests answer the forced dialogs in place of the user (an empty function restores the
// real dialogs) and get back the one they replaced. The view shows each again until its
// value is stored, so an answer that stores nothing would be asked forever.
using ForcedDialogRunner = std::function<bool(EForcedDialog, QWidget*)>;
ForcedDialogRunner SetForcedDialogRunner(ForcedDialogRunner runner);
