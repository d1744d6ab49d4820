#pragma once
class QWidget;

// Nutrient intake preference (dialog 137), modal; true on OK.
bool RunIntakePreferenceDialog(QWidget* owner);
