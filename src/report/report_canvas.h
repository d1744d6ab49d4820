#pragma once
#include <string>

// What the printed reports need of a page: text measurement and drawing in device
// units, in the report's base font scaled and weighted as asked. The Qt painter
// implements it for printers and PDF; tests record what is drawn.
class CReportCanvas {
 public:
  virtual ~CReportCanvas() = default;

  // Weight of the base font itself: a font the user chose may be bold.
  static constexpr int kBaseWeight = 0;
  // Selects the base font with its height scaled by num / den, the weight (kBaseWeight,
  // or 600 semibold, 700 bold, 900 black) and italic (false keeps the base font's slant).
  virtual void SelectFont(int heightNum, int heightDen, int weight, bool italic) = 0;
  void SelectBaseFont() { SelectFont(1, 1, kBaseWeight, false); }

  virtual int TextWidth(const std::string& text) = 0;
  // Height of text word-wrapped at width.
  virtual int WrappedHeight(const std::string& text, int width) = 0;

  // Texts are placed by the top of their line.
  virtual void DrawText(int x, int y, const std::string& text) = 0;
  virtual void DrawTextRight(int right, int y, const std::string& text) = 0;
  // Right-aligned and, where the text is wider than width, narrowed to it, so that a
  // large number never runs into the column before it.
  virtual void DrawTextRightWithin(int right, int y, int width, const std::string& text) {
    (void)width;
    DrawTextRight(right, y, text);
  }
  virtual void DrawTextCentred(int left, int right, int y, const std::string& text) = 0;
  virtual void DrawWrapped(int left, int top, int width, const std::string& text) = 0;
  virtual void FillBlack(int left, int top, int right, int bottom) = 0;
  virtual void HorizontalLine(int x1, int x2, int y) = 0;
};
