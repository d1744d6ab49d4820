#include "planner/food_history.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "base/profile.h"
#include "base/profile_keys.h"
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
    const std::string_view piece = text.substr(0, comma);
    unsigned v = 0;
    const auto r = std::from_chars(piece.data(), piece.data() + piece.size(), v);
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

std::vector<uint16_t> Existing(CPersonalFoods& foods, const std::vector<uint16_t>& list) {
  CPersonalSnapshot personal(foods);
  if (foods.Present()) personal.NeedAll();
  const CPersonalTable& table = personal.Table();
  std::vector<uint16_t> out;
  for (uint16_t f : list) {
    const size_t k = f - static_cast<size_t>(kFirstPersonalFood);
    if (f < kBuiltInFoodCount ||
        (f >= kFirstPersonalFood && k < table.Count() && !table.Removed(k)))
      out.push_back(f);
  }
  return out;
}

constexpr size_t kFavoriteCap = 1000;

}  // namespace

CFoodHistory::CFoodHistory(CProfile& profile, CPersonalFoods& personal)
    : m_profile(profile),
      m_personal(personal),
      m_recent(FoodsOfText(ReadProfileText(kRecentFoods, profile), kRecentCount)),
      m_favorites(FoodsOfText(ReadProfileText(kFavoriteFoods, profile), kFavoriteCap)) {}

std::vector<uint16_t> CFoodHistory::Recent() const { return Existing(m_personal, m_recent); }
std::vector<uint16_t> CFoodHistory::Favorites() const { return Existing(m_personal, m_favorites); }

bool CFoodHistory::IsFavorite(uint16_t food) const {
  return std::find(m_favorites.begin(), m_favorites.end(), food) != m_favorites.end();
}

void CFoodHistory::NoteAdded(uint16_t food) {
  m_recent.erase(std::remove(m_recent.begin(), m_recent.end(), food), m_recent.end());
  m_recent.insert(m_recent.begin(), food);
  if (m_recent.size() > kRecentCount) m_recent.resize(kRecentCount);
  Save();
}

bool CFoodHistory::ToggleFavorite(uint16_t food) {
  const auto at = std::find(m_favorites.begin(), m_favorites.end(), food);
  const bool now = at == m_favorites.end();
  if (now && m_favorites.size() < kFavoriteCap)
    m_favorites.push_back(food);
  else if (!now)
    m_favorites.erase(at);
  Save();
  return now && IsFavorite(food);
}

void CFoodHistory::Save() const {
  WriteProfileText(kRecentFoods, TextOfFoods(m_recent), m_profile);
  WriteProfileText(kFavoriteFoods, TextOfFoods(m_favorites), m_profile);
}
