#include "calc/caloric_equivalence.h"

#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/string_table.h"
#include "calc/activity_table.h"
#include "calc/person.h"
#include "food/number_text.h"
#include "res/string_ids.h"

std::string CaloricEquivalenceText(const CProfile& profile, int32_t calories) {
  int32_t a = ReadProfileInt(kCalExpFavoriteActivity, profile);
  if (a < 0 || a > kActivityCount - 1) a = -1;
  // The person's weight once the profile holds one; the caloric expenditure's until then.
  const int32_t w = ProfileHasPerson(profile) ? WholePounds(ReadPerson(profile).weightKg)
                                              : ReadProfileInt(kEquivalenceWeight, profile);
  // A weight of 0 can only come from a hand-edited profile; it would divide by zero.
  if (calories == -1 || w == -1 || w == 0) return {};
  if (a == -1) return StringOrEmpty(IDS_SELECT_FAVORITE_ACTIVITY);
  // The product wraps in 32 bits rather than overflowing.
  const auto energy = static_cast<int32_t>(static_cast<uint32_t>(calories) * 1100u);
  const int32_t divisor = w * ActivityTable()[static_cast<size_t>(a)].factor;
  return FormatString(IDS_CALORIC_EQUIVALENCE, {WholeToText(energy / divisor), ActivityName(a)});
}
