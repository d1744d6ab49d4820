#pragma once
#include "food/ranked_search.h"

class CFoodKinds;
class CUsdaTable;

// The search tables of the tables that never change while the program runs, position i
// being built-in food i and survey food i.
CSearchTable BuiltInSearchTable(const CFoodKinds& kinds);
CSearchTable SurveySearchTable(const CUsdaTable& survey, const CFoodKinds& kinds);
