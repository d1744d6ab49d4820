/*
 * Keeps the recent and favourite foods as lists of indexes, stored in the profile as text with
 * commas. The constructor reads both lists, and each change writes both back at once. Foods that
 * no longer exist are filtered out of the returned copies only, so the stored lists still hold
 * them.
 */
#include "planner/entry_session.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/session_parts.h"
#include "food/food_compute.h"
#include "food/food_table.h"
#include "food/personal_foods.h"
#include "planner/personal_snapshot.h"

namespace {

// "312,1,426": food indexes; anything else in the text is passed over.
std::vector<uint16_t> FoodsOfText(std::string_view text, size_t cap) {
  std::vector<uint16_t> out;
  while (!text.empty() && out.size() < cap) {
    const size_t comma = text.find(',');
    // Without a further comma the count is npos, so the last piece runs to the end of the text.
    const std::string_view piece = text.substr(0, comma);
    unsigned v = 0;
    const auto r = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    // The number must fill its piece, so "12x", " 12" and an empty piece are dropped. The range is
    // checked before the cast, which would turn 65537 into 1. Of repeated indexes the first keeps
    // its place.
    if (r.ec == std::errc() && r.ptr == piece.data() + piece.size() && v <= 0xFFFF &&
        std::find(out.begin(), out.end(), static_cast<uint16_t>(v)) == out.end())
      out.push_back(static_cast<uint16_t>(v));
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return out;
}

std::string TextOfFoods(const std::vector<uint16_t>& foods) {
  std::string out;
  for (uint16_t f : foods) out += (out.empty() ? "" : ",") + std::to_string(f);
  return out;
}

std::vector<uint16_t> Existing(const std::vector<uint16_t>& foods) {
  CPersonalSnapshot personal;
  if (CPersonalFoods::Instance().Present()) personal.NeedAll();
  const CPersonalTable& table = personal.Table();
  std::vector<uint16_t> out;
  for (uint16_t f : foods) {
    // For a built-in food this wraps to a huge number, so k counts only once f is known to be at
    // least kFirstPersonalFood.
    const size_t k = f - static_cast<size_t>(kFirstPersonalFood);
    if (f < kBuiltInFoodCount ||
        (f >= kFirstPersonalFood && k < table.Count() && !table.Removed(k)))
      out.push_back(f);
  }
  return out;
}

constexpr size_t kFavouriteCap = 1000;

}  // namespace

CEntrySession& CEntrySession::Instance() { return SessionPart<CEntrySession>(); }

CEntrySession::CEntrySession(CProfile& profile)
    : m_profile(profile),
      m_recent(FoodsOfText(ReadProfileText(kRecentFoods, profile), kRecentCount)),
      m_favourites(FoodsOfText(ReadProfileText(kFavouriteFoods, profile), kFavouriteCap)) {}

std::vector<uint16_t> CEntrySession::Recent() const { return Existing(m_recent); }
std::vector<uint16_t> CEntrySession::Favourites() const { return Existing(m_favourites); }

bool CEntrySession::IsFavourite(uint16_t food) const {
  return std::find(m_favourites.begin(), m_favourites.end(), food) != m_favourites.end();
}

void CEntrySession::NoteAdded(uint16_t food) {
  // Erased before it is put in front, so a food added again moves up instead of standing twice.
  m_recent.erase(std::remove(m_recent.begin(), m_recent.end(), food), m_recent.end());
  m_recent.insert(m_recent.begin(), food);
  if (m_recent.size() > kRecentCount) m_recent.resize(kRecentCount);
  Save();
}

bool CEntrySession::ToggleFavourite(uint16_t food) {
  const auto at = std::find(m_favourites.begin(), m_favourites.end(), food);
  // The state asked for, not yet the result: with 1000 favourites the food is not added, and the
  // return line looks it up again and gives false.
  const bool now = at == m_favourites.end();
  if (now && m_favourites.size() < kFavouriteCap)
    m_favourites.push_back(food);
  else if (!now)
    m_favourites.erase(at);
  Save();
  return now && IsFavourite(food);
}

void CEntrySession::Save() const {
  WriteProfileText(kRecentFoods, TextOfFoods(m_recent), m_profile);
  WriteProfileText(kFavouriteFoods, TextOfFoods(m_favourites), m_profile);
}
