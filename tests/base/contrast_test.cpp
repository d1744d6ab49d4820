#include "base/contrast.h"

#include <gtest/gtest.h>

namespace {

uint32_t Channel(uint32_t rgb, int shift) { return (rgb >> shift) & 0xFFu; }

TEST(Contrast, RatiosOfKnownPairs) {
  const struct {
    uint32_t a, b;
    double ratio;
  } cases[] = {
      {0x000000, 0xFFFFFF, 21.0}, {0xFFFFFF, 0x000000, 21.0}, {0x777777, 0x777777, 1.0},
      {0x0000FF, 0xFFFFFF, 8.59}, {0xFF0000, 0xFFFFFF, 4.00}, {0x0000FF, 0xC0C0C0, 4.72},
      {0xD82370, 0xC0C0C0, 2.63}, {0x767676, 0xFFFFFF, 4.54}, {0x0000FF, 0x1E1E1E, 1.94},
      {0x000000, 0xFF0000, 5.25},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
  }
  EXPECT_DOUBLE_EQ(RelativeLuminance(0x000000), 0.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance(0xFFFFFF), 1.0);
}

TEST(Contrast, ReadableColorKeepsWhatReadsAndMovesTheLeastOtherwise) {
  // Reads already: unchanged.
  EXPECT_EQ(ReadableColor(0x0000FF, {0xFFFFFF}), 0x0000FFu);
  EXPECT_EQ(ReadableColor(0x000000, {0xC0C0C0, 0xFF0000}), 0x000000u);

  // Blue on a dark background turns a light blue, not white.
  const uint32_t onDark = ReadableColor(0x0000FF, {0x1E1E1E});
  EXPECT_GE(ContrastRatio(onDark, 0x1E1E1E), kMinTextContrast);
  EXPECT_NE(onDark, 0xFFFFFFu);
  EXPECT_GT(Channel(onDark, 0), Channel(onDark, 16));

  // Red on white darkens only a little and stays pure red.
  const uint32_t red = ReadableColor(0xFF0000, {0xFFFFFF});
  EXPECT_GE(ContrastRatio(red, 0xFFFFFF), kMinTextContrast);
  EXPECT_EQ(red & 0x00FFFFu, 0u);
  EXPECT_GE(Channel(red, 16), 230u);

  // Every background counts: blue over a bar of grey on light grey.
  const uint32_t both = ReadableColor(0x0000FF, {0xC0C0C0, 0x808080});
  EXPECT_GE(ContrastRatio(both, 0xC0C0C0), kMinTextContrast);
  EXPECT_GE(ContrastRatio(both, 0x808080), kMinTextContrast);

  // Black and white at once cannot give 7:1; the best worst ratio is a middle grey's.
  const uint32_t mid = ReadableColor(0x0000FF, {0x000000, 0xFFFFFF}, 7.0);
  const double worst = std::min(ContrastRatio(mid, 0x000000), ContrastRatio(mid, 0xFFFFFF));
  EXPECT_GT(worst, 4.4);
  EXPECT_LT(worst, 7.0);
}

}  // namespace
