/*
 * Parses tab-separated rows of reference intakes once, then answers lookups by filtering them on
 * sex and age. The constructor fills the rows and the lowest starting age; the const lookups read
 * both, and the single-nutrient one searches the list that the full one builds. The embedded table
 * is built on its first use.
 */
#include "quality/dri_targets.h"

#include <algorithm>
#include <charconv>

#include "base/embedded_lines.h"

extern const unsigned char kEmbeddedDriTargets[];
extern const unsigned long kEmbeddedDriTargets_size;

namespace {

// Neighbouring tabs give empty fields, so a field's position always tells its column. The views
// point into the line and must not outlive it.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> f;
  while (true) {
    const size_t tab = line.find('\t');
    f.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return f;
    line.remove_prefix(tab + 1);
  }
}

template <typename T>
bool Parse(std::string_view s, T* v) {
  // The number must fill the whole field: "12a" is refused, though 12 has already been written to
  // v, so callers must act on the result.
  const auto r = std::from_chars(s.data(), s.data() + s.size(), *v);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

CDriTable::CDriTable(std::string_view text) {
  ForEachEmbeddedLine(
      reinterpret_cast<const unsigned char*>(text.data()), text.size(), [&](std::string_view line) {
        // nutrient, unit, kind, sex, age_from, age_to, value, per_kg, upper_limit,
        // upper_limit_of, upper_limit_note
        const auto f = Split(line);
        if (f.size() < 10) return;
        const auto id = CNutrientId::Find(f[0]);
        SRow row;
        if (!id || (f[2] != "RDA" && f[2] != "AI")) return;
        row.sex = f[3] == "male" ? 1 : f[3] == "female" ? 2 : f[3] == "any" ? 0 : -1;
        if (row.sex < 0 || !Parse(f[4], &row.ageFrom) || !Parse(f[5], &row.ageTo) ||
            !Parse(f[6], &row.target.amount))
          return;
        row.target.id = *id;
        row.target.adequateIntake = f[2] == "AI";
        row.perKg = f[7] == "1";
        double limit = 0;
        // A limit that does not parse leaves the row valid without one.
        if (Parse(f[8], &limit)) {
          row.target.upperLimit = limit;
          row.target.upperLimitOf = CNutrientId::Find(f[9]);
        }
        if (f.size() > 10) row.target.upperLimitNote = std::string(f[10]);
        m_rows.push_back(std::move(row));
      });
  if (!m_rows.empty()) {
    m_youngest = std::min_element(m_rows.begin(), m_rows.end(), [](const SRow& a, const SRow& b) {
                   return a.ageFrom < b.ageFrom;
                 })->ageFrom;
  }
}

std::vector<SDriTarget> CDriTable::TargetsFor(bool female, int age, double weightKg) const {
  const int sex = female ? 2 : 1;
  age = std::max(age, m_youngest);
  std::vector<SDriTarget> out;
  for (const SRow& r : m_rows) {
    // Both ends of a band are inclusive: after a band 19 to 30 the next must start at 31, or age
    // 30 matches twice.
    if ((r.sex != 0 && r.sex != sex) || age < r.ageFrom || age > r.ageTo) continue;
    SDriTarget t = r.target;
    // An amount of 0.8 per kilogram at 70 kg becomes 56.
    if (r.perKg) t.amount *= weightKg;
    out.push_back(std::move(t));
  }
  return out;
}

std::optional<SDriTarget> CDriTable::TargetFor(CNutrientId id, bool female, int age,
                                               double weightKg) const {
  for (SDriTarget& t : TargetsFor(female, age, weightKg)) {
    if (t.id == id) return std::move(t);
  }
  return std::nullopt;
}

const CDriTable& EmbeddedDriTable() {
  static const CDriTable table(std::string_view(reinterpret_cast<const char*>(kEmbeddedDriTargets),
                                                kEmbeddedDriTargets_size));
  return table;
}
