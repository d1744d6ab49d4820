/*
 * Previews a one-page printout and, through a hook, captures the title its window really shows.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "base/ui/printout.h"

namespace {

class CNamedPrintout : public CPrintout {
 public:
  QString DocName() const override { return QStringLiteral("a[*]b.ov3"); }
  int Paginate(QPaintDevice*, const QSize&) override { return 1; }
  void PaintPage(QPainter&, int) override {}
};

QString g_shownTitle;

// A day named with Qt's modified-mark placeholder keeps it in the preview's title.
TEST(PrintPreview, TitleShowsTheNameAsItIs) {
  CScopedPreviewHook hook([](QWidget* preview) {
    // Read from the QWindow, where Qt has already resolved the placeholder; QWidget::windowTitle()
    // returns the text as it was set, so it would not show a lost "[*]".
    g_shownTitle = preview->windowHandle() != nullptr ? preview->windowHandle()->title() : "";
  });
  CNamedPrintout printout;
  PreviewPrintout(nullptr, printout);
  EXPECT_TRUE(g_shownTitle.endsWith(" - a[*]b.ov3")) << g_shownTitle.toStdString();
}

}  // namespace
