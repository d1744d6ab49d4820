#pragma once

// The keyboard's lock states as the window system reports them.
struct SLockKeys {
  bool caps = false;
  bool num = false;
  bool scroll = false;
  bool operator==(const SLockKeys&) const = default;
};

// Reads the lock states; false when the window system offers no way to ask
// (the caller then keeps the states it last saw).
bool QueryLockKeys(SLockKeys* keys);
