#include "food/food_rank.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedSearchOrder, WordStartsThenInsideThenTheSearchFieldsOwnMatches) {
  const std::vector<std::string> names = {
      "milk, whole",          // 0
      "buttermilk",           // 1
      "rice, white",          // 2
      "chicken, breast",      // 3
      "licorice",             // 4
      "rice milk",            // 5
      "popcorn, air-popped",  // 6
      "apple, raw",           // 7
      "pineapple",            // 8
      "salad dressing",       // 9
      "white bread",          // 10
  };
  const struct {
    const char* query;
    std::vector<size_t> order;
  } cases[] = {
      {"milk", {0, 5, 1}},    // word starts before a word's inside
      {"MILK", {0, 5, 1}},    // case aside
      {"rice", {2, 5, 4}},    //
      {"ri", {2, 5, 4}},      //
      {"mi ri", {5}},         // each word must start a word for the best rank
      {"ice", {2, 4, 5}},     // all inside: list order
      {"apple", {7, 8}},      //
      {"k, w", {0}},          // a query across words
      {"air-p", {6}},         //
      {"xyz", {}},            //
      {"", {}},               //
      {"!i", {7}},            // negated: the names without an i
      {"dressing sal", {9}},  // words in any order
      {"white", {10, 2}},     // a name that begins with it first
  };
  for (const auto& c : cases)
    EXPECT_EQ(TypedSearchOrder(c.query, names), c.order) << '"' << c.query << '"';
}

}  // namespace
