/*
 * Draws a bevel as nested one-pixel rings.
 */
#include "graph/ui/raised_edge.h"

#include <QPainter>

void DrawRaisedEdge(QPainter& p, const QRect& outer, int thickness, const QColor& light,
                    const QColor& dark) {
  for (int i = 0; i < thickness; ++i) {
    // Ring i lies i pixels further in. Dark is drawn last and so takes the shared top right and
    // bottom left corners.
    const QRect e = outer.adjusted(i, i, -i, -i);
    p.setPen(light);
    p.drawLine(e.topLeft(), e.topRight());
    p.drawLine(e.topLeft(), e.bottomLeft());
    p.setPen(dark);
    p.drawLine(e.bottomLeft(), e.bottomRight());
    p.drawLine(e.topRight(), e.bottomRight());
  }
}
