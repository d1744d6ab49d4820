#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "day/food_entry.h"
#include "suggest/food_suggestion.h"

class CPersonalFoods;

// A food of the table (built-in or personal) as the suggestions use it: its serving and its
// amounts per gram, taken from ten kilograms so the day's truncation hardly shows.
SSuggestFood SuggestFoodOf(CPersonalFoods& personal, uint16_t food, bool favorite = false);

// The amounts an entry of grams of the food gets in a day, for SSuggestRequest::amountOf; a
// personal food's from personal, which must outlive the function.
std::function<CNutrients(const SSuggestFood&, uint16_t grams)> SuggestedEntryAmounts(
    CPersonalFoods& personal);

// The day's entries with their amounts and groups, for naming an excess.
std::vector<SSuggestEntry> SuggestEntriesOf(CPersonalFoods& personal,
                                            const std::vector<CFood>& entries);

// The suggestions never take the day's energy over the person's target (a loss goal's).
void CapEnergyAtTarget(SSuggestRequest* request, int32_t target);
