/*
 * Keeps 16-bit numbers within a range, both when read from storage and on each spin step.
 */
#include "calc/stored_range.h"

uint16_t ClampStored(int16_t stored, uint16_t lo, uint16_t hi) {
  // -1 becomes 65535 here and so ends at hi.
  const uint16_t v = static_cast<uint16_t>(stored);
  return v < lo ? lo : v > hi ? hi : v;
}

bool SpinStep(uint16_t* v, bool up, uint16_t lo, uint16_t hi, uint16_t step) {
  const uint16_t old = *v;
  if (up) {
    *v = old < hi ? static_cast<uint16_t>(hi - old > step ? old + step : hi) : hi;
  } else {
    *v = old > lo ? static_cast<uint16_t>(old - lo > step ? old - step : lo) : lo;
  }
  return *v != old;
}
