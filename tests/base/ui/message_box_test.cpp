#include "base/ui/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// A file named "<h1>HUGE</h1>.ov3" is a name, not markup: the box shows it as it is.
TEST(MessageBox, NamesFromOutsideShowAsPlainText) {
  const QString text = QStringLiteral("<h1>HUGE</h1>.ov3\nCannot find this file.");
  QString shown;
  Qt::TextFormat format = Qt::RichText;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    format = box->textFormat();
    box->accept();
  });
  ShowMessage(nullptr, text, EMessageButtons::kOk, EMessageIcon::kExclamation);
  EXPECT_EQ(shown, text);
  EXPECT_EQ(format, Qt::PlainText);
}
