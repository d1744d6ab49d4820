#include "base/mnemonics.h"

#include <gtest/gtest.h>

namespace {

TEST(Mnemonics, LetterOfACaption) {
  const struct {
    const char* caption;
    char letter;
  } cases[] = {
      {"I &Eat", 'e'},       {"Amt. O&K", 'k'}, {"&1 day.ov3", '1'}, {"Salt && &Pepper", 'p'},
      {"Salt && Pepper", 0}, {"Delete", 0},     {"End&", 0},         {"& Space", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(MnemonicLetter(c.caption), c.letter) << c.caption;
}

TEST(Mnemonics, ClaimedLettersMoveToAFreeOne) {
  const struct {
    std::vector<std::string> captions;
    const char* taken;
    std::vector<std::string> cleared;
  } cases[] = {
      // The Edit menu keeps E: I Eat moves to the first free word start.
      {{"&Delete", "I &Eat", "Amt. O&K"}, "fevtowh", {"&Delete", "&I Eat", "Amt. O&K"}},
      // No word start free: the first free letter of any word.
      {{"I &Eat"}, "ie", {"I E&at"}},
      // Two captions on one letter: the first keeps it, matching is without case.
      {{"&Normal", "&next"}, "", {"&Normal", "n&ext"}},
      // Nothing free: no mnemonic rather than a claimed one; captions without one stay.
      {{"&Ab", "Plain"}, "ab", {"Ab", "Plain"}},
      // A plain '&' is never chosen and stays doubled.
      {{"&Salt && Pepper"}, "s", {"Salt && &Pepper"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClearMnemonics(c.captions, c.taken), c.cleared) << c.captions.front();
  }
}

}  // namespace
