/*
 * Takes the place of a real page so that report layout can be checked without painting. Drawing
 * calls append to lists, and each text is stamped with the page and font state current at that
 * moment. Measurements are integer arithmetic on a fixed character size, so expected positions can
 * be worked out by hand. The page number changes only when the test calls NewPage().
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "report/report_canvas.h"

namespace orvanel::test {

// A fixed-pitch page that records every text with its place, page and weight.
class CRecordingCanvas : public CReportCanvas {
 public:
  struct SText {
    int page, x, y, weight;
    bool italic;
    std::string text;
    char align;  // 'l'eft, 'r'ight (x is the right edge), 'c'entred, 'w'rapped
  };
  CRecordingCanvas(int lineHeight, int charWidth) : m_lh(lineHeight), m_cw(charWidth) {}

  void SelectFont(int num, int den, int weight, bool italic) override {
    m_scaleNum = num;
    m_scaleDen = den;
    m_weight = weight;
    m_italic = italic;
  }
  int TextWidth(const std::string& t) override {
    return static_cast<int>(t.size()) * m_cw * m_scaleNum / m_scaleDen;
  }
  // Rounds the line count up: at scale 1/1 with characters 10 wide, a width of 100 holds 10 a
  // line, so 25 characters take 3 lines. Empty text still takes one line.
  int WrappedHeight(const std::string& t, int width) override {
    const int perLine = std::max(1, width / (m_cw * m_scaleNum / m_scaleDen));
    const int lines = (static_cast<int>(t.size()) + perLine - 1) / perLine;
    return std::max(1, lines) * m_lh * m_scaleNum / m_scaleDen;
  }
  void DrawText(int x, int y, const std::string& t) override { Add(x, y, t, 'l'); }
  void DrawTextRight(int r, int y, const std::string& t) override { Add(r, y, t, 'r'); }
  // x is the left bound of the centring area, not where the text would start.
  void DrawTextCentred(int l, int, int y, const std::string& t) override { Add(l, y, t, 'c'); }
  void DrawWrapped(int l, int top, int, const std::string& t) override { Add(l, top, t, 'w'); }
  void FillBlack(int, int top, int, int) override { bars.push_back(top); }
  void HorizontalLine(int, int, int y) override { lines.push_back(y); }

  void NewPage() { ++m_page; }
  int Pages() const { return m_page + 1; }
  std::vector<SText> texts;
  std::vector<int> bars, lines;

  // The pointer is into texts, so recording another text may invalidate it.
  const SText* Find(const std::string& t) const {
    for (const SText& s : texts) {
      if (s.text == t) return &s;
    }
    return nullptr;
  }
  int Count(const std::string& t) const {
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [&](const SText& s) { return s.text == t; }));
  }

 private:
  void Add(int x, int y, const std::string& t, char a) {
    texts.push_back({m_page, x, y, m_weight, m_italic, t, a});
  }
  int m_lh, m_cw;
  int m_scaleNum = 1, m_scaleDen = 1, m_weight = kBaseWeight;
  bool m_italic = false;
  int m_page = 0;
};

}  // namespace orvanel::test
