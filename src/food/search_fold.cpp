/*
 * Reduces text to a form in which names differing only in case, accents or compatibility
 * characters are equal. ASCII, and bytes that fail the UTF-8 check, only have A to Z lowered;
 * other text goes through ICU, which folds it and splits accents off so they can be dropped.
 */
#include "food/search_fold.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace {

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The lead byte gives the length and the rest must be continuation bytes: in "é", C3 A9, C3 >> 5
// is 6, so n is 2. A continuation byte in lead position gives 0 and fails.
bool ValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t n = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
  // Nearly every food name is ASCII: lower case is all the folding it needs.
  if (IsAscii(text) || !ValidUtf8(text)) {
    std::string out(text);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  UErrorCode status = U_ZERO_ERROR;
  // ICU owns both instances; they must not be deleted.
  const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
  const icu::Normalizer2* decompose = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) return std::string(text);
  const icu::UnicodeString source = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  icu::UnicodeString folded = fold->normalize(source, status);
  const icu::UnicodeString parts = decompose->normalize(folded, status);
  if (U_FAILURE(status)) return std::string(text);
  // The marks NFD split off the letters are the accents.
  icu::UnicodeString bare;
  for (int32_t i = 0; i < parts.length();) {
    // Steps by code point, so a surrogate pair is classified and copied whole.
    const UChar32 c = parts.char32At(i);
    if ((U_GET_GC_MASK(c) & U_GC_M_MASK) == 0) bare.append(c);
    i += U16_LENGTH(c);
  }
  std::string out;
  bare.toUTF8String(out);
  return out;
}
