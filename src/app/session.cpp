#include "app/session.h"

namespace {
// The parts are provided before the session starts running, so no one sees it half made.
const CSessionParts& Provided(CSessionParts& parts, CSession& s) {
  parts.Provide(&s);
  return parts;
}
}  // namespace

CSession::CSession() : m_running(Provided(m_parts, *this)) {}

CSession::~CSession() = default;

CSession& RunningSession() { return SessionPart<CSession>(); }
