#pragma once
#include <QFont>

#include "report/report_canvas.h"

class QPainter;
class QPaintDevice;

// Draws a report on any QPaintDevice through a painter, in the given base font. Texts
// are measured on the device itself, so that laying pages out without painting (to
// count them) and painting them later give the same pages.
class CQtReportCanvas : public CReportCanvas {
 public:
  CQtReportCanvas(QPainter* painter, const QFont& baseFont);
  // Measures on device and draws nothing.
  CQtReportCanvas(QPaintDevice* device, const QFont& baseFont);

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
  // Draws text narrowed to width with its left edge at x.
  void DrawNarrowed(int x, int y, int width, int textWidth, const std::string& text);

  QPainter* m_painter;
  QPaintDevice* m_device;
  QFont m_base;
  QFont m_font;
  bool m_drawing = true;
};
