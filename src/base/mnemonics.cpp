/*
 * Finds the marked letter of a caption and hands out letters across a list. Captions are handled
 * in order, and each letter kept or picked joins the taken ones, so later captions must avoid it.
 */
#include "base/mnemonics.h"

#include <cctype>

namespace {

bool IsMnemonicChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Where the marking '&' stands; npos without one.
size_t MarkAt(std::string_view caption) {
  // Stopping one short means a trailing '&' marks nothing and callers may read the character after
  // the mark.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return i;
  }
  return std::string_view::npos;
}

}  // namespace

char MnemonicLetter(std::string_view caption) {
  const size_t at = MarkAt(caption);
  if (at == std::string_view::npos || !IsMnemonicChar(caption[at + 1])) return 0;
  return Lower(caption[at + 1]);
}

std::vector<std::string> ClearMnemonics(std::vector<std::string> captions, std::string taken) {
  for (char& c : taken) c = Lower(c);
  auto free = [&taken](char c) { return IsMnemonicChar(c) && taken.find(Lower(c)) == taken.npos; };
  for (std::string& caption : captions) {
    const size_t at = MarkAt(caption);
    if (at == std::string::npos) continue;
    const char letter = MnemonicLetter(caption);
    if (letter != 0 && free(letter)) {
      taken += letter;
      continue;
    }
    // The old mark goes first, so positions below count without it. With "e" and "i" taken, "I
    // &Eat" becomes "I Eat", no word start is free, and the second pass gives "I E&at".
    caption.erase(at, 1);
    // Word starts first, then any letter; a "&&" stays a plain '&'.
    size_t pick = std::string::npos;
    for (int pass = 0; pass < 2 && pick == std::string::npos; ++pass) {
      for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
          ++i;
          continue;
        }
        const bool wordStart = i == 0 || caption[i - 1] == ' ';
        if ((pass == 1 || wordStart) && free(caption[i])) {
          pick = i;
          break;
        }
      }
    }
    if (pick == std::string::npos) continue;
    taken += Lower(caption[pick]);
    caption.insert(pick, 1, '&');
  }
  return captions;
}
