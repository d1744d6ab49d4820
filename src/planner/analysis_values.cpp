/*
 * Both functions return references into one session-owned record, so writes are kept.
 */
#include "planner/analysis_values.h"

#include "base/session_parts.h"

CNutrients& AnalysisValues() { return SessionPart<SAnalysisValues>().values; }
int32_t& CurrentCaloricValue() { return SessionPart<SAnalysisValues>().currentCaloricValue; }
