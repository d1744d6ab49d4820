#include "report/ui/qt_report_canvas.h"

#include <QFontMetrics>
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

// Word-wrapped lines of text at width, a word wider than the width broken where it must.
struct SWrapped {
  QStringList lines;
  int lineHeight = 0;
};
SWrapped Wrap(const QFont& font, QPaintDevice* device, const QString& text, int width) {
  SWrapped w;
  const QFontMetrics fm(font, device);
  w.lineHeight = fm.height();
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(qMax(1, width));
    w.lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  if (w.lines.isEmpty()) w.lines << QString();
  return w;
}
}  // namespace

CQtReportCanvas::CQtReportCanvas(QPainter* painter, const QFont& baseFont)
    : m_painter(painter), m_device(painter->device()), m_base(baseFont), m_font(baseFont) {
  m_painter->setFont(m_base);
}

CQtReportCanvas::CQtReportCanvas(QPaintDevice* device, const QFont& baseFont)
    : m_painter(nullptr), m_device(device), m_base(baseFont), m_font(baseFont), m_drawing(false) {}

void CQtReportCanvas::SelectFont(int heightNum, int heightDen, int weight, bool italic) {
  QFont f = m_base;
  if (m_base.pixelSize() > 0) {
    f.setPixelSize(qMax(1, m_base.pixelSize() * heightNum / heightDen));
  } else {
    f.setPointSizeF(m_base.pointSizeF() * heightNum / heightDen);
  }
  if (weight != kBaseWeight) f.setWeight(QtWeight(weight));
  if (italic) f.setItalic(true);
  m_font = f;
  if (m_painter) m_painter->setFont(f);
}

int CQtReportCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(m_font, m_device).horizontalAdvance(Q(text));
}

int CQtReportCanvas::WrappedHeight(const std::string& text, int width) {
  const SWrapped w = Wrap(m_font, m_device, Q(text), width);
  return static_cast<int>(w.lines.size()) * w.lineHeight;
}

void CQtReportCanvas::DrawText(int x, int y, const std::string& text) {
  if (!m_drawing) return;
  m_painter->drawText(QRect(x, y, kFar, kFar), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                      Q(text));
}

void CQtReportCanvas::DrawTextRight(int right, int y, const std::string& text) {
  if (!m_drawing) return;
  m_painter->drawText(QRect(right - kFar, y, kFar, kFar),
                      Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, Q(text));
}

void CQtReportCanvas::DrawNarrowed(int x, int y, int width, int textWidth,
                                   const std::string& text) {
  m_painter->save();
  m_painter->translate(x, y);
  m_painter->scale(static_cast<qreal>(width) / textWidth, 1.0);
  m_painter->drawText(QRect(0, 0, textWidth, kFar), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                      Q(text));
  m_painter->restore();
}

void CQtReportCanvas::DrawTextRightWithin(int right, int y, int width, const std::string& text) {
  if (!m_drawing) return;
  const int w = TextWidth(text);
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
  m_painter->drawText(QRect(left, y, right - left, kFar),
                      Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, Q(text));
}

void CQtReportCanvas::DrawWrapped(int left, int top, int width, const std::string& text) {
  if (!m_drawing) return;
  const SWrapped w = Wrap(m_font, m_device, Q(text), width);
  int y = top;
  for (const QString& line : w.lines) {
    m_painter->drawText(QRect(left, y, kFar, kFar), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                        line);
    y += w.lineHeight;
  }
}

void CQtReportCanvas::FillBlack(int left, int top, int right, int bottom) {
  if (!m_drawing) return;
  m_painter->fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), Qt::black);
}

void CQtReportCanvas::HorizontalLine(int x1, int x2, int y) {
  if (!m_drawing) return;
  m_painter->save();
  m_painter->setPen(QPen(Qt::black, 0));
  m_painter->drawLine(x1, y, x2, y);
  m_painter->restore();
}
