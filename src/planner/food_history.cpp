/*
 * Holds the recent foods, their last grams and the favourites in vectors, and mirrors them as
 * comma-separated text in the profile. The constructor parses the three texts; after that the
 * profile is only written, as NoteAdded and ToggleFavorite edit the vectors and end in Save. The
 * vectors may name personal foods that have since gone: Recent and Favorites filter them out of
 * the copies they return, while the stored lists keep them.
 */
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
    // The whole piece must be a number: "12a" stops before its end, an empty piece gives an error,
    // and 70000 is past 16 bits. So "312,,12a,70000,312,1" yields 312 and 1, the repeat being
    // dropped as well.
    if (r.ec == std::errc() && r.ptr == piece.data() + piece.size() && v <= 0xFFFF &&
        std::find(out.begin(), out.end(), static_cast<uint16_t>(v)) == out.end())
      out.push_back(static_cast<uint16_t>(v));
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return out;
}

// "312:210,1:244": food and grams; anything else is passed over.
std::vector<std::pair<uint16_t, uint16_t>> GramsOfText(std::string_view text, size_t cap) {
  std::vector<std::pair<uint16_t, uint16_t>> out;
  while (!text.empty() && out.size() < cap) {
    const size_t comma = text.find(',');
    const std::string_view piece = text.substr(0, comma);
    const size_t colon = piece.find(':');
    unsigned f = 0, g = 0;
    if (colon != std::string_view::npos) {
      const auto a = std::from_chars(piece.data(), piece.data() + colon, f);
      const auto b = std::from_chars(piece.data() + colon + 1, piece.data() + piece.size(), g);
      // A zero amount is passed over, since 0 stands for "not known" in RecentGrams. Repeated
      // foods are kept here; the lookup takes the first.
      if (a.ec == std::errc() && a.ptr == piece.data() + colon && b.ec == std::errc() &&
          b.ptr == piece.data() + piece.size() && f <= 0xFFFF && g > 0 && g <= 0xFFFF)
        out.emplace_back(static_cast<uint16_t>(f), static_cast<uint16_t>(g));
    }
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return out;
}

std::string TextOfFoods(const std::vector<uint16_t>& foods) {
  std::string out;
  for (uint16_t f : foods) out += (out.empty() ? "" : ",") + std::to_string(f);
  return out;
}

// Copies list without the foods that can't be shown, keeping the order. Indexes between the
// built-in foods and kFirstPersonalFood belong to neither table and are dropped.
std::vector<uint16_t> Existing(CPersonalFoods& foods, const std::vector<uint16_t>& list) {
  CPersonalSnapshot personal(foods);
  if (foods.Present()) personal.NeedAll();
  const CPersonalTable& table = personal.Table();
  std::vector<uint16_t> out;
  for (uint16_t f : list) {
    // Wraps to a huge value for a built-in food, so k counts only once f >= kFirstPersonalFood has
    // been tested.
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
      m_recentGrams(GramsOfText(ReadProfileText(kRecentFoodGrams, profile), kRecentCount)),
      m_favorites(FoodsOfText(ReadProfileText(kFavoriteFoods, profile), kFavoriteCap)) {}

std::vector<uint16_t> CFoodHistory::Recent() const { return Existing(m_personal, m_recent); }
std::vector<uint16_t> CFoodHistory::Favorites() const { return Existing(m_personal, m_favorites); }

bool CFoodHistory::IsFavorite(uint16_t food) const {
  return std::find(m_favorites.begin(), m_favorites.end(), food) != m_favorites.end();
}

uint16_t CFoodHistory::RecentGrams(uint16_t food) const {
  // The grams text is parsed on its own and may name foods that are not in the recent list; their
  // amounts are not reported.
  if (std::find(m_recent.begin(), m_recent.end(), food) == m_recent.end()) return 0;
  for (const auto& [f, g] : m_recentGrams)
    if (f == food) return g;
  return 0;
}

// Moves food to the front: with 5, 7, 9 stored, adding 9 gives 9, 5, 7. The list is trimmed before
// the grams are pruned, so a food pushed off the end loses its amount in the same call.
void CFoodHistory::NoteAdded(uint16_t food, uint16_t grams) {
  m_recent.erase(std::remove(m_recent.begin(), m_recent.end(), food), m_recent.end());
  m_recent.insert(m_recent.begin(), food);
  if (m_recent.size() > kRecentCount) m_recent.resize(kRecentCount);
  // Only the recent foods keep their grams.
  std::erase_if(m_recentGrams, [&](const auto& fg) {
    return fg.first == food ||
           std::find(m_recent.begin(), m_recent.end(), fg.first) == m_recent.end();
  });
  // The food's old amount is already erased above, so adding with 0 grams forgets it.
  if (grams != 0) m_recentGrams.insert(m_recentGrams.begin(), {food, grams});
  Save();
}

bool CFoodHistory::ToggleFavorite(uint16_t food) {
  const auto at = std::find(m_favorites.begin(), m_favorites.end(), food);
  const bool now = at == m_favorites.end();
  // With the list full nothing is added, and the IsFavorite test in the return then reports false.
  if (now && m_favorites.size() < kFavoriteCap)
    m_favorites.push_back(food);
  else if (!now)
    m_favorites.erase(at);
  Save();
  return now && IsFavorite(food);
}

void CFoodHistory::Save() const {
  WriteProfileText(kRecentFoods, TextOfFoods(m_recent), m_profile);
  std::string grams;
  for (const auto& [f, g] : m_recentGrams)
    grams += (grams.empty() ? "" : ",") + std::to_string(f) + ":" + std::to_string(g);
  WriteProfileText(kRecentFoodGrams, grams, m_profile);
  WriteProfileText(kFavoriteFoods, TextOfFoods(m_favorites), m_profile);
}
