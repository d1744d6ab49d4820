#pragma once
#include <cstdint>
#include <vector>

// Text contrast as WCAG 2 measures it. Colours are 0xRRGGBB.

inline constexpr double kMinTextContrast = 4.5;
// Shapes that carry meaning (arrows, focus frames) need less than text.
inline constexpr double kMinGraphicContrast = 3.0;

// 0 for black to 1 for white.
double RelativeLuminance(uint32_t rgb);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours to 21 for black on white.
double ContrastRatio(uint32_t a, uint32_t b);

// `text` where it keeps at least `minRatio` against every background; otherwise `text`
// mixed the least toward black or toward white that does, so a blue text stays bluish. When
// no mix does (backgrounds both light and dark), the mix whose worst ratio is highest.
uint32_t ReadableColor(uint32_t text, const std::vector<uint32_t>& backgrounds,
                       double minRatio = kMinTextContrast);
