/*
 * Draws a pair of arrow buttons and reports steps as Event signals, without holding a value
 * itself. A left press picks the half under the pointer, steps once and starts a timer that
 * repeats the step until the button is released or the control is hidden. m_pressed names the held
 * half for both the repeat and the sunken look. Keys emit the same events without touching that
 * state. Hit testing and painting share UpRect() and DownRect(), so the two always agree.
 */
#include "graph/ui/spin_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "base/ui/readable_color.h"
#include "graph/ui/raised_edge.h"

QColor ColorFromRgbValue(int rgb) {
  // Red is the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue. Bits above the third byte
  // are ignored.
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

SpinControl::SpinControl(QWidget* parent) : QWidget(parent) {
  m_timer.setInterval(100);
  connect(&m_timer, &QTimer::timeout, this, &SpinControl::Step);
  setFocusPolicy(Qt::StrongFocus);
}

bool SpinControl::SetProperty(QAnyStringView name, const QVariant& value) {
  bool ok = true;
  if (name == kSpinForeColor) {
    if (value.metaType().id() == QMetaType::QColor) {
      m_foreColor = value.value<QColor>();
    } else {
      const int rgb = value.toInt(&ok);
      if (!ok) return m_refused.BadValue(name);
      m_foreColor = ColorFromRgbValue(rgb);
    }
    update();
    return true;
  }
  // Converted before the name is matched, but ok is checked in each branch, so an unknown name is
  // reported as such whatever its value.
  const int v = value.toInt(&ok);
  if (name == kSpinDelay) {
    if (!ok) return m_refused.BadValue(name);
    // At least 1 ms, because a zero interval would fire whenever the event loop is idle.
    m_timer.setInterval(qMax(1, v));
  } else if (name == kSpinOrientation) {
    if (!ok) return m_refused.BadValue(name);
    m_orientation = v;
  } else if (name == kSpinBorderThickness) {
    if (!ok) return m_refused.BadValue(name);
    m_borderThickness = qMax(0, v);
  } else if (name == kSpinTdThickness) {
    if (!ok) return m_refused.BadValue(name);
    m_tdThickness = qMax(0, v);
  } else {
    return m_refused.UnknownName(name);
  }
  update();
  return true;
}

int SpinControl::Orientation() const {
  // A negative value leaves the choice to the shape: 40 by 20 is horizontal, 20 by 20 vertical.
  if (m_orientation >= 0) return m_orientation;
  return width() > height() ? kSpinOrientationHorizontal : kSpinOrientationVertical;
}

QRect SpinControl::UpRect() const {
  // The second half takes the odd pixel, so the halves meet without a gap: a width of 21 gives 10
  // for down and 11 for up.
  if (Orientation() == kSpinOrientationHorizontal)
    return QRect(width() / 2, 0, width() - width() / 2, height());
  return QRect(0, 0, width(), height() / 2);
}

QRect SpinControl::DownRect() const {
  if (Orientation() == kSpinOrientationHorizontal) return QRect(0, 0, width() / 2, height());
  return QRect(0, height() / 2, width(), height() - height() / 2);
}

void SpinControl::Step() {
  if (m_pressed == kUp)
    emit Event(kSpinUp);
  else if (m_pressed == kDown)
    emit Event(kSpinDown);
}

void SpinControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPoint pos = event->position().toPoint();
  m_pressed = UpRect().contains(pos) ? kUp : DownRect().contains(pos) ? kDown : kNone;
  if (m_pressed == kNone) return;
  update();
  // The first step comes at once, and m_pressed must be set by then because Step() reads it.
  Step();
  // The handler may have closed the dialog; only a held, visible button repeats.
  if (m_pressed != kNone && isVisible()) m_timer.start();
}

void SpinControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  m_timer.stop();
  m_pressed = kNone;
  update();
}

// The control can be hidden while the button is still down, so the repeat has to end here as well.
void SpinControl::hideEvent(QHideEvent* event) {
  m_timer.stop();
  m_pressed = kNone;
  QWidget::hideEvent(event);
}

void SpinControl::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Plus:
      emit Event(kSpinUp);
      return;
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Minus:
      emit Event(kSpinDown);
      return;
    default:
      // Other keys go on to the base class, so that the dialog can still handle Escape or Enter.
      QWidget::keyPressEvent(event);
  }
}

void SpinControl::DrawArrowButton(QPainter& p, const QRect& r, bool up, bool pressed) const {
  const QColor face = palette().color(QPalette::Button);
  p.fillRect(r, face);
  // Raised (or, while pressed, sunken) edge of TdThickness pixels.
  const QColor light = pressed ? face.darker(160) : QColor(Qt::white);
  const QColor dark = pressed ? QColor(Qt::white) : face.darker(160);
  const int b = m_borderThickness;
  DrawRaisedEdge(p, r.adjusted(b, b, -b - 1, -b - 1), m_tdThickness, light, dark);
  if (m_borderThickness > 0) {
    p.setPen(QPen(Qt::black, m_borderThickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen is centred on its path, so an inset of half its width keeps the border inside r: 1.5
    // for a thickness of 3.
    const qreal half = m_borderThickness / 2.0;
    p.drawRect(QRectF(r).adjusted(half, half, -half, -half));
  }
  // The arrow: a triangle of a third of the shorter side.
  const qreal s = qMax(3, qMin(r.width(), r.height()) / 3);
  const QPointF c = QRectF(r).center() + (pressed ? QPointF(1, 1) : QPointF());
  QPainterPath tri;
  if (Orientation() == kSpinOrientationHorizontal) {
    // The sign of the tip along x: up points right, down points left.
    const qreal d = up ? 1 : -1;
    tri.moveTo(c + QPointF(d * s / 2, 0));
    tri.lineTo(c + QPointF(-d * s / 2, -s / 2 - 1));
    tri.lineTo(c + QPointF(-d * s / 2, s / 2 + 1));
  } else {
    // Since y grows downwards, the up arrow has its tip at the negative offset.
    const qreal d = up ? -1 : 1;
    tri.moveTo(c + QPointF(0, d * s / 2));
    tri.lineTo(c + QPointF(-s / 2 - 1, -d * s / 2));
    tri.lineTo(c + QPointF(s / 2 + 1, -d * s / 2));
  }
  tri.closeSubpath();
  p.setRenderHint(QPainter::Antialiasing);
  // The chosen arrow colour, moved as little as it takes to show on this face.
  p.fillPath(tri, isEnabled() ? ReadableOn(m_foreColor, {face}, kMinGraphicContrast)
                              : palette().color(QPalette::Disabled, QPalette::Text));
  // Switched off again because the same painter goes on to the next button and the focus frame.
  p.setRenderHint(QPainter::Antialiasing, false);
}

void SpinControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DrawArrowButton(p, UpRect(), true, m_pressed == kUp);
  DrawArrowButton(p, DownRect(), false, m_pressed == kDown);
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    // A one-pixel outline reaches one pixel beyond the rectangle's size, so the right and bottom
    // edges are pulled in to stay visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}
