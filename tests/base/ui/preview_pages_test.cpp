#include "base/ui/preview_pages.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <set>

namespace {

// A letter page at 300 units an inch; each page paints its top left quarter black.
constexpr QSizeF kPage(2550, 3300);
constexpr int kPages = 700;

struct SPages {
  CPreviewPages view;
  std::multiset<int> painted;
  int dpi = 0;  // what a font in points is sized for where the page is painted

  explicit SPages(CPreviewPages::EFit fit = CPreviewPages::kFitPage) {
    view.resize(600, 540);
    view.SetFit(fit);
    view.SetPages(kPages, kPage, 300, [this](QPainter& p, int page) {
      painted.insert(page);
      dpi = p.device()->logicalDpiY();
      p.fillRect(QRectF(0, 0, kPage.width() / 2, kPage.height() / 2), Qt::black);
    });
    view.show();
  }
  QImage Shown() { return view.viewport()->grab().toImage(); }
  // The pages any part of which is in view.
  std::multiset<int> InView() const {
    std::multiset<int> pages;
    for (int p = 1; p <= kPages; ++p)
      if (view.PageRect(p).intersects(view.viewport()->rect())) pages.insert(p);
    return pages;
  }
};

// However many pages there are, only those in view are painted, each once while it stays
// in the few kept; a page seen again a little later is not painted again.
TEST(PreviewPages, PaintsOnlyThePagesInView) {
  SPages s;
  s.Shown();
  EXPECT_EQ(s.painted, s.InView());
  std::multiset<int> seen = s.painted;
  for (const int page : {350, 351, 350}) {
    s.view.SetCurrentPage(page);
    s.Shown();
    for (const int p : s.InView())
      if (seen.count(p) == 0) seen.insert(p);
  }
  EXPECT_EQ(s.painted, seen);
  EXPECT_LE(s.painted.size(), 6u);
  EXPECT_EQ(s.view.PaintedPages(), static_cast<int>(s.painted.size()));
  // Zoomed, the pages are painted anew at the new scale.
  s.view.ZoomIn();
  s.Shown();
  EXPECT_EQ(s.painted.count(350), 2u);
}

// A page is drawn at the view's scale where the view says it is: its painted quarter black,
// the rest white, in every fit, on a device of the page's resolution.
TEST(PreviewPages, DrawsThePageAtItsScale) {
  for (const auto fit : {CPreviewPages::kFitPage, CPreviewPages::kFitWidth}) {
    SCOPED_TRACE(fit);
    SPages s(fit);
    const QImage shown = s.Shown();
    const QRect page = s.view.PageRect(1);
    ASSERT_TRUE(QRect(QPoint(0, 0), shown.size()).contains(page.center()));
    EXPECT_NEAR(page.width(), kPage.width() * s.view.Scale(), 1);
    const QPoint inside = page.topLeft() + QPoint(page.width() / 4, page.height() / 4);
    const QPoint outside = page.center() + QPoint(page.width() / 8, page.height() / 8);
    EXPECT_EQ(shown.pixelColor(inside), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(outside), QColor(Qt::white));
    EXPECT_EQ(s.dpi, 300);
    if (fit == CPreviewPages::kFitPage) {
      EXPECT_LE(page.bottom(), s.view.viewport()->height());
    } else {
      EXPECT_GT(page.height(), s.view.viewport()->height());
    }
  }
}

// The current page follows the scroll bar, page keys and Home/End, and says so once.
TEST(PreviewPages, CurrentPageFollowsScrollAndKeys) {
  SPages s;
  QSignalSpy changed(&s.view, &CPreviewPages::CurrentPageChanged);
  const int pitch = s.view.PageRect(2).top() - s.view.PageRect(1).top();
  s.view.verticalScrollBar()->setValue(9 * pitch);
  EXPECT_EQ(s.view.CurrentPage(), 10);
  QTest::keyClick(&s.view, Qt::Key_PageDown);
  EXPECT_EQ(s.view.CurrentPage(), 11);
  QTest::keyClick(&s.view, Qt::Key_End);
  EXPECT_EQ(s.view.CurrentPage(), kPages);
  QTest::keyClick(&s.view, Qt::Key_PageDown);
  EXPECT_EQ(s.view.CurrentPage(), kPages);
  QTest::keyClick(&s.view, Qt::Key_Home);
  EXPECT_EQ(s.view.CurrentPage(), 1);
  ASSERT_EQ(changed.count(), 4);
  EXPECT_EQ(changed.at(2).at(0).toInt(), kPages);
  EXPECT_EQ(s.view.PageRect(1).top(), s.view.PageRect(2).top() - pitch);
}

// Zooming keeps the page in view and stops at its limits.
TEST(PreviewPages, ZoomKeepsThePageAndStopsAtItsLimits) {
  SPages s;
  s.view.SetCurrentPage(42);
  const qreal fitted = s.view.Scale();
  s.view.ZoomIn();
  EXPECT_EQ(s.view.Fit(), CPreviewPages::kZoomed);
  EXPECT_DOUBLE_EQ(s.view.Scale(), fitted * 1.25);
  EXPECT_EQ(s.view.CurrentPage(), 42);
  EXPECT_LE(std::abs(s.view.PageRect(42).top()), 12);
  for (int i = 0; i < 40; ++i) s.view.ZoomIn();
  const qreal largest = s.view.Scale();
  s.view.ZoomIn();
  EXPECT_DOUBLE_EQ(s.view.Scale(), largest);
  // Far zoomed in, the page is painted into the view without being kept: still drawn.
  const QImage shown = s.Shown();
  EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::black));
  EXPECT_EQ(s.dpi, 300);
  s.view.SetFit(CPreviewPages::kFitPage);
  EXPECT_DOUBLE_EQ(s.view.Scale(), fitted);
}

}  // namespace
