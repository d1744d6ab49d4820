#pragma once

class CFatWarningLevel;
class CIntakeTargets;
class CPersonalFoods;
class CPrinterFont;
class CProfile;
class QWidget;

// What the calculators read and change of the run: the profile they store their values
// in, the personal foods of the weight plan's days and the printer font of its printout,
// and the levels that the fat warning and intake preference dialogs set for the run.
struct SCalculatorParts {
  CProfile& profile;
  CPersonalFoods& personalFoods;
  CFatWarningLevel& fatWarningLevel;
  CIntakeTargets& intakeTargets;
  CPrinterFont& printerFont;
};

// Who opens a calculator: the main frame (its Tools menu, with or without a day) or a day
// view (the Tools calculators it takes over while its day is open, and its Options menu's).
enum class ECalculatorOwner { kMainFrame, kDayView };

// True when the command opens a calculator dialog that owner opens.
bool IsCalculatorCommand(int commandId, ECalculatorOwner owner);

// Runs the calculator dialog of a Tools or Options command modally, owned by owner.
// False when the command opens no calculator.
bool RunCalculatorDialog(int commandId, const SCalculatorParts& parts, QWidget* owner);
