#pragma once
#include "planner/view_layout.h"

class QWidget;

// What the layout is computed from, measured on the view: its client size, its font,
// the large icon size of its style and the screen it is on.
SViewMetrics MeasureViewMetrics(const QWidget& view);
