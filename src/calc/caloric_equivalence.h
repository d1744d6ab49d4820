#pragma once
#include <cstdint>
#include <string>

class CProfile;

// Status bar text for the current caloric value (-1: none): "Caloric equivalence: ",
// minutes, " minutes of " and the favourite activity of profile; empty when nothing is shown.
std::string CaloricEquivalenceText(const CProfile& profile, int32_t calories);
