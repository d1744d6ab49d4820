// Feeds arbitrary bytes to the hand-over decoder as a socket may deliver them, in pieces
// of any size: the pieces must decode as the whole does, no name may pass the line limit,
// and what it gives must encode and decode back unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/hand_over.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte says where the rest is cut.
  const size_t piece = 1 + data[0] % 64;
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const size_t n = size - 1;

  CHandOverDecoder whole;
  std::vector<std::string> all;
  const bool wholeOk = whole.Feed(bytes, n, &all);
  CHandOverDecoder split;
  std::vector<std::string> pieces;
  bool splitOk = true;
  for (size_t i = 0; i < n && splitOk; i += piece)
    splitOk = split.Feed(bytes + i, std::min(piece, n - i), &pieces);
  if (wholeOk != splitOk || all != pieces) std::abort();

  for (const std::string& name : all) {
    if (name.empty() || name.size() > CHandOverDecoder::kMaxLine) std::abort();
  }
  const std::string encoded = EncodeHandOver(all);
  CHandOverDecoder again;
  std::vector<std::string> back;
  if (!again.Feed(encoded.data(), encoded.size(), &back) || back != all) std::abort();
  return 0;
}
