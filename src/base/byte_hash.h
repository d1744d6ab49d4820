#pragma once
#include <cstddef>
#include <cstdint>

// 64-bit FNV-1a: quick, and plenty to tell two versions of one file apart.
inline uint64_t HashBytes(const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  uint64_t h = 14695981039346656037ull;
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}
