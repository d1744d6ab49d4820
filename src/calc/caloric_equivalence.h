#pragma once
#include <cstdint>
#include <string>

// Status bar text for the current caloric value (-1: none): "Caloric equivalence: ",
// minutes, " minutes of " and the favourite activity; empty when nothing is shown.
std::string CaloricEquivalenceText(int32_t calories);
