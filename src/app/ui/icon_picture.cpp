#include "app/ui/icon_picture.h"

#include <QEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

namespace {
const char* const kIcon = ":/pictures/orvanel.svg";
}  // namespace

void CIconPicture::Attach(QWidget* control) {
  if (control == nullptr) return;
  control->resize(2 * kIconSize + 8, 2 * kIconSize + 8);
  // Erasing first would only flicker: the paint covers the whole control.
  control->setAttribute(Qt::WA_OpaquePaintEvent);
  control->installEventFilter(new CIconPicture(control));
}

bool CIconPicture::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint) return false;
  auto* w = static_cast<QWidget*>(watched);
  QSvgRenderer icon{QString::fromLatin1(kIcon)};
  if (!icon.isValid()) return true;
  const int width = w->width(), height = w->height();
  QPainter p(w);
  // Background where the shadow leaves the control uncovered.
  p.fillRect(w->rect(), w->palette().window());
  p.setPen(Qt::black);
  p.setBrush(w->palette().window());
  p.drawRect(0, 0, width - 5, height - 5);
  p.fillRect(width - 4, 4, 4, height - 4, Qt::darkGray);
  p.fillRect(4, height - 4, width - 4, 4, Qt::darkGray);
  // Drawn from the vector picture at the doubled size, so it stays sharp at any scale.
  p.setRenderHint(QPainter::Antialiasing);
  icon.render(&p, QRectF(2, 2, width - 8, height - 8));
  return true;
}
