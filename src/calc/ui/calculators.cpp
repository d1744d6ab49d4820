/*
 * Opens calculator dialogs by menu command. One table ties each command to the windows that may
 * open it and to the function that runs its dialog. Both public functions look the command up
 * there through Find, so a new calculator needs only a new row. IsCalculatorCommand applies the
 * owner flags, while RunCalculatorDialog goes by the command alone.
 */
#include "calc/ui/calculators.h"

#include "calc/ui/about_you_dialog.h"
#include "calc/ui/bmi_dialog.h"
#include "calc/ui/caloric_expenditure_dialog.h"
#include "calc/ui/caloric_need_dialog.h"
#include "calc/ui/cholesterol_dialog.h"
#include "calc/ui/desirable_weight_dialog.h"
#include "calc/ui/fat_warning_dialog.h"
#include "calc/ui/intake_preference_dialog.h"
#include "calc/ui/weight_plan_dialog.h"
#include "res/command_ids.h"

namespace {

// run is a plain function pointer, so the lambdas in the table cannot capture anything; what a
// dialog needs has to come through parts.
struct SCalculator {
  int command;
  bool byMainFrame;
  bool byDayView;
  void (*run)(const SCalculatorParts& parts, QWidget* owner);
};

// Every calculator by its command. Body mass index and caloric expenditure stay with the
// main frame while a day is open; fat warning and intake preference are a day's options.
using Parts = const SCalculatorParts&;
constexpr SCalculator kCalculators[] = {
    {ID_TOOLS_ABOUT_YOU, true, true, [](Parts p, QWidget* o) { RunAboutYouDialog(p.profile, o); }},
    {ID_TOOLS_DESIRABLE_WEIGHT, true, true,
     [](Parts p, QWidget* o) { RunDesirableWeightDialog(p.profile, o); }},
    {ID_TOOLS_CALORIC_NEED, true, true,
     [](Parts p, QWidget* o) { RunCaloricNeedDialog(p.profile, o); }},
    {ID_TOOLS_BMI, true, false, [](Parts p, QWidget* o) { RunBodyMassIndexDialog(p.profile, o); }},
    {ID_TOOLS_CHOLESTEROL, true, true,
     [](Parts p, QWidget* o) { RunCholesterolProfileDialog(p.profile, o); }},
    {ID_TOOLS_WEIGHT_PLAN, true, true,
     [](Parts p, QWidget* o) {
       RunWeightControlPlan(p.profile, p.personalFoods, p.printerFont, o);
     }},
    {ID_TOOLS_CALORIC_EXPENDITURE, true, false,
     [](Parts p, QWidget* o) { RunCaloricExpenditureDialog(p.profile, o); }},
    {ID_OPTIONS_FAT_WARNING, false, true,
     [](Parts p, QWidget* o) { RunFatWarningDialog(p.profile, p.fatWarningLevel, o); }},
    {ID_OPTIONS_INTAKE_PREFERENCE, false, true,
     [](Parts p, QWidget* o) { RunIntakePreferenceDialog(p.profile, p.intakeTargets, o); }},
};

// The first match wins, so a command may appear in one row only. Null means that the command opens
// no calculator.
const SCalculator* Find(int command) {
  for (const SCalculator& c : kCalculators) {
    if (c.command == command) return &c;
  }
  return nullptr;
}

}  // namespace

bool IsCalculatorCommand(int commandId, ECalculatorOwner owner) {
  const SCalculator* c = Find(commandId);
  return c != nullptr && (owner == ECalculatorOwner::kMainFrame ? c->byMainFrame : c->byDayView);
}

// Does not look at the owner flags; a caller that has to respect them asks IsCalculatorCommand
// first.
bool RunCalculatorDialog(int commandId, const SCalculatorParts& parts, QWidget* owner) {
  const SCalculator* c = Find(commandId);
  if (c == nullptr) return false;
  // The dialog's own result is dropped: true means that it was run, also when the user cancelled.
  c->run(parts, owner);
  return true;
}
