#pragma once

class QWidget;

// Runs the calculator dialog of a Tools or Options command modally, owned by owner.
// False when the command opens no calculator.
bool RunCalculatorDialog(int commandId, QWidget* owner);
