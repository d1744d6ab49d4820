#pragma once
#include <QColor>
#include <initializer_list>
#include <vector>

#include "base/contrast.h"

// `text` where it reads on every background (4.5:1 unless told), else the nearest colour
// that does.
inline QColor ReadableOn(const QColor& text, std::initializer_list<QColor> backgrounds,
                         double minRatio = kMinTextContrast) {
  std::vector<uint32_t> under;
  under.reserve(backgrounds.size());
  for (const QColor& b : backgrounds) under.push_back(b.rgb() & 0xFFFFFFu);
  return QColor::fromRgb(ReadableColor(text.rgb() & 0xFFFFFFu, under, minRatio));
}
