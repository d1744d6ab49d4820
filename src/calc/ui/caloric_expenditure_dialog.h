#pragma once
class QWidget;

// Caloric expenditure (dialog 260), modal; true on OK.
bool RunCaloricExpenditureDialog(QWidget* owner);
