/*
 * Hands out the session's own list by reference, so edits persist.
 */
#include "planner/meal_clipboard.h"

#include "base/session_parts.h"

std::vector<CFood>& MealClipboard() { return SessionPart<SMealClipboard>().entries; }
