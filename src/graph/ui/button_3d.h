#pragma once
// Button3D: a push button with the raised 3-D look of the classic dialogs.
#include <QPushButton>

#include "graph/ui/control_interface.h"

// A push button with a raised 3-D edge. Its caption or picture comes with the dialog
// layout; a click sends kClick (and clicked(), as every push button does).
class Button3D : public QPushButton {
  Q_OBJECT
 public:
  explicit Button3D(const QString& text = QString(), QWidget* parent = nullptr);

  // A caption, or the resource path of an SVG picture (":/pictures/x.svg").
  void SetCaptionOrPicture(const QString& text);

 signals:
  // kClick.
  void Event(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
