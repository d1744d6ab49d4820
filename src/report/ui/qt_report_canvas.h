#pragma once
#include <QFont>

#include "report/report_canvas.h"

class QPainter;

// Draws a report on any QPaintDevice through a painter, in the given base font.
class CQtReportCanvas : public CReportCanvas {
 public:
  CQtReportCanvas(QPainter* painter, const QFont& baseFont);

  void SelectFont(int heightNum, int heightDen, int weight, bool italic) override;
  int TextWidth(const std::string& text) override;
  int WrappedHeight(const std::string& text, int width) override;
  void DrawText(int x, int y, const std::string& text) override;
  void DrawTextRight(int right, int y, const std::string& text) override;
  void DrawTextRightWithin(int right, int y, int width, const std::string& text) override;
  void DrawTextCentred(int left, int right, int y, const std::string& text) override;
  void DrawWrapped(int left, int top, int width, const std::string& text) override;
  void FillBlack(int left, int top, int right, int bottom) override;
  void HorizontalLine(int x1, int x2, int y) override;

  // Off: pages are laid out and measured but nothing is drawn (pages before the range
  // the user asked for).
  void SetDrawing(bool on) { m_drawing = on; }

 private:
  QPainter* m_painter;
  QFont m_base;
  bool m_drawing = true;
};
