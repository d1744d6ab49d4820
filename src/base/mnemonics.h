#pragma once
// Mnemonic letters of captions ("I &Eat"): which letter a caption's '&' marks, and captions
// moved off the letters others already claim.
#include <string>
#include <string_view>
#include <vector>

// The letter or digit a caption's '&' marks, in lower case; 0 when it marks none ("&&" is a
// plain '&').
char MnemonicLetter(std::string_view caption);

// The captions with mnemonics clear of `taken` (letters others claim, the menu titles' say)
// and of each other, the earlier caption first: a caption whose letter is claimed moves its
// '&' to its first free letter, the first letters of its words before the others; a caption
// with no letter free keeps none. Captions without a mnemonic are left as they are.
std::vector<std::string> ClearMnemonics(std::vector<std::string> captions, std::string taken);
