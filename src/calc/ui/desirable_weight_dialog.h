#pragma once
class QWidget;

// Desirable weight (dialog 101), modal.
void RunDesirableWeightDialog(QWidget* owner);
