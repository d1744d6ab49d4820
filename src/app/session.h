#pragma once
#include "base/profile.h"
#include "base/profile_folder.h"
#include "base/session_parts.h"
#include "calc/intake_targets.h"
#include "diary/weight_history.h"
#include "food/food_profiles.h"
#include "food/nutrients.h"
#include "food/personal_foods.h"
#include "planner/analysis_values.h"
#include "planner/food_history.h"
#include "planner/meal_clipboard.h"
#include "planner/personal_snapshot.h"
#include "planner/view_state.h"

// Everything the program keeps for a whole run, in one object: the profile, the personal
// food file, the fat warning level, the intake targets, the planner's view state and
// analysis values, the meal clipboard, the weight entries that can be undone and the
// every-nutrient profiles of the foods.
//
// The application creates one at start-up (orvanel and orvanel-cli); a test creates its
// own and so starts from a fresh run. From its construction to its destruction it is the
// running session, which the application's own windows find (RunningSession() below) and
// whose parts they hand to the views, dialogs and functions they make; below the
// application only the hooks of src/base/ (message boxes, file dialogs, pop-up menus,
// printouts) find their part themselves. A session made inside another one stands in for
// it until it goes; the outer one then runs on as it was. The Qt-side parts are added by
// CUiSession (app/ui/ui_session.h).
class CSession {
 public:
  // The profile at CProfile::DefaultPath() as the environment names it now (an old profile
  // moved there first, base/profile_folder.h).
  CSession();
  ~CSession();
  CSession(const CSession&) = delete;
  CSession& operator=(const CSession&) = delete;

  CProfile& Profile() { return m_profile; }
  CPersonalFoods& PersonalFoods() { return m_personalFoods; }
  CFatWarningLevel& FatWarningLevel() { return m_fatWarningLevel; }
  CIntakeTargets& IntakeTargets() { return m_intakeTargets; }
  SViewState& ViewState() { return m_viewState; }
  CAnalysisValues& AnalysisValues() { return m_analysisValues; }
  CMealClipboard& MealClipboard() { return m_mealClipboard; }
  CFoodHistory& FoodHistory() { return m_foodHistory; }
  CWeightHistory& WeightHistory() { return m_weightHistory; }
  // Every nutrient of any food index, over the personal foods as they are now.
  const CFoodProfiles& FoodProfiles();

  // Where further parts (the Qt side's) are provided for as long as this session runs.
  CSessionParts& Parts() { return m_parts; }

 private:
  CProfile m_profile{ProfilePathAfterMove()};
  CPersonalFoods m_personalFoods;
  CFatWarningLevel m_fatWarningLevel;
  CIntakeTargets m_intakeTargets;
  SViewState m_viewState;
  CAnalysisValues m_analysisValues;
  CMealClipboard m_mealClipboard;
  CFoodHistory m_foodHistory{m_profile, m_personalFoods};
  CWeightHistory m_weightHistory;
  CFoodProfiles m_foodProfiles;
  CSessionParts m_parts;
  CScopedSessionParts m_running;
};

// The session running now, the innermost: what the application's windows and orvanel-cli's
// commands hand on to the views, dialogs and functions they make.
CSession& RunningSession();
