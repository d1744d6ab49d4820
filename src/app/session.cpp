#include "app/session.h"

#include "food/nutrient_table.h"
#include "food/usda_table.h"

namespace {
// The parts are provided before the session starts running, so no one sees it half made.
const CSessionParts& Provided(CSessionParts& parts, CSession& s) {
  parts.Provide(&s);
  return parts;
}
}  // namespace

CSession::CSession()
    : m_foodProfiles(EmbeddedNutrientTable, CUsdaTable::Instance),
      m_running(Provided(m_parts, *this)) {}

const CFoodProfiles& CSession::FoodProfiles() {
  m_foodProfiles.SetPersonal(m_personalFoods.Table());
  return m_foodProfiles;
}

CSession::~CSession() = default;

CSession& RunningSession() { return SessionPart<CSession>(); }
