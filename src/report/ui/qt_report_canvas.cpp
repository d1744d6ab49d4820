#include "report/ui/qt_report_canvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// Room for any single line of text; drawing never clips.
constexpr int kFar = 1 << 20;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QFont::Weight QtWeight(int w) {
  if (w >= 900) return QFont::Black;
  if (w >= 700) return QFont::Bold;
  if (w >= 600) return QFont::DemiBold;
  return QFont::Normal;
}
}  // namespace

CQtReportCanvas::CQtReportCanvas(QPainter* painter, const QFont& baseFont)
    : m_painter(painter), m_base(baseFont) {
  m_painter->setFont(m_base);
}

void CQtReportCanvas::SelectFont(int heightNum, int heightDen, int weight, bool italic) {
  QFont f = m_base;
  if (m_base.pixelSize() > 0) {
    f.setPixelSize(qMax(1, m_base.pixelSize() * heightNum / heightDen));
  } else {
    f.setPointSizeF(m_base.pointSizeF() * heightNum / heightDen);
  }
  if (weight != kBaseWeight) f.setWeight(QtWeight(weight));
  if (italic) f.setItalic(true);
  m_painter->setFont(f);
}

int CQtReportCanvas::TextWidth(const std::string& text) {
  return m_painter->fontMetrics().horizontalAdvance(Q(text));
}

int CQtReportCanvas::WrappedHeight(const std::string& text, int width) {
  return m_painter->fontMetrics()
      .boundingRect(QRect(0, 0, width, kFar), Qt::TextWordWrap, Q(text))
      .height();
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

void CQtReportCanvas::DrawTextRightWithin(int right, int y, int width, const std::string& text) {
  if (!m_drawing) return;
  const int w = TextWidth(text);
  if (w <= width || w <= 0 || width <= 0) {
    DrawTextRight(right, y, text);
    return;
  }
  m_painter->save();
  m_painter->translate(right, y);
  m_painter->scale(static_cast<qreal>(width) / w, 1.0);
  m_painter->drawText(QRect(-w, 0, w, kFar), Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip,
                      Q(text));
  m_painter->restore();
}

void CQtReportCanvas::DrawTextCentred(int left, int right, int y, const std::string& text) {
  if (!m_drawing) return;
  m_painter->drawText(QRect(left, y, right - left, kFar),
                      Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, Q(text));
}

void CQtReportCanvas::DrawWrapped(int left, int top, int width, const std::string& text) {
  if (!m_drawing) return;
  m_painter->drawText(QRect(left, top, width, kFar),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Q(text));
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
