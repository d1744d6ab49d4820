/*
 * Paints a push button by hand while QPushButton keeps its state and handles the input. A button
 * shows either a caption or a picture, and a click is passed on as Event(kClick).
 */
#include "graph/ui/button_3d.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "graph/ui/raised_edge.h"

Button3D::Button3D(const QString& text, QWidget* parent) : QPushButton(parent) {
  SetCaptionOrPicture(text);
  connect(this, &QPushButton::clicked, this, [this] { emit Event(kClick); });
}

void Button3D::SetCaptionOrPicture(const QString& text) {
  // Setting one kind clears the other, so paintEvent does not draw a new caption over an old
  // picture.
  if (text.startsWith(QLatin1String(":/"))) {
    setIcon(QIcon(text));
    setText(QString());
  } else {
    setIcon(QIcon());
    setText(text);
  }
}

void Button3D::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  const bool sunk = isDown() || isChecked();
  const QColor face = palette().color(QPalette::Button);
  p.fillRect(r, face);
  // Pressed or checked, the edge swaps its shades, dark where the light was, and so looks sunk.
  const QColor light = sunk ? face.darker(170) : QColor(Qt::white);
  const QColor dark = sunk ? face.lighter(130) : face.darker(170);
  constexpr int kEdge = 2;
  DrawRaisedEdge(p, r.adjusted(1, 1, -2, -2), kEdge, light, dark);
  p.setPen(Qt::black);
  p.drawRect(r.adjusted(0, 0, -1, -1));

  // Four pixels inside the button on each side; the shift by one pixel moves the content along
  // with the pressed face.
  const QRect content = r.adjusted(kEdge + 2, kEdge + 2, -kEdge - 2, -kEdge - 2)
                            .translated(sunk ? 1 : 0, sunk ? 1 : 0);
  if (!icon().isNull()) {
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&p, content, Qt::AlignCenter, mode);
  }
  if (!text().isEmpty()) {
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    style()->drawItemText(&p, content, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::ButtonText);
  }
  if (hasFocus()) {
    // On the face, as the caption is: the caption's colour reads there.
    p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    p.drawRect(content.adjusted(-1, -1, 0, 0));
  }
}
