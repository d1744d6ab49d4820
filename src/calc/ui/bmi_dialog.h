#pragma once
class QWidget;

// Body mass index (dialog 113), modal.
void RunBodyMassIndexDialog(QWidget* owner);
