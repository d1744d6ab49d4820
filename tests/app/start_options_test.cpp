#include "app/start_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Only what is neither the program's nor the toolkit's is refused, and a value of an option
// that takes one is never taken for an option itself.
TEST(StartOptions, UnknownOptionIsTheFirstThatIsNoneOfOursOrTheToolkits) {
  struct {
    std::vector<std::string> args;
    const char* unknown;
  } cases[] = {
      {{}, ""},
      {{"monday.ov3", "tuesday.ov3"}, ""},
      {{"-e"}, ""},
      {{"/E"}, ""},
      {{"-"}, ""},
      {{"/etc/day.ov3"}, ""},
      {{"--userfood", "-odd.txt", "day.ov3"}, ""},
      {{"--userfood=mine.txt"}, ""},
      {{"-platform", "offscreen", "day.ov3"}, ""},
      {{"--style=Fusion", "-reverse"}, ""},
      {{"-qwindowtitle", "-bogus"}, ""},
      {{"--bogus"}, "--bogus"},
      {{"day.ov3", "-x"}, "-x"},
      {{"-ex"}, "-ex"},
      {{"-reverse=1"}, "-reverse=1"},
      {{"--help", "day.ov3"}, "--help"},
  };
  for (const auto& c : cases) {
    std::string label;
    for (const std::string& a : c.args) label += a + " ";
    EXPECT_EQ(UnknownStartOption(c.args), c.unknown) << label;
  }
}

}  // namespace
