/*
 * Turns ISO dates into text and back, and finds dates inside file names. Parsing checks the shape
 * first, then the digits, and leaves it to MakeDate to refuse days the calendar lacks.
 */
#include "diary/day_date.h"

#include <cstdio>

namespace {

bool Digits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  // Empty text is refused, since the loop alone would accept it.
  return !s.empty();
}

int Number(std::string_view s) {
  // The text must be digits only, checked before by Digits; four of them give at most 9999, so n
  // cannot overflow.
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

std::optional<SDayDate> MakeDate(int y, int m, int d) {
  const std::chrono::year_month_day ymd{std::chrono::year{y},
                                        std::chrono::month{static_cast<unsigned>(m)},
                                        std::chrono::day{static_cast<unsigned>(d)}};
  // Refuses dates such as 2026-02-30, which would otherwise turn into a day in March.
  if (!ymd.ok()) return std::nullopt;
  return SDayDate{ymd};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<SDayDate> ParseIsoDate(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  if (!Digits(t.substr(0, 4)) || !Digits(t.substr(5, 2)) || !Digits(t.substr(8, 2)))
    return std::nullopt;
  return MakeDate(Number(t.substr(0, 4)), Number(t.substr(5, 2)), Number(t.substr(8, 2)));
}

std::string IsoDateText(SDayDate date) {
  const std::chrono::year_month_day ymd{date};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return buf;
}

std::optional<SDayDate> DateInFileName(std::string_view name) {
  // A digit right before or after the match means it is part of a longer number.
  auto apart = [&](size_t pos, size_t len) {
    return (pos == 0 || !IsDigit(name[pos - 1])) &&
           (pos + len == name.size() || !IsDigit(name[pos + len]));
  };
  // Adding to i instead of subtracting from size() keeps names shorter than ten characters from
  // wrapping below zero.
  for (size_t i = 0; i + 10 <= name.size(); ++i) {
    if (!apart(i, 10)) continue;
    if (auto d = ParseIsoDate(name.substr(i, 10))) return d;
  }
  for (size_t i = 0; i + 8 <= name.size(); ++i) {
    const std::string_view s = name.substr(i, 8);
    if (!Digits(s) || !apart(i, 8)) continue;
    // An impossible date does not end the search: "20269999-20261223.ov3" fails at 0 and matches
    // at 9.
    if (auto d = MakeDate(Number(s.substr(0, 4)), Number(s.substr(4, 2)), Number(s.substr(6, 2))))
      return d;
  }
  return std::nullopt;
}

std::string DiaryFileName(SDayDate date) { return IsoDateText(date) + ".ov3"; }
