#pragma once
#include <string>

#include "quality/food_groups.h"
#include "quality/hei.h"

// The texts of the diet quality, shared by the window, the printout and orvanel-cli.
std::string HeiComponentName(EHeiComponent c);
// The unit of what a component counts (cup eq, oz eq, g, mg).
ENutrientUnit HeiComponentUnit(EHeiComponent c);
// A density as its standard measures it: "0.6 cup eq per 1,000 kcal", "2 unsaturated to
// saturated", "8.4 % of energy".
std::string HeiDensityText(EHeiComponent c, double density);
// "Whole Grains: 1.5 oz eq more (5 more points)".
std::string HeiChangeText(const SHeiChange& change);
// The score with one decimal: "71.6".
std::string HeiScoreText(double score);
std::string PatternGroupName(EPatternGroup g);
std::string GuidelineLimitName(EGuidelineLimit l);
// The pattern's amount of a group with its kind: "2.5", "at least 3", "at most 3".
std::string PatternAmountText(const SPatternGroupLine& line);
