#pragma once
#include <cstdint>
#include <functional>

#include "suggest/food_suggestion.h"

class CPersonalFoods;

// A food of the table (built-in or personal) as the suggestions use it: its serving and its
// amounts per gram, taken from ten kilograms so the day's truncation hardly shows.
SSuggestFood SuggestFoodOf(CPersonalFoods& personal, uint16_t food, bool favorite = false);

// The amounts an entry of grams of the food gets in a day, for SSuggestRequest::amountOf; a
// personal food's from personal, which must outlive the function.
std::function<CNutrients(const SSuggestFood&, uint16_t grams)> SuggestedEntryAmounts(
    CPersonalFoods& personal);
