/*
 * Shows a column of pages in a scroll area and paints a page only when it is exposed. New pages, a
 * resize, a fit and a zoom all go through Relayout, which settles the scale and the scroll ranges;
 * paintEvent then draws each visible page from a kept image or paints it directly. The current
 * page follows the scroll bar, except while m_scrollingToPage says that the code itself is moving
 * it. Kept images are good for one scale, so a new scale empties the cache.
 */
#include "base/ui/preview_pages.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/ui/string_text.h"
#include "res/string_ids.h"

namespace {
// Room around and between the pages, in screen pixels.
constexpr int kGap = 12;
constexpr int kShadow = 3;
// Pages painted lately that are kept; a page larger than this (far zoomed in) is painted
// straight into the view instead.
constexpr size_t kCachedPages = 6;
// The limit is for one page, not for the whole cache. At four bytes a pixel, a page of 2000 by
// 2828 pixels takes 22,624,000 bytes and is kept; one of 3000 by 4243 takes 50,916,000 and is not.
constexpr qint64 kMaxCachedBytes = 32 << 20;
constexpr qreal kZoomStep = 1.25;
// Zoom limits, as parts of the page's real size on this screen.
constexpr qreal kMinZoom = 0.1;
constexpr qreal kMaxZoom = 4.0;
}  // namespace

CPreviewPages::CPreviewPages(QWidget* parent) : QAbstractScrollArea(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
}

void CPreviewPages::SetPages(int count, const QSizeF& pageSize, qreal unitsPerInch,
                             PagePainter paint) {
  m_count = std::max(0, count);
  // At least one unit each way, since Relayout divides by both.
  m_pageSize = QSizeF(std::max<qreal>(1, pageSize.width()), std::max<qreal>(1, pageSize.height()));
  m_unitsPerInch = std::max<qreal>(1, unitsPerInch);
  m_paint = std::move(paint);
  m_cache.clear();
  m_painted = 0;
  // Set directly, so that Relayout and SetCurrentPage see no change and CurrentPageChanged is not
  // emitted; a caller must refresh its own page display.
  m_current = 1;
  Relayout();
  SetCurrentPage(1);
  viewport()->update();
}

QSize CPreviewPages::PageSize() const {
  return QSize(std::max(1, qRound(m_pageSize.width() * m_scale)),
               std::max(1, qRound(m_pageSize.height() * m_scale)));
}

int CPreviewPages::Pitch() const { return PageSize().height() + kGap; }

int CPreviewPages::ContentLeft() const {
  const int width = PageSize().width();
  // A page 600 wide in a view of 800 starts at 100. One of 790 no longer fits with its gaps, so it
  // starts at 12 and the horizontal bar scrolls it.
  return width + 2 * kGap <= viewport()->width() ? (viewport()->width() - width) / 2 : kGap;
}

QRect CPreviewPages::PageRect(int page) const {
  const int x = ContentLeft() - horizontalScrollBar()->value();
  // With pages 500 high the pitch is 512, so page 3 starts at 12 + 1024. Scrolled to 1024, as
  // SetCurrentPage(3) does, it shows with the gap above it.
  const int y = kGap + (page - 1) * Pitch() - verticalScrollBar()->value();
  return QRect(QPoint(x, y), PageSize());
}

void CPreviewPages::Relayout() {
  const QSize view = viewport()->size();
  const qreal room = std::max(1, view.width() - 2 * kGap) / m_pageSize.width();
  qreal scale = m_scale;
  if (m_fit == kFitWidth) scale = room;
  if (m_fit == kFitPage)
    scale = std::min(room, std::max(1, view.height() - 2 * kGap) / m_pageSize.height());
  if (scale != m_scale) m_cache.clear();
  m_scale = scale;
  const QSize page = PageSize();
  // In 64 bits, as many pages at a large scale can pass the range of an int; the scroll range is
  // cut to what an int holds.
  const qint64 height = static_cast<qint64>(m_count) * Pitch() + kGap;
  // A new range can move the bar's value. Without the flag, scrollContentsBy would then pick
  // another current page from a half-made layout.
  m_scrollingToPage = true;
  verticalScrollBar()->setRange(
      0, static_cast<int>(
             std::clamp<qint64>(height - view.height(), 0, std::numeric_limits<int>::max())));
  verticalScrollBar()->setPageStep(view.height());
  verticalScrollBar()->setSingleStep(std::max(1, view.height() / 12));
  horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * kGap - view.width()));
  horizontalScrollBar()->setPageStep(view.width());
  horizontalScrollBar()->setSingleStep(std::max(1, view.width() / 12));
  m_scrollingToPage = false;
  // Page tops have moved with the scale, so the current page is found again; a view that stood
  // part way down a page returns to its top.
  SetCurrentPage(m_current);
}

void CPreviewPages::SetCurrentPage(int page) {
  page = std::clamp(page, 1, std::max(1, m_count));
  const bool changed = page != m_current;
  m_current = page;
  // The bar may stop short of a last page's top when the view is taller than the page. The flag
  // keeps the page asked for as current all the same.
  m_scrollingToPage = true;
  verticalScrollBar()->setValue((page - 1) * Pitch());
  m_scrollingToPage = false;
  setAccessibleDescription(Text(IDS_PAGE_N_OF_M).arg(m_current).arg(m_count));
  viewport()->update();
  if (changed) emit CurrentPageChanged(m_current);
}

