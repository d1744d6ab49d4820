#pragma once
// Makers of the custom controls a dialog template names by kind (the graph, spin and 3-D
// button wrappers). The dialog framework sits below the folder that holds them, so it asks
// for them here, as a form loader asks its plug-ins; the application registers the makers
// when its Qt side starts.
#include <QString>
#include <functional>

class QWidget;

enum class ECustomControl { kSpin, kGraph, kButton3D };

// text is the template's text for the control (a graph's title, a button's caption).
using CustomControlMaker = std::function<QWidget*(const QString& text, QWidget* parent)>;

struct SCustomControlMakers {
  CustomControlMaker spin;
  CustomControlMaker graph;
  CustomControlMaker button3d;
};

// The running session's maker of kind; null when none is registered.
QWidget* MakeCustomControl(ECustomControl kind, const QString& text, QWidget* parent);
