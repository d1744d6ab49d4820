#pragma once
// The profile of a user past the first run: what the dialogs a new day window asks for on
// an empty profile store when answered (About you as it opens, the caloric need and the caloric
// expenditure with OK on their defaults, the intake preference at the day view's own
// bounds, 1 to 9999, so that no preference narrows a bar). Tests and benchmarks share it.

#include "base/profile.h"
#include "base/profile_keys.h"
#include "calc/caloric_expenditure.h"
#include "calc/intake_preference.h"
#include "calc/person.h"
#include "calc/recommended_intake.h"

namespace orvanel::test {

// About you confirmed as it opens: the calculators' defaults, under the profile's reference
// values.
inline void StoreAboutYouAnswer(CProfile& profile) {
  SPerson p = ReadPerson(profile);
  p.confirmed = true;
  WritePerson(profile, p);
}

inline void StoreCaloricNeedAnswer(CProfile& profile) { WriteCaloricNeed(profile, SCaloricNeed{}); }

inline void StoreIntakePreferenceAnswer(CProfile& profile) {
  for (int k = 1; k <= kIntakeRows; ++k) {
    WriteProfileText(NipLowKey(k), kNipViewLowDefault, profile);
    WriteProfileText(NipHighKey(k), kNipViewHighDefault, profile);
  }
}

inline void StoreCaloricExpenditureAnswer(CProfile& profile) {
  WriteCaloricExpenditure(profile, SCaloricExpenditure{});
}

inline void WriteFirstRunProfile(CProfile& profile) {
  StoreCaloricNeedAnswer(profile);
  StoreIntakePreferenceAnswer(profile);
  StoreCaloricExpenditureAnswer(profile);
}

}  // namespace orvanel::test
