#pragma once
#include <QPalette>
#include <QWidget>

// Dialog boxes are white with blue text.
inline void ApplyDialogColors(QWidget* w) {
  QPalette pal = w->palette();
  for (auto role : {QPalette::Window, QPalette::Base}) pal.setColor(role, Qt::white);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    pal.setColor(QPalette::Active, role, Qt::blue);
    pal.setColor(QPalette::Inactive, role, Qt::blue);
  }
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}
