#pragma once
#include <memory>

// The keyboard's lock states as the window system reports them.
struct SLockKeys {
  bool caps = false;
  bool num = false;
  bool scroll = false;
  bool operator==(const SLockKeys&) const = default;
};

// The window system's connection for asking, made at the first question and kept for the
// run; the session owns it.
class CLockKeyReader {
 public:
  CLockKeyReader();
  ~CLockKeyReader();
  CLockKeyReader(const CLockKeyReader&) = delete;
  CLockKeyReader& operator=(const CLockKeyReader&) = delete;

  bool Query(SLockKeys* keys);

 private:
  class CXkb;
  std::unique_ptr<CXkb> m_xkb;
};

// Reads the lock states through the running session's reader; false when the window
// system offers no way to ask (the caller then keeps the states it last saw).
bool QueryLockKeys(SLockKeys* keys);
