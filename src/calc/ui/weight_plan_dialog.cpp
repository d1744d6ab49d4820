#include "calc/ui/weight_plan_dialog.h"

void RunWeightControlPlan(QWidget* owner) { (void)owner; }
