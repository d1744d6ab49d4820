#pragma once
// CPreviewPages: the pages of a print preview, each painted when it comes into view.
#include <QAbstractScrollArea>
#include <QImage>
#include <QSizeF>
#include <functional>
#include <list>

// A column of pages that paints only the pages it shows, at screen resolution, from a
// painter of one page; a few pages painted lately are kept, so scrolling back and forth
// costs nothing. Nothing is recorded ahead, whatever the page count.
class CPreviewPages : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // Paints page (1-based) in the page's own units, its top left at (0, 0).
  using PagePainter = std::function<void(QPainter& painter, int page)>;
  enum EFit { kFitPage, kFitWidth, kZoomed };

  explicit CPreviewPages(QWidget* parent = nullptr);

  // count pages of pageSize units at unitsPerInch (what 100 % is, and the resolution a font
  // in points is sized for); the first page shown.
  void SetPages(int count, const QSizeF& pageSize, qreal unitsPerInch, PagePainter paint);
  int PageCount() const { return m_count; }
  // The page the view is on: the one in the middle of what is shown.
  int CurrentPage() const { return m_current; }
  // Scrolls the page's top into view (clamped to the pages there are).
  void SetCurrentPage(int page);

  void SetFit(EFit fit);
  EFit Fit() const { return m_fit; }
  // Zoomed in or out a step from the scale shown (the fit then ends).
  void ZoomIn();
  void ZoomOut();
  // Screen pixels per page unit.
  qreal Scale() const { return m_scale; }
  // Where page (1-based) is in the viewport.
  QRect PageRect(int page) const;
  // How many pages were painted since the pages were set (what a view costs).
  int PaintedPages() const { return m_painted; }

 signals:
  void CurrentPageChanged(int page);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct SCached {
    int page;
    QImage image;
  };
  void Relayout();
  void SetScale(qreal scale);
  QSize PageSize() const;
  int Pitch() const;
  int ContentLeft() const;
  void UpdateCurrentFromScroll();
  void DrawPage(QPainter& painter, int page, const QRect& rect, const QRect& exposed);
  const QImage* CachedPage(int page, const QSize& size, qreal dpr);
  // The part (in screen pixels from the page's top left) of the page painted.
  QImage PaintedImage(int page, const QRect& part, qreal dpr);

  int m_count = 0;
  QSizeF m_pageSize{1, 1};
  qreal m_unitsPerInch = 72;
  PagePainter m_paint;
  EFit m_fit = kFitPage;
  qreal m_scale = 1;
  int m_current = 1;
  bool m_scrollingToPage = false;
  int m_painted = 0;
  std::list<SCached> m_cache;
};
