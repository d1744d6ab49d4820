/*
 * Draws an SVG picture as a button. A change of picture or right limit goes through FitSize, which
 * takes the picture's default size and cuts only the width.
 */
#include "planner/ui/picture_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

CPictureButton::CPictureButton(int id, const QString& caption, int picture, QWidget* parent)
    : QAbstractButton(parent), m_id(id) {
  setText(caption);
  setFocusPolicy(Qt::TabFocus);
  SetPicture(picture);
}

void CPictureButton::SetPicture(int picture) {
  // m_picture starts at 0, so a button made with picture 0 loads nothing and gets the 16 x 16
  // size.
  if (picture == m_picture) return;
  m_picture = picture;
  m_renderer.load(QStringLiteral(":/pictures/%1.svg").arg(picture));
  FitSize();
  update();
}

void CPictureButton::SetRightLimit(int x) {
  m_rightLimit = x;
  FitSize();
}

void CPictureButton::FitSize() {
  QSize size = sizeHint();
  // Uses the current x(), so set the limit after moving the button: limit 100 at x 80 cuts a width
  // of 32 to 20.
  if (m_rightLimit > 0) size.setWidth(std::clamp(m_rightLimit - x(), 1, size.width()));
  resize(size);
}

QSize CPictureButton::sizeHint() const {
  return m_renderer.isValid() ? m_renderer.defaultSize() : QSize(16, 16);
}

void CPictureButton::SetFocusColor(const QColor& c) {
  if (c == m_focusColor) return;
  m_focusColor = c;
  if (hasFocus()) update();
}

void CPictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  m_renderer.render(&p, QRectF(rect()));
  if (isDown()) {
    // Pressed: the picture sinks, shown by a dark inner edge.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (hasFocus()) {
    p.setPen(QPen(m_focusColor, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void CPictureButton::keyPressEvent(QKeyEvent* e) {
  // Enter on the number pad arrives with KeypadModifier, so that one counts as plain.
  const bool plain = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
  if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(e);
}
