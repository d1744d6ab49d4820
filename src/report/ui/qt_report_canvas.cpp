/*
 * Shapes report text once into cached glyphs, measures with them and paints them in gathered runs.
 * SelectFont picks the cached font that the measuring and text drawing calls then use, so it has
 * to come before them. Glyphs wait in the canvas while their raw font stays the same. They reach
 * the painter when that font changes, before a fill, a line or narrowed text, and in the
 * destructor.
 */
#include "report/ui/qt_report_canvas.h"

#include <QPainter>
#include <QTextLayout>

namespace {
// Room for any single line of text; drawing never clips.
constexpr int kFar = 1 << 20;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QFont::Weight QtWeight(int w) {
  if (w >= CReportCanvas::kBlack) return QFont::Black;
  if (w >= CReportCanvas::kBold) return QFont::Bold;
  if (w >= CReportCanvas::kSemiBold) return QFont::DemiBold;
  return QFont::Normal;
}
}  // namespace

CQtTextCache::SFont& CQtTextCache::Font(const QFont& base, QPaintDevice* device, int heightNum,
                                        int heightDen, int weight, bool italic) {
  const QString baseKey = base.key();
  // Clearing destroys the SFont objects, so a reference returned earlier ends here and its holder
  // has to select a font again.
  if (baseKey != m_base || device->logicalDpiX() != m_dpiX || device->logicalDpiY() != m_dpiY) {
    m_fonts.clear();
    m_base = baseKey;
    m_dpiX = device->logicalDpiX();
    m_dpiY = device->logicalDpiY();
  }
  // The casts to 16 bits keep a negative value from spilling into its neighbours. Weight 700 in
  // italics gives 700 * 2 + 1 = 1401 in the low bits.
  const quint64 key = (static_cast<quint64>(static_cast<quint16>(heightNum)) << 48) |
                      (static_cast<quint64>(static_cast<quint16>(heightDen)) << 32) |
                      (static_cast<quint64>(static_cast<quint16>(weight)) << 1) |
                      (italic ? 1u : 0u);
  // The map holds pointers, so its growth doesn't move an SFont that a canvas still points to.
  std::shared_ptr<SFont>& slot = m_fonts[key];
  if (slot == nullptr) {
    QFont f = base;
    // pixelSize() is -1 for a font set in points. Multiplying before the integer division matters:
    // 41 pixels at 3/4 give 123 / 4 = 30.
    if (base.pixelSize() > 0) {
      f.setPixelSize(qMax(1, base.pixelSize() * heightNum / heightDen));
    } else {
      f.setPointSizeF(base.pointSizeF() * heightNum / heightDen);
    }
    if (weight != CReportCanvas::kBaseWeight) f.setWeight(QtWeight(weight));
    if (italic) f.setItalic(true);
    slot = std::make_shared<SFont>(f, device);
  }
  return *slot;
}

const CQtTextCache::SText& CQtTextCache::Text(SFont& font, QPaintDevice* device,
                                              const QString& text) {
  if (const SText* kept = font.texts.object(text)) return *kept;
  auto* made = new SText;
  SText& t = *made;
  t.advance = font.metrics.horizontalAdvance(text);
  QTextLayout layout(text, font.font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) {
    line.setLineWidth(kFar);
    line.setPosition(QPointF(0, 0));
  }
  layout.endLayout();
  if (line.isValid()) t.width = line.naturalTextWidth();
  t.glyphs = layout.glyphRuns();
  // The cache owns the text from here and may drop older ones to make room.
  font.texts.insert(text, made, Cost(text));
  return *made;
}

