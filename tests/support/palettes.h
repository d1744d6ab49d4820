/*
 * Gives tests two fixed palettes and a guard that applies one to the whole application. The guard
 * saves the current palette before setting its own and puts it back when destroyed, so nested
 * guards unwind in reverse order.
 */
#pragma once
#include <QApplication>
#include <QColor>
#include <QPalette>

// A light and a dark system colour scheme, as desktops ship them.
inline QPalette LightPalette() {
  // This constructor derives the other roles from the one button colour; the calls below override
  // some of them.
  QPalette p(QColor(239, 239, 239));
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::ButtonText, Qt::black);
  return p;
}

inline QPalette DarkPalette() {
  QPalette p(QColor(53, 53, 53));
  p.setColor(QPalette::Window, QColor(53, 53, 53));
  p.setColor(QPalette::Base, QColor(30, 30, 30));
  p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
  p.setColor(QPalette::Button, QColor(53, 53, 53));
  // Without a colour group setColor() covers active, inactive and disabled, so disabled text is
  // just as bright.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(role, QColor(238, 238, 238));
  }
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::white);
  return p;
}

// The application's palette while it lives; the one before comes back after.
class CScopedAppPalette {
 public:
  explicit CScopedAppPalette(const QPalette& p) : m_old(QApplication::palette()) {
    QApplication::setPalette(p);
  }
  ~CScopedAppPalette() { QApplication::setPalette(m_old); }
  CScopedAppPalette(const CScopedAppPalette&) = delete;
  CScopedAppPalette& operator=(const CScopedAppPalette&) = delete;

 private:
  QPalette m_old;
};
