#pragma once

class QWidget;

// Who opens a calculator: the main frame (its Tools menu, with or without a day) or a day
// view (the Tools calculators it takes over while its day is open, and its Options menu's).
enum class ECalculatorOwner { kMainFrame, kDayView };

// True when the command opens a calculator dialog that owner opens.
bool IsCalculatorCommand(int commandId, ECalculatorOwner owner);

// Runs the calculator dialog of a Tools or Options command modally, owned by owner.
// False when the command opens no calculator.
bool RunCalculatorDialog(int commandId, QWidget* owner);
