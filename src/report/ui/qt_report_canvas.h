#pragma once
#include <QCache>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QStringList>
#include <memory>

#include "report/report_canvas.h"

class QPainter;
class QPaintDevice;

// What a printout's texts cost to lay out, kept for a print job: every font of the report
// made once, and the texts shaped lately (their widths and glyphs), since the same names
// and numbers come back on hundreds of pages and are measured before they are drawn. What
// is kept is bounded, the least lately used going first, so a day of thousands of different
// names costs no more memory than one of a few. Texts are shaped for one device;
// another device or base font starts afresh.
class CQtTextCache {
 public:
  // What each font keeps, counted in characters (and a few for each text): some thousands
  // of numbers or a thousand and more names, a few MiB.
  static constexpr int kKeptCharacters = 1 << 17;
  static qsizetype Cost(const QString& text) { return text.size() + 8; }

  struct SText {
    int advance = 0;          // QFontMetrics::horizontalAdvance, what the layout measures with
    qreal width = 0;          // the drawn width
    QList<QGlyphRun> glyphs;  // with the text's top left at (0, 0)
  };
  struct SFont {
    SFont(const QFont& f, QPaintDevice* device) : font(f), metrics(f, device) {}
    QFont font;
    QFontMetrics metrics;
    QCache<QString, SText> texts{kKeptCharacters};
    QCache<QPair<QString, int>, QStringList> wrapped{kKeptCharacters};
  };

  // The font of a selection of the base font on device.
  SFont& Font(const QFont& base, QPaintDevice* device, int heightNum, int heightDen, int weight,
              bool italic);
  // The reference holds until the next text of the font is shaped.
  const SText& Text(SFont& font, QPaintDevice* device, const QString& text);
  // Word-wrapped lines of text at width, a word wider than the width broken where it must;
  // the reference holds until the next text of the font is wrapped.
  const QStringList& Wrapped(SFont& font, QPaintDevice* device, const QString& text, int width);

 private:
  QString m_base;
  int m_dpiX = 0, m_dpiY = 0;
  QHash<quint64, std::shared_ptr<SFont>> m_fonts;
};

// Draws a report on any QPaintDevice through a painter, in the given base font. Texts
// are measured on the device itself, so that laying pages out without painting (to
// count them) and painting them later give the same pages. Without a cache of its own
// the canvas keeps one for its lifetime.
class CQtReportCanvas : public CReportCanvas {
 public:
  // Texts are measured on measureOn when given (the device the pages were laid out on, for
  // a preview painting them elsewhere), else on the painter's device.
  CQtReportCanvas(QPainter* painter, const QFont& baseFont, CQtTextCache* cache = nullptr,
                  QPaintDevice* measureOn = nullptr);
  // Measures on device and draws nothing.
  CQtReportCanvas(QPaintDevice* device, const QFont& baseFont, CQtTextCache* cache = nullptr);
  ~CQtReportCanvas() override;
  CQtReportCanvas(const CQtReportCanvas&) = delete;
  CQtReportCanvas& operator=(const CQtReportCanvas&) = delete;

  void SelectFont(int heightNum, int heightDen, int weight, bool italic) override;
  int TextWidth(const std::string& text) override;
  int WrappedHeight(const std::string& text, int width) override;
  void DrawText(int x, int y, const std::string& text) override;
  void DrawTextRight(int right, int y, const std::string& text) override;
  void DrawTextRightWithin(int right, int y, int width, const std::string& text) override;
  void DrawTextWithin(int x, int y, int width, const std::string& text) override;
  void DrawTextCentred(int left, int right, int y, const std::string& text) override;
  void DrawWrapped(int left, int top, int width, const std::string& text) override;
  void FillBlack(int left, int top, int right, int bottom) override;
  void HorizontalLine(int x1, int x2, int y) override;

  // Off: pages are laid out and measured but nothing is drawn.
  void SetDrawing(bool on) { m_drawing = on && m_painter != nullptr; }

 private:
  const CQtTextCache::SText& Shaped(const std::string& text);
  // Texts of one font are drawn together as one run, since every drawing call costs a
  // printer far more than its glyphs do; Flush draws what is gathered.
  void DrawShaped(qreal x, qreal y, const CQtTextCache::SText& text);
  void Flush();
  // Draws text narrowed to width with its left edge at x.
  void DrawNarrowed(int x, int y, int width, int textWidth, const std::string& text);

  QPainter* m_painter;
  QPaintDevice* m_device;
  QFont m_base;
  CQtTextCache m_ownCache;
  CQtTextCache* m_cache;
  CQtTextCache::SFont* m_font = nullptr;
  bool m_drawing = true;
  QRawFont m_runFont;
  QList<quint32> m_runGlyphs;
  QList<QPointF> m_runPositions;
};
