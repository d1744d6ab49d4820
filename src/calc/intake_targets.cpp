/*
 * Hands out references into the session's one SIntakeTargets, so a write through them lasts.
 */
#include "calc/intake_targets.h"

#include "base/session_parts.h"

CNutrients& RecommendedIntake() { return SessionPart<SIntakeTargets>().recommended; }
CNutrients& PreferredLow() { return SessionPart<SIntakeTargets>().preferredLow; }
CNutrients& PreferredHigh() { return SessionPart<SIntakeTargets>().preferredHigh; }
