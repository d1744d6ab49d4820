/*
 * Draws a frame around whichever direct child of the host has the keyboard focus. The
 * application's focusChanged signal leads to Follow, which picks the target and watches it through
 * an event filter; Place then fits the ring to it, again on each move, resize, show or hide. The
 * ring is itself a child of the host, so it shares the target's coordinates.
 */
#include "base/ui/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>

#include "base/ui/readable_color.h"

namespace {
constexpr int kWidth = 2;  // of the ring's line
constexpr int kGap = 1;    // between the control and the ring
constexpr int kOut = kWidth + kGap;
}  // namespace

CFocusRing::CFocusRing(QWidget* host) : QWidget(host), m_host(host) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  SetBackground(host->palette().color(QPalette::Window), host->palette().color(QPalette::Base));
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

void CFocusRing::SetBackground(const QColor& background, const QColor& other) {
  m_color =
      ReadableOn(palette().color(QPalette::Highlight), {background, other}, kMinGraphicContrast);
  update();
}

void CFocusRing::Follow(QWidget* focus) {
  // A widget nested deeper, say inside a group box, gets no ring: its geometry is relative to
  // another parent and Place would put the ring in the wrong spot.
  QWidget* target = focus != nullptr && focus != m_host && m_host->isAncestorOf(focus) &&
                            focus->parentWidget() == m_host
                        ? focus
                        : nullptr;
  if (m_target != target) {
    if (m_target) m_target->removeEventFilter(this);
    m_target = target;
    if (m_target) m_target->installEventFilter(this);
  }
  Place();
}

void CFocusRing::Place() {
  if (!m_target || !m_target->isVisible()) {
    hide();
    return;
  }
  // A control at (10, 10) of 80 x 20 gets a ring at (7, 7) of 86 x 26.
  setGeometry(m_target->geometry().adjusted(-kOut, -kOut, kOut, kOut));
  const QRect all = rect();
  // The mask cuts out all but the outer two pixels, so gap and control stay uncovered.
  setMask(QRegion(all).subtracted(QRegion(all.adjusted(kWidth, kWidth, -kWidth, -kWidth))));
  // Over the control's neighbours, under nothing, and never catching a click.
  raise();
  show();
  update();
}

bool CFocusRing::eventFilter(QObject* watched, QEvent* e) {
  if (watched == m_target) {
    switch (e->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        Place();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void CFocusRing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Only the ring: the control shows through the middle, its neighbours through the gap.
  const QRect r = rect();
  p.fillRect(QRect(r.left(), r.top(), r.width(), kWidth), m_color);
  // QRect::bottom() is top + height - 1, hence the + 1: at height 26 the strip fills rows 24 and
  // 25.
  p.fillRect(QRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth), m_color);
  p.fillRect(QRect(r.left(), r.top(), kWidth, r.height()), m_color);
  p.fillRect(QRect(r.right() - kWidth + 1, r.top(), kWidth, r.height()), m_color);
}
