#pragma once
#include "food/nutrients.h"

class QWidget;

// Runs the calculator dialog of a Tools or Options command modally, owned by owner.
// False when the command opens no calculator.
bool RunCalculatorDialog(int commandId, QWidget* owner);

// The recommended intake; shows the caloric need dialog until the user's data are stored.
CNutrients GetRecommendedIntake(QWidget* owner);
