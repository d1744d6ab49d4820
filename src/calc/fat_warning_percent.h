#pragma once
#include <cstdint>

// Profile "Options" / "Fat Warning Percent": the share of energy from fat above which
// the planner and the printout warn.
inline constexpr char kSectionOptions[] = "Options";
inline constexpr char kKeyFatWarningPercent[] = "Fat Warning Percent";
inline constexpr int16_t kFatWarningPercentDefault = 30;
inline constexpr uint16_t kFatWarningPercentMax = 99;