const QStringList& CQtTextCache::Wrapped(SFont& font, QPaintDevice* device, const QString& text,
                                         int width) {
  const QPair<QString, int> key(text, width);
  if (const QStringList* kept = font.wrapped.object(key)) return *kept;
  auto* lines = new QStringList;
  QTextLayout layout(text, font.font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(qMax(1, width));
    *lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  // Empty text still counts as one line, so its height is never zero lines.
  if (lines->isEmpty()) *lines << QString();
  font.wrapped.insert(key, lines, Cost(text));
  return *lines;
}

CQtReportCanvas::CQtReportCanvas(QPainter* painter, const QFont& baseFont, CQtTextCache* cache,
                                 QPaintDevice* measureOn)
    : m_painter(painter),
      m_device(measureOn != nullptr ? measureOn : painter->device()),
      m_base(baseFont),
      m_cache(cache != nullptr ? cache : &m_ownCache) {
  m_painter->setFont(m_base);
  SelectBaseFont();
}

// With no painter, the m_drawing test that opens each public drawing method is what keeps the null
// pointer from being used.
CQtReportCanvas::CQtReportCanvas(QPaintDevice* device, const QFont& baseFont, CQtTextCache* cache)
    : m_painter(nullptr),
      m_device(device),
      m_base(baseFont),
      m_cache(cache != nullptr ? cache : &m_ownCache),
      m_drawing(false) {
  SelectBaseFont();
}

// Needs no Flush, as gathered glyphs are drawn with m_runFont and not with the painter's font.
void CQtReportCanvas::SelectFont(int heightNum, int heightDen, int weight, bool italic) {
  m_font = &m_cache->Font(m_base, m_device, heightNum, heightDen, weight, italic);
  if (m_painter) m_painter->setFont(m_font->font);
}

const CQtTextCache::SText& CQtReportCanvas::Shaped(const std::string& text) {
  return m_cache->Text(*m_font, m_device, Q(text));
}

int CQtReportCanvas::TextWidth(const std::string& text) { return Shaped(text).advance; }

// Uses the same line step as DrawWrapped; the two must change together, or the text outgrows its
// measured room.
int CQtReportCanvas::WrappedHeight(const std::string& text, int width) {
  const QStringList& lines = m_cache->Wrapped(*m_font, m_device, Q(text), width);
  return static_cast<int>(lines.size()) * m_font->metrics.height();
}

CQtReportCanvas::~CQtReportCanvas() {
  // The last glyphs are still waiting here, so the painter must still be active on their page.
  if (m_painter != nullptr) Flush();
}

void CQtReportCanvas::DrawShaped(qreal x, qreal y, const CQtTextCache::SText& text) {
  // A text can hold several runs when some characters come from a fallback font, so a flush may
  // fall in its middle.
  for (const QGlyphRun& run : text.glyphs) {
    if (run.rawFont() != m_runFont) {
      Flush();
      m_runFont = run.rawFont();
    }
    m_runGlyphs += run.glyphIndexes();
    // Positions become page coordinates here, which lets texts from different places share one
    // run.
    for (const QPointF& p : run.positions()) m_runPositions.append(p + QPointF(x, y));
  }
}

void CQtReportCanvas::Flush() {
  if (m_runGlyphs.isEmpty()) return;
  QGlyphRun run;
  run.setRawFont(m_runFont);
  run.setGlyphIndexes(m_runGlyphs);
  run.setPositions(m_runPositions);
  m_painter->drawGlyphRun(QPointF(0, 0), run);
  m_runGlyphs.clear();
  m_runPositions.clear();
}

void CQtReportCanvas::DrawText(int x, int y, const std::string& text) {
  if (!m_drawing) return;
  DrawShaped(x, y, Shaped(text));
}

void CQtReportCanvas::DrawTextRight(int right, int y, const std::string& text) {
  if (!m_drawing) return;
  const CQtTextCache::SText& t = Shaped(text);
  // Uses the fractional drawn width: with right 500 and width 41.5 the text starts at 458.5.
  DrawShaped(right - t.width, y, t);
}

void CQtReportCanvas::DrawNarrowed(int x, int y, int width, int textWidth,
                                   const std::string& text) {
  // Drawn at once, in the narrowed space of its own.
  Flush();
  m_painter->save();
  m_painter->translate(x, y);
  m_painter->scale(static_cast<qreal>(width) / textWidth, 1.0);
  DrawShaped(0, 0, Shaped(text));
  // Must come before restore, or the glyphs would be painted unscaled at the page origin.
  Flush();
  m_painter->restore();
}

void CQtReportCanvas::DrawTextRightWithin(int right, int y, int width, const std::string& text) {
  if (!m_drawing) return;
  const int w = TextWidth(text);
  // A width of zero or less can't be scaled to, so the text is drawn at full size.
  if (w <= width || w <= 0 || width <= 0) {
    DrawTextRight(right, y, text);
    return;
  }
  DrawNarrowed(right - width, y, width, w, text);
}

void CQtReportCanvas::DrawTextWithin(int x, int y, int width, const std::string& text) {
  if (!m_drawing) return;
  const int w = TextWidth(text);
  if (w <= width || w <= 0 || width <= 0) {
    DrawText(x, y, text);
    return;
  }
  DrawNarrowed(x, y, width, w, text);
}

void CQtReportCanvas::DrawTextCentred(int left, int right, int y, const std::string& text) {
  if (!m_drawing) return;
  const int w = TextWidth(text);
  if (w > right - left && right > left) {
    DrawNarrowed(left, y, right - left, w, text);
    return;
  }
  const CQtTextCache::SText& t = Shaped(text);
  // Between 100 and 200, a text 40 wide starts at 130.
  DrawShaped(left + (right - left - t.width) / 2, y, t);
}

void CQtReportCanvas::DrawWrapped(int left, int top, int width, const std::string& text) {
  if (!m_drawing) return;
  // The reference lasts through the loop because Text fills the other cache of the font.
  const QStringList& lines = m_cache->Wrapped(*m_font, m_device, Q(text), width);
  int y = top;
  for (const QString& line : lines) {
    DrawShaped(left, y, m_cache->Text(*m_font, m_device, line));
    y += m_font->metrics.height();
  }
}

void CQtReportCanvas::FillBlack(int left, int top, int right, int bottom) {
  if (!m_drawing) return;
  Flush();  // what was drawn before stays below
  // Right and bottom are exclusive while QRect's corners are inclusive: 10 to 20 fills pixels 10
  // to 19.
  m_painter->fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), Qt::black);
}

void CQtReportCanvas::HorizontalLine(int x1, int x2, int y) {
  if (!m_drawing) return;
  Flush();
  m_painter->save();
  // Width 0 is a cosmetic pen, one pixel wide under any scaling.
  m_painter->setPen(QPen(Qt::black, 0));
  m_painter->drawLine(x1, y, x2, y);
  m_painter->restore();
}
