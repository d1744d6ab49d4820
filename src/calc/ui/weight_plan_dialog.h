#pragma once
class QWidget;

// The weight control plan (command 32780), modal, owned by owner.
void RunWeightControlPlan(QWidget* owner);
