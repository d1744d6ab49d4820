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
  static constexpr int kSemiBold = 600;
  static constexpr int kBold = 700;
  static constexpr int kBlack = 900;
  // Selects the base font with its height scaled by num / den, the weight (kBaseWeight,
  // or 600 semibold, 700 bold, 900 black) and italic (false keeps the base font's slant).
  virtual void SelectFont(int heightNum, int heightDen, int weight, bool italic) = 0;
  void SelectBaseFont() { SelectFont(1, 1, kBaseWeight, false); }

  virtual int TextWidth(const std::string& text) = 0;
  // Height of text word-wrapped at width (a word wider than width is broken).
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
  // Left-aligned and narrowed to width where it is wider.
  virtual void DrawTextWithin(int x, int y, int width, const std::string& text) {
    (void)width;
    DrawText(x, y, text);
  }
  // Centred; a text wider than right - left is narrowed to it.
  virtual void DrawTextCentred(int left, int right, int y, const std::string& text) = 0;
  virtual void DrawWrapped(int left, int top, int width, const std::string& text) = 0;
  // One line where it fits in width, else word-wrapped (WrappedHeight tells its height).
  void DrawLineOrWrapped(int left, int top, int width, const std::string& text) {
    if (TextWidth(text) <= width) {
      DrawText(left, top, text);
    } else {
      DrawWrapped(left, top, width, text);
    }
  }
  virtual void FillBlack(int left, int top, int right, int bottom) = 0;
  virtual void HorizontalLine(int x1, int x2, int y) = 0;
};

// Measures through another canvas and draws nothing: a block laid out on it first says
// how tall it will be.
class CMeasuringCanvas : public CReportCanvas {
 public:
  explicit CMeasuringCanvas(CReportCanvas& inner) : m_inner(inner) {}
  void SelectFont(int heightNum, int heightDen, int weight, bool italic) override {
    m_inner.SelectFont(heightNum, heightDen, weight, italic);
  }
  int TextWidth(const std::string& text) override { return m_inner.TextWidth(text); }
  int WrappedHeight(const std::string& text, int width) override {
    return m_inner.WrappedHeight(text, width);
  }
  void DrawText(int, int, const std::string&) override {}
  void DrawTextRight(int, int, const std::string&) override {}
  void DrawTextCentred(int, int, int, const std::string&) override {}
  void DrawWrapped(int, int, int, const std::string&) override {}
  void FillBlack(int, int, int, int) override {}
  void HorizontalLine(int, int, int) override {}

 private:
  CReportCanvas& m_inner;
};
