#pragma once
// The diary's dates as Qt's.
#include <QDate>

#include "diary/day_date.h"

inline QDate ToQDate(SDayDate d) {
  const std::chrono::year_month_day ymd{d};
  return QDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
               static_cast<int>(static_cast<unsigned>(ymd.day())));
}

// A date Qt holds that the diary's calendar cannot (beyond the year 9999, before year 1) is
// nothing.
inline std::optional<SDayDate> FromQDate(QDate d) {
  if (!d.isValid() || d.year() < 1 || d.year() > 9999) return std::nullopt;
  return SDayDate{std::chrono::year_month_day{std::chrono::year{d.year()},
                                              std::chrono::month{static_cast<unsigned>(d.month())},
                                              std::chrono::day{static_cast<unsigned>(d.day())}}};
}
