#include "calc/ui/calculators.h"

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

struct SCalculator {
  int command;
  bool byMainFrame;
  bool byDayView;
  void (*run)(QWidget* owner);
};

// Every calculator by its command. Body mass index and caloric expenditure stay with the
// main frame while a day is open; fat warning and intake preference are a day's options.
constexpr SCalculator kCalculators[] = {
    {ID_TOOLS_DESIRABLE_WEIGHT, true, true, [](QWidget* o) { RunDesirableWeightDialog(o); }},
    {ID_TOOLS_CALORIC_NEED, true, true, [](QWidget* o) { RunCaloricNeedDialog(o); }},
    {ID_TOOLS_BMI, true, false, [](QWidget* o) { RunBodyMassIndexDialog(o); }},
    {ID_TOOLS_CHOLESTEROL, true, true, [](QWidget* o) { RunCholesterolProfileDialog(o); }},
    {ID_TOOLS_WEIGHT_PLAN, true, true, [](QWidget* o) { RunWeightControlPlan(o); }},
    {ID_TOOLS_CALORIC_EXPENDITURE, true, false, [](QWidget* o) { RunCaloricExpenditureDialog(o); }},
    {ID_OPTIONS_FAT_WARNING, false, true, [](QWidget* o) { RunFatWarningDialog(o); }},
    {ID_OPTIONS_INTAKE_PREFERENCE, false, true, [](QWidget* o) { RunIntakePreferenceDialog(o); }},
};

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

bool RunCalculatorDialog(int commandId, QWidget* owner) {
  const SCalculator* c = Find(commandId);
  if (c == nullptr) return false;
  c->run(owner);
  return true;
}
