#include "app/session.h"

namespace {
// The parts are provided before the session starts running, so no one sees it half made.
const CSessionParts& Provided(CSessionParts& parts, CSession& s) {
  parts.Provide(&s.Profile());
  parts.Provide(&s.PersonalFoods());
  parts.Provide(&s.FatWarningLevel());
  parts.Provide(&s.IntakeTargets());
  parts.Provide(&s.ViewState());
  parts.Provide(&s.AnalysisValues());
  parts.Provide(&s.MealClipboard());
  parts.Provide(&s.FoodHistory());
  return parts;
}
}  // namespace

CSession::CSession() : m_running(Provided(m_parts, *this)) {}

CSession::~CSession() = default;
