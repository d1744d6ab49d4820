/*
 * Supplies the functions by which a dialog template creates its spin, graph and 3-D button
 * controls, each under the parent it is given. A graph takes no focus, so tabbing passes it by.
 */
#include "graph/ui/control_makers.h"

#include "graph/ui/button_3d.h"
#include "graph/ui/graph_control.h"
#include "graph/ui/spin_control.h"

SCustomControlMakers GraphControlMakers() {
  SCustomControlMakers makers;
  makers.spin = [](const QString&, QWidget* parent) -> QWidget* { return new SpinControl(parent); };
  makers.graph = [](const QString& title, QWidget* parent) -> QWidget* {
    auto* g = new GraphControl(parent);
    g->setFocusPolicy(Qt::NoFocus);
    if (!title.isEmpty()) g->SetProperty(kGraphTitle, title);
    return g;
  };
  makers.button3d = [](const QString& text, QWidget* parent) -> QWidget* {
    return new Button3D(text, parent);
  };
  return makers;
}
