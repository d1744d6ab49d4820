#pragma once
#include <QString>
#include <QTextDocument>

#include "base/string_table.h"

// A string of the table as the toolkit's text.
inline QString Text(int id) { return QString::fromStdString(StringOrEmpty(id)); }

// A text from outside (a food or file name) for a tooltip, shown as it is: Qt shows a tip
// that looks like markup ("<h1>...") as rich text. On one line, as a plain tip is.
inline QString PlainTipText(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

// A text from outside for a window title, shown as it is: "[*]" in a title is where Qt puts
// the modified mark, and it stands for itself written twice.
inline QString PlainTitleText(QString text) {
  return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}
