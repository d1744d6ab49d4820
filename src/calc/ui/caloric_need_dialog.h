#pragma once
class QWidget;

// Caloric need (dialog 103), modal; true when confirmed with OK.
bool RunCaloricNeedDialog(QWidget* owner);
