#pragma once
#include <cstdint>

// Profile "Options" / "Fat Warning Percent": the share of energy from fat above which
// the planner and the printout warn.
inline constexpr uint16_t kFatWarningPercentMax = 99;
