/*
 * Maps a menu command to the calculator dialog it opens and runs that dialog before returning.
 * True means only that the command belongs to a calculator: whether the user chose OK or Cancel is
 * dropped here, even for dialogs that report it. Any other command returns false and opens
 * nothing, so the caller can go on to handle it.
 */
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

bool RunCalculatorDialog(int commandId, QWidget* owner) {
  switch (commandId) {
    case ID_TOOLS_DESIRABLE_WEIGHT:
      RunDesirableWeightDialog(owner);
      return true;
    case ID_TOOLS_CALORIC_NEED:
      RunCaloricNeedDialog(owner);
      return true;
    case ID_TOOLS_BMI:
      RunBodyMassIndexDialog(owner);
      return true;
    case ID_TOOLS_CHOLESTEROL:
      RunCholesterolProfileDialog(owner);
      return true;
    case ID_TOOLS_WEIGHT_PLAN:
      RunWeightControlPlan(owner);
      return true;
    case ID_TOOLS_CALORIC_EXPENDITURE:
      RunCaloricExpenditureDialog(owner);
      return true;
    case ID_OPTIONS_FAT_WARNING:
      RunFatWarningDialog(owner);
      return true;
    case ID_OPTIONS_INTAKE_PREFERENCE:
      RunIntakePreferenceDialog(owner);
      return true;
    default:
      return false;
  }
}
