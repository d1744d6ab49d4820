#pragma once
// CFoodHistory: the recent and favorite foods that the food chooser offers first.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class CPersonalFoods;
class CProfile;

// What entering days leaves behind across days and runs, kept in the profile: the foods
// added last (most recent first, each once) with the grams last eaten of each, and the foods
// marked as favourites.
class CFoodHistory {
 public:
  static constexpr size_t kRecentCount = 50;

  // Read from profile; personal tells which personal foods are still in the file.
  CFoodHistory(CProfile& profile, CPersonalFoods& personal);

  // Listed as the food lists show them: a personal food no longer in the file is left out.
  std::vector<uint16_t> Recent() const;
  std::vector<uint16_t> Favorites() const;
  bool IsFavorite(uint16_t food) const;
  // The grams of food f last eaten, 0 when not known (a recent food of an older profile).
  uint16_t RecentGrams(uint16_t food) const;

  // Grams of food f were eaten (added to a meal, or an entry of it changed to them): first of
  // the recent foods, the oldest past 50 dropped.
  void NoteAdded(uint16_t food, uint16_t grams = 0);
  // Marks or unmarks f as a favourite; true when it is one now.
  bool ToggleFavorite(uint16_t food);

 private:
  void Save() const;

  CProfile& m_profile;
  CPersonalFoods& m_personal;
  std::vector<uint16_t> m_recent;
  std::vector<std::pair<uint16_t, uint16_t>> m_recentGrams;  // food, grams
  std::vector<uint16_t> m_favorites;
};
