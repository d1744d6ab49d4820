#pragma once
// The texts of a dialog's labels and buttons that do not fit their control in its font.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

inline QStringList ClippedTexts(const QWidget& dialog) {
  QStringList out;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (w->isHidden()) continue;
    const QFontMetrics fm(w->font());
    QString text;
    int room = w->width();
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull()) {
      text = l->text();
      room -= 2 * l->frameWidth();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      text = b->text();
      // A radio or check box needs room for its mark beside the caption.
      if (!qobject_cast<QPushButton*>(w))
        room -= b->sizeHint().width() - fm.horizontalAdvance(QString(text).remove('&'));
    } else {
      continue;
    }
    text.remove('&');
    for (const QString& line : text.split('\n'))
      if (!line.isEmpty() && fm.horizontalAdvance(line) > room)
        out << QStringLiteral("%1 \"%2\"").arg(w->property("controlId").toInt()).arg(line);
  }
  return out;
}
