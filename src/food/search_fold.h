#pragma once
#include <string>
#include <string_view>

// A text as searches compare it: case folded and accents dropped over all of Unicode
// (compatibility forms decomposed, so "ﬁ" is "fi" and "Ｍ" is "m"), in UTF-8. "CRÈME"
// and "crème" both give "creme". Bytes that are no UTF-8 are kept as they are.
std::string FoldForSearch(std::string_view text);
