/*
 * Checks the source field of a personal food line, which ties the food to a survey food code or a
 * recipe key. The field is parsed, written back and split off the end of a serving text. Whatever
 * does not parse as a source counts as serving text, so nothing the user typed is lost.
 */
#include "food/food_source.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FoodSource, FieldsAndWhatTheyRecord) {
  using K = SFoodSource::EKind;
  const struct {
    const char* field;
    K kind;
    uint32_t code;
    const char* recipe;
  } cases[] = {
      {"@11100000", K::kSurveyFood, 11100000, ""},
      {"@01100000", K::kSurveyFood, 1100000, ""},
      {"@11100000 \r\n", K::kSurveyFood, 11100000, ""},
      {"@recipe:lentil soup", K::kRecipe, 0, "lentil soup"},
      // Anything else is a serving text, not a source.
      {"@1110000", K::kNone, 0, ""},
      {"@111000001", K::kNone, 0, ""},
      {"@1110000x", K::kNone, 0, ""},
      {"@00000000", K::kNone, 0, ""},
      {"@recipe:", K::kNone, 0, ""},
      {"@", K::kNone, 0, ""},
      {"1 cup", K::kNone, 0, ""},
      {"", K::kNone, 0, ""},
  };
  for (const auto& c : cases) {
    const SFoodSource s = ParseFoodSourceField(c.field);
    EXPECT_EQ(s.kind, c.kind) << c.field;
    EXPECT_EQ(s.code, c.code) << c.field;
    EXPECT_EQ(s.recipe, c.recipe) << c.field;
  }
  for (const SFoodSource& s :
       {SFoodSource::Survey(11100000), SFoodSource::Survey(1100000), SFoodSource::Recipe("soup")}) {
    // Code 1100000 has seven digits and the parser takes exactly eight, so the writer must pad it
    // to "@01100000" for the round trip to hold.
    EXPECT_EQ(ParseFoodSourceField(FoodSourceField(s)), s);
  }
  EXPECT_EQ(FoodSourceField({}), "");
}

TEST(FoodSource, SplitsTheSourceFromAServingTextThatHoldsCommas) {
  const struct {
    const char* tail;
    const char* serving;
    uint32_t code;
  } cases[] = {
      {"1 cup, popped,@11100000", "1 cup, popped", 11100000},
      {"@11100000", "", 11100000},
      {"1 cup, popped", "1 cup, popped", 0},
      {"1 cup,@1", "1 cup,@1", 0},
      {"", "", 0},
  };
  for (const auto& c : cases) {
    std::string_view tail = c.tail;
    // Shortens the view in place when the part after the last comma is a source; "1 cup,@1" fails
    // that and stays whole.
    const SFoodSource s = SplitFoodSource(&tail);
    EXPECT_EQ(tail, c.serving) << c.tail;
    EXPECT_EQ(s.code, c.code) << c.tail;
  }
}

}  // namespace
