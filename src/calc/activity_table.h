#pragma once
#include <array>
#include <cstdint>
#include <string>

inline constexpr int kActivityCount = 130;

// Factor in 1/1100 kcal per pound of body weight per minute; the name is string
// IDS_ACTIVITY_NAME_BASE + index.
struct SActivity {
  int16_t factor;
};

const std::array<SActivity, kActivityCount>& ActivityTable();
std::string ActivityName(int index);
