#pragma once
#include <utility>

// Puts a value in place of another for as long as it lives and then puts the old one back:
// the shape of every test hook (message answers, file dialog answers, ...), so no hook
// outlives the test that set it.
template <class T>
class CScopedReplacement {
 public:
  CScopedReplacement(T& place, T value)
      : m_place(place), m_replaced(std::exchange(place, std::move(value))) {}
  ~CScopedReplacement() { m_place = std::move(m_replaced); }
  CScopedReplacement(const CScopedReplacement&) = delete;
  CScopedReplacement& operator=(const CScopedReplacement&) = delete;

  // What was in place before, to hand on to (a slower answer wrapping the usual one).
  const T& Replaced() const { return m_replaced; }

 private:
  T& m_place;
  T m_replaced;
};
