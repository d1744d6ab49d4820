/*
 * Fetches the session's view state by reference, so callers share changes.
 */
#include "planner/view_state.h"

#include "base/session_parts.h"

SViewState& ViewState() { return SessionPart<SViewState>(); }
