#pragma once
#include <QPalette>
#include <QWidget>

#include "base/ui/readable_color.h"

// Dialog boxes are white with blue text. Buttons keep the system's face, so their text is
// the blue nearest that reads on it (a dark scheme's dark buttons get a light blue).
inline void ApplyDialogColors(QWidget* w) {
  QPalette pal = w->palette();
  for (auto role : {QPalette::Window, QPalette::Base}) pal.setColor(role, Qt::white);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    for (auto role : {QPalette::WindowText, QPalette::Text}) pal.setColor(group, role, Qt::blue);
    pal.setColor(group, QPalette::ButtonText,
                 ReadableOn(Qt::blue, {pal.color(group, QPalette::Button)}));
  }
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}
