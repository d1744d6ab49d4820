#pragma once
#include <cstdint>
#include <vector>

#include "food/ranked_search.h"

class CFoodKinds;
class CPersonalTable;
class CRecipeBook;
class CUsdaTable;

// The search tables of the tables that never change while the program runs, position i
// being built-in food i and survey food i.
CSearchTable BuiltInSearchTable(const CFoodKinds& kinds);
CSearchTable SurveySearchTable(const CUsdaTable& survey, const CFoodKinds& kinds);
// Those of the program's own built-in and survey tables, made the first time they are
// asked for; they never change.
const CSearchTable& BuiltInFoodSearch();
const CSearchTable& SurveyFoodSearch();

// The user's own foods: every line of the personal food file that is not removed, a
// recipe's line as a dish. (*lines)[i] is the personal food line of position i.
CSearchTable PersonalSearchTable(const CPersonalTable& personal, const CRecipeBook& recipes,
                                 std::vector<uint32_t>* lines);
