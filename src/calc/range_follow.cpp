/*
 * Keeps stored preferred ranges in step with a changing suggestion by comparing three things: the
 * stored range, the basis it was last set against, and the suggestion of now. FollowSuggestions
 * sorts the rows without touching the profile, MoveTypedRows overrides its verdict on typed ones,
 * and FollowRecommendedIntake reads the inputs, asks, and writes the ranges and then the basis.
 * The basis is kept as one text that must parse whole or counts as absent.
 */
#include "calc/range_follow.h"

#include <charconv>

#include "base/profile.h"
#include "base/profile_keys.h"

namespace {

bool ReadNumber(const char*& p, const char* end, int32_t* v) {
  const auto r = std::from_chars(p, end, *v);
  if (r.ec != std::errc()) return false;
  p = r.ptr;
  return true;
}

}  // namespace

bool SSuggestedRanges::operator==(const SSuggestedRanges& o) const {
  for (int k = 1; k <= kIntakeRows; ++k) {
    if (low[k] != o.low[k] || high[k] != o.high[k]) return false;
  }
  return true;
}

std::optional<SSuggestedRanges> ReadRangeBasis(const CProfile& profile) {
  const std::string text = profile.ReadText(kNipBasis.section, kNipBasis.key, kNipBasis.def);
  SSuggestedRanges b;
  const char* p = text.data();
  const char* end = p + text.size();
  for (int k = 1; k <= kIntakeRows; ++k) {
    // The end test has to come before *p++, which reads a character and steps past it. from_chars
    // takes a minus sign itself, so "5--3" reads as 5 and -3.
    if (!ReadNumber(p, end, &b.low[k]) || p == end || *p++ != '-' ||
        !ReadNumber(p, end, &b.high[k]))
      return std::nullopt;
    if (k < kIntakeRows && (p == end || *p++ != ',')) return std::nullopt;
  }
  if (p != end) return std::nullopt;
  return b;
}

void WriteRangeBasis(CProfile& profile, const SSuggestedRanges& basis) {
  std::string text;
  for (int k = 1; k <= kIntakeRows; ++k) {
    if (k > 1) text += ',';
    text += std::to_string(basis.low[k]) + "-" + std::to_string(basis.high[k]);
  }
  profile.WriteText(kNipBasis.section, kNipBasis.key, text);
}

bool SRangeFollow::AnyTyped() const {
  for (bool t : typed) {
    if (t) return true;
  }
  return false;
}

SRangeFollow FollowSuggestions(const SIntakePreference& stored,
                               const std::optional<SSuggestedRanges>& basis,
                               const SSuggestedRanges& now) {
  SRangeFollow f;
  f.ranges = stored;
  for (int k = 1; k <= kIntakeRows; ++k) {
    const bool atNow = stored.from[k] == now.low[k] && stored.to[k] == now.high[k];
    // A row already at the new suggestion is neither followed nor typed, so the user is not asked
    // about it.
    if (atNow) continue;
    // With basis 2385-2915 and now 2500-3000, a stored 2385-2915 becomes 2500-3000, while a stored
    // 2400-2900 is marked typed and stays. Both ends must match the basis.
    if (basis && stored.from[k] == basis->low[k] && stored.to[k] == basis->high[k]) {
      f.ranges.from[k] = static_cast<int16_t>(now.low[k]);
      f.ranges.to[k] = static_cast<int16_t>(now.high[k]);
      f.followed = true;
    } else {
      f.typed[k] = true;
    }
  }
  return f;
}

void MoveTypedRows(SRangeFollow* f, const SSuggestedRanges& now) {
  for (int k = 1; k <= kIntakeRows; ++k) {
    if (!f->typed[k]) continue;
    f->ranges.from[k] = static_cast<int16_t>(now.low[k]);
    f->ranges.to[k] = static_cast<int16_t>(now.high[k]);
    f->typed[k] = false;
    f->followed = true;
  }
}

std::optional<SIntakePreference> FollowRecommendedIntake(CProfile& profile,
                                                         const SSuggestedRanges& now,
                                                         const MoveTypedRowsQuestion& ask) {
  // The low end of row 1 stands for the whole set: when it is empty, nothing is read, asked or
  // written.
  if (ReadProfileText(NipLowKey(1), profile).empty()) return std::nullopt;
  const SIntakePreference stored = ReadIntakePreference(profile, now.low, now.high);
  const std::optional<SSuggestedRanges> basis = ReadRangeBasis(profile);
  // An empty basis compares unequal to now, so it falls through to the case below.
  if (basis == now) return stored;
  // Ranges of an older program kept no basis: they count as set against today's intake.
  if (!basis) {
    WriteRangeBasis(profile, now);
    return stored;
  }
  SRangeFollow f = FollowSuggestions(stored, basis, now);
  if (f.AnyTyped()) {
    std::vector<int> rows;
    for (int k = 1; k <= kIntakeRows; ++k) {
      if (f.typed[k]) rows.push_back(k);
    }
    // An empty ask counts as a no; calling an empty std::function would throw.
    if (ask && ask(rows)) MoveTypedRows(&f, now);
  }
  if (f.followed) {
    for (int k = 1; k <= kIntakeRows; ++k) {
      WriteProfileText(NipLowKey(k), std::to_string(f.ranges.from[k]), profile);
      WriteProfileText(NipHighKey(k), std::to_string(f.ranges.to[k]), profile);
    }
  }
  // Stored even when typed rows stayed, so the next call with the same suggestion returns early
  // instead of asking again.
  WriteRangeBasis(profile, now);
  return f.ranges;
}
