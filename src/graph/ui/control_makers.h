#pragma once
// The makers of the graph, spin and 3-D button controls, for the dialog templates.
#include "base/ui/custom_controls.h"

SCustomControlMakers GraphControlMakers();
