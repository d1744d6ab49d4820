#pragma once
#include <cstdint>

// A stored 16-bit profile number forced into lo..hi, compared unsigned: a stored
// negative number counts as too large.
uint16_t ClampStored(int16_t stored, uint16_t lo, uint16_t hi);

// One spin step of *v within lo..hi. A value at or beyond the bound is set to the bound;
// a step never carries past it (a value off the step grid stops at the bound).
// True when the value changed, so the caller shows and recomputes.
bool SpinStep(uint16_t* v, bool up, uint16_t lo, uint16_t hi, uint16_t step = 1);
