#pragma once
#include <cstdint>

#include "suggest/food_suggestion.h"

// A food of the table (built-in or personal) as the suggestions use it: its serving and its
// amounts per gram, taken from ten kilograms so the day's truncation hardly shows.
SSuggestFood SuggestFoodOf(uint16_t food, bool favorite = false);

// The amounts an entry of grams of the food gets in a day, for SSuggestRequest::amountOf.
CNutrients SuggestedEntryAmounts(const SSuggestFood& food, uint16_t grams);
