/*
 * Keeps parts in a small list searched by type address, and running scopes as a stack linked
 * through g_running. A scope saves the previous top when it starts and restores it when it ends.
 */
#include "base/session_parts.h"

#include <cstdio>
#include <cstdlib>

#include "base/string_table.h"
#include "res/string_ids.h"

namespace {
// The innermost running scope of the UI thread; changed only by CScopedSessionParts.
const CScopedSessionParts* g_running = nullptr;
}  // namespace

void CSessionParts::Set(const void* key, void* part) {
  for (auto& [k, p] : m_parts) {
    if (k == key) {
      // A withdrawn part stays listed as null, so the search goes on below.
      p = part;
      return;
    }
  }
  m_parts.emplace_back(key, part);
}

void* CSessionParts::Get(const void* key) const {
  for (const auto& [k, p] : m_parts) {
    if (k == key) return p;
  }
  return nullptr;
}

CScopedSessionParts::CScopedSessionParts(const CSessionParts& parts)
    : m_parts(parts), m_below(g_running) {
  g_running = this;
}

CScopedSessionParts::~CScopedSessionParts() {
  // Ending an outer scope first would let the inner one restore a dangling pointer.
  if (g_running != this) {
    std::fprintf(stderr, "%s\n", StringOrEmpty(IDS_SESSION_END_ORDER).c_str());
    std::abort();
  }
  g_running = m_below;
}

const CScopedSessionParts* RunningSessionScope() { return g_running; }

void MissingSessionPart(const char* type) {
  std::fprintf(stderr, "%s\n", FormatString(IDS_NO_SESSION_PART, {type}).c_str());
  std::abort();
}
