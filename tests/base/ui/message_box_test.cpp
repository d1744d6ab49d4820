#include "base/ui/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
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

// The question before saving over a file changed on disk: each of its own buttons gives
// its answer, and Escape, Return or closing the box leaves everything as it is.
TEST(MessageBox, ChangedOnDiskButtonsGiveTheirAnswers) {
  const struct {
    const char* button;  // clicked by its text; empty: a key instead
    int key;
    EMessageAnswer answer;
  } cases[] = {
      {"&Keep Mine", 0, EMessageAnswer::kKeepMine},
      {"&Reload Theirs", 0, EMessageAnswer::kReloadTheirs},
      {"Save &As...", 0, EMessageAnswer::kSaveAs},
      {"", Qt::Key_Escape, EMessageAnswer::kCancel},
      {"", Qt::Key_Return, EMessageAnswer::kCancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    bool found = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      if (c.key != 0) {
        QTest::keyClick(box, static_cast<Qt::Key>(c.key));
        found = true;
        return;
      }
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() != QString::fromUtf8(c.button)) continue;
        found = true;
        b->click();
        return;
      }
      box->reject();
    });
    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("day.ov3"),
                          EMessageButtons::kKeepReloadSaveAsCancel, EMessageIcon::kExclamation),
              c.answer);
    EXPECT_TRUE(found);
  }
}
