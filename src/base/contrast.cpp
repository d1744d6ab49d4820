/*
 * Scores a text colour by its lowest luminance ratio over the backgrounds. If that falls short,
 * mixes ever further from the text are scored the same way until one passes. No state outlives a
 * call.
 */
#include "base/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(uint32_t channel) {
  const double c = static_cast<double>(channel & 0xFFu) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint32_t Mix(uint32_t from, uint32_t to, int step, int steps) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = static_cast<int>((from >> shift) & 0xFFu);
    const int b = static_cast<int>((to >> shift) & 0xFFu);
    // Multiplying before dividing keeps the fraction: from 32 to 255, step 2 of 255 gives 32 + 446
    // / 255 = 33. The last step lands exactly on the target.
    const int c = a + (b - a) * step / steps;
    out |= static_cast<uint32_t>(c) << shift;
  }
  return out;
}

double WorstRatio(uint32_t text, const std::vector<uint32_t>& backgrounds) {
  // 21 is the highest ratio there is, so an empty list limits nothing.
  double worst = 21.0;
  for (uint32_t b : backgrounds) worst = std::min(worst, ContrastRatio(text, b));
  return worst;
}

}  // namespace

double RelativeLuminance(uint32_t rgb) {
  return 0.2126 * Linear(rgb >> 16) + 0.7152 * Linear(rgb >> 8) + 0.0722 * Linear(rgb);
}

double ContrastRatio(uint32_t a, uint32_t b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t ReadableColor(uint32_t text, const std::vector<uint32_t>& backgrounds, double minRatio) {
  text &= 0xFFFFFFu;
  if (WorstRatio(text, backgrounds) >= minRatio) return text;
  // The smallest step toward black or white that reads; 255 steps reach every channel value.
  constexpr int kSteps = 255;
  uint32_t best = text;
  double bestWorst = WorstRatio(text, backgrounds);
  for (int step = 1; step <= kSteps; ++step) {
    // Black comes first, so it wins when both mixes pass at one step.
    for (uint32_t target : {0x000000u, 0xFFFFFFu}) {
      const uint32_t c = Mix(text, target, step, kSteps);
      const double worst = WorstRatio(c, backgrounds);
      if (worst >= minRatio) return c;
      if (worst > bestWorst) {
        best = c;
        bestWorst = worst;
      }
    }
  }
  return best;
}
