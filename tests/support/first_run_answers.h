#pragma once
// Each dialog a new day window forces on an empty profile, answered as a first run answers
// it (see first_run_profile.h).
#include "base/profile.h"
#include "planner/ui/forced_dialogs.h"
#include "support/first_run_profile.h"

namespace orvanel::test {

inline void StoreFirstRunAnswer(EForcedDialog which, CProfile& profile) {
  switch (which) {
    case EForcedDialog::kAboutYou:
      StoreAboutYouAnswer(profile);
      break;
    case EForcedDialog::kCaloricNeed:
      StoreCaloricNeedAnswer(profile);
      break;
    case EForcedDialog::kIntakePreference:
      StoreIntakePreferenceAnswer(profile);
      break;
    case EForcedDialog::kCaloricExpenditure:
      StoreCaloricExpenditureAnswer(profile);
      break;
  }
}

}  // namespace orvanel::test
