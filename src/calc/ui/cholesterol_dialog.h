#pragma once
class QWidget;

// Cholesterol profile (dialog 102), modal.
void RunCholesterolProfileDialog(QWidget* owner);
