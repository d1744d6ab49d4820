#pragma once
// Preferred ranges that follow the recommended intake: a row that still holds the range
// suggested around the intake it was set against moves with the intake; a row the user
// typed stays, unless the user agrees to move it too.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/intake_preference.h"
#include "food/nutrients.h"

class CProfile;

// The suggested ranges of rows 1 to 9 (index 0 unused).
struct SSuggestedRanges {
  CNutrients low, high;
  bool operator==(const SSuggestedRanges& o) const;
};

// "NIP" / "Basis": the suggestions the stored ranges were last set against, as
// "2385-2915,58-71,..." (nine rows); nullopt when none is stored or it does not read.
std::optional<SSuggestedRanges> ReadRangeBasis(const CProfile& profile);
void WriteRangeBasis(CProfile& profile, const SSuggestedRanges& basis);

struct SRangeFollow {
  SIntakePreference ranges;                  // after following; typed rows as they were
  std::array<bool, kNutrientCount> typed{};  // typed rows the new suggestion would change
  bool followed = false;                     // a row moved with the intake
  bool AnyTyped() const;
};

// The stored ranges, set against basis (none: every row counts as typed), brought to the
// suggestions of now.
SRangeFollow FollowSuggestions(const SIntakePreference& stored,
                               const std::optional<SSuggestedRanges>& basis,
                               const SSuggestedRanges& now);
// The typed rows moved to now as well.
void MoveTypedRows(SRangeFollow* f, const SSuggestedRanges& now);

// Asked once when typed rows would move, with their nutrient indexes; true moves them.
using MoveTypedRowsQuestion = std::function<bool(const std::vector<int>& rows)>;

// Brings the stored preferred ranges to the suggestions of now: does nothing while no
// range is stored or the basis is now, and takes ranges stored without a basis (by an
// older program) as set against now; otherwise rows that came from the intake follow,
// the question decides the typed ones, and the ranges and the basis are stored, so that
// the same change is never asked about twice. Returns the ranges as they now stand
// (nullopt while none are stored).
std::optional<SIntakePreference> FollowRecommendedIntake(CProfile& profile,
                                                         const SSuggestedRanges& now,
                                                         const MoveTypedRowsQuestion& ask);