void CPreviewPages::UpdateCurrentFromScroll() {
  if (m_count == 0) return;
  // With a pitch of 512, a view 600 high scrolled to 300 has its middle at 600, and 600 / 512 + 1
  // gives page 2.
  const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
  const int page = std::clamp(middle / Pitch() + 1, 1, m_count);
  if (page == m_current) return;
  m_current = page;
  setAccessibleDescription(Text(IDS_PAGE_N_OF_M).arg(m_current).arg(m_count));
  emit CurrentPageChanged(m_current);
}

void CPreviewPages::SetFit(EFit fit) {
  m_fit = fit;
  Relayout();
  viewport()->update();
}

void CPreviewPages::SetScale(qreal scale) {
  // Scale of the real size: 96 dots an inch on screen and 300 units an inch give 0.32, so zooming
  // stays between 0.032 and 1.28. A fit is not held to these limits.
  const qreal real = logicalDpiX() / m_unitsPerInch;
  // Before Relayout, which would otherwise put the scale of the fit back.
  m_fit = kZoomed;
  m_scale = std::clamp(scale, real * kMinZoom, real * kMaxZoom);
  // Relayout compares with the m_scale just set and would see no change, so the cache is emptied
  // here.
  m_cache.clear();
  Relayout();
  viewport()->update();
}

void CPreviewPages::ZoomIn() { SetScale(m_scale * kZoomStep); }

void CPreviewPages::ZoomOut() { SetScale(m_scale / kZoomStep); }

// The list runs from the page used last to the one unused longest. The pointer returned is into
// the list, so use it before the next call; null means the page is too large to keep.
const QImage* CPreviewPages::CachedPage(int page, const QSize& size, qreal dpr) {
  const QSize pixels = (QSizeF(size) * dpr).toSize();
  for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
    if (it->page != page) continue;
    if (it->image.size() == pixels && it->image.devicePixelRatio() == dpr) {
      m_cache.splice(m_cache.begin(), m_cache, it);
      return &m_cache.front().image;
    }
    // Same page at another size or pixel ratio: dropped, so that a page has one entry at most.
    m_cache.erase(it);
    break;
  }
  if (static_cast<qint64>(pixels.width()) * pixels.height() * 4 > kMaxCachedBytes) return nullptr;
  QImage image = PaintedImage(page, QRect(QPoint(0, 0), size), dpr);
  m_cache.push_front(SCached{page, std::move(image)});
  if (m_cache.size() > kCachedPages) m_cache.pop_back();
  return &m_cache.front().image;
}

QImage CPreviewPages::PaintedImage(int page, const QRect& part, qreal dpr) {
  QImage image((QSizeF(part.size()) * dpr).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(dpr);
  // Fonts sized in points come out as on the page's own device.
  const int dotsPerMeter = qRound(m_unitsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
  // The shift is in screen pixels and so comes before the scale. For a part starting at y 1000 and
  // a scale of 0.5, unit 2000 of the page lands at the image's top.
  p.translate(-part.topLeft());
  p.scale(m_scale, m_scale);
  if (m_paint) m_paint(p, page);
  ++m_painted;
  return image;
}

void CPreviewPages::DrawPage(QPainter& painter, int page, const QRect& rect, const QRect& exposed) {
  if (!rect.intersects(exposed)) return;
  const qreal dpr = viewport()->devicePixelRatioF();
  if (const QImage* image = CachedPage(page, rect.size(), dpr)) {
    painter.drawImage(rect.topLeft(), *image);
    return;
  }
  // Too large to keep: only the part in view, painted for this once.
  const QRect part = (rect & exposed).translated(-rect.topLeft());
  painter.drawImage(rect.topLeft() + part.topLeft(), PaintedImage(page, part, dpr));
}

void CPreviewPages::paintEvent(QPaintEvent* event) {
  if (m_count == 0) return;
  QPainter painter(viewport());
  const QRect exposed = event->rect();
  // Scrolled to 1200 with a pitch of 512, this gives page 3; page 2 ended at 1024.
  const int first = std::max(1, (verticalScrollBar()->value() - kGap) / Pitch() + 1);
  for (int page = first; page <= m_count; ++page) {
    const QRect rect = PageRect(page);
    if (rect.top() >= viewport()->height()) break;
    // The shadow first: a page just out of view is not painted for its shadow's sake.
    painter.fillRect(rect.translated(kShadow, kShadow), palette().color(QPalette::Shadow));
    DrawPage(painter, page, rect, exposed);
  }
}

void CPreviewPages::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Relayout();
}

void CPreviewPages::scrollContentsBy(int, int) {
  viewport()->update();
  if (!m_scrollingToPage) UpdateCurrentFromScroll();
}

void CPreviewPages::keyPressEvent(QKeyEvent* event) {
  // A page a key when whole pages are shown; otherwise the keys scroll.
  const bool pages = m_fit == kFitPage;
  switch (event->key()) {
    case Qt::Key_PageDown:
      // Leaving the switch hands the key to the base class, which scrolls by the page step.
      if (!pages) break;
      SetCurrentPage(m_current + 1);
      return;
    case Qt::Key_PageUp:
      if (!pages) break;
      SetCurrentPage(m_current - 1);
      return;
    case Qt::Key_Home:
      SetCurrentPage(1);
      return;
    case Qt::Key_End:
      SetCurrentPage(m_count);
      return;
    default:
      break;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void CPreviewPages::wheelEvent(QWheelEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    // One step an event, however far the wheel turned; a purely sideways turn is taken without
    // zooming.
    const int delta = event->angleDelta().y();
    if (delta > 0) ZoomIn();
    if (delta < 0) ZoomOut();
    event->accept();
    return;
  }
  QAbstractScrollArea::wheelEvent(event);
}
