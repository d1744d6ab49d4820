#pragma once
#include <QColor>
#include <QRect>

class QPainter;

// The bevel of the 3-D controls: thickness rings inside outer, light along the top and
// left, dark along the bottom and right (swap the colours for a pressed look).
void DrawRaisedEdge(QPainter& p, const QRect& outer, int thickness, const QColor& light,
                    const QColor& dark);
