#include "report/ui/qt_report_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// A font the user chose keeps its own weight and slant wherever the printout asks for
// the base font, and only the headings override its weight.
TEST(QtReportCanvas, BaseFontKeepsTheChosenWeightAndSlant) {
  QImage page(200, 200, QImage::Format_RGB32);
  QPainter painter(&page);
  QFont chosen(QStringLiteral("Serif"));
  chosen.setPixelSize(40);
  chosen.setWeight(QFont::Bold);
  chosen.setItalic(true);
  CQtReportCanvas canvas(&painter, chosen);

  struct {
    int num, den, weight;
    bool italic;
    QFont::Weight wantWeight;
    int wantPixels;
  } cases[] = {
      {1, 1, CReportCanvas::kBaseWeight, false, QFont::Bold, 40},
      {1, 1, CReportCanvas::kBaseWeight, true, QFont::Bold, 40},
      {4, 5, CReportCanvas::kBaseWeight, true, QFont::Bold, 32},
      {5, 4, 900, false, QFont::Black, 50},
      {1, 1, 600, false, QFont::DemiBold, 40},
  };
  for (const auto& c : cases) {
    canvas.SelectFont(c.num, c.den, c.weight, c.italic);
    const QFont f = painter.font();
    EXPECT_EQ(f.weight(), c.wantWeight) << c.weight;
    EXPECT_TRUE(f.italic()) << c.weight;
    EXPECT_EQ(f.pixelSize(), c.wantPixels) << c.weight;
  }
  canvas.SelectBaseFont();
  EXPECT_EQ(painter.font(), chosen);
  painter.end();
}

// A job of thousands of different names keeps only what its bound allows, and a name shaped
// again after it went measures and draws as it did the first time.
TEST(QtReportCanvas, TextsKeptAreBounded) {
  QImage page(400, 100, QImage::Format_RGB32);
  QFont base(QStringLiteral("Serif"));
  base.setPixelSize(20);
  CQtTextCache cache;
  CQtTextCache::SFont& font = cache.Font(base, &page, 1, 1, CReportCanvas::kBaseWeight, false);
  auto name = [](int k) {
    return QStringLiteral("Home-made granola bar no. %1, with oats and honey").arg(k);
  };
  const CQtTextCache::SText first = cache.Text(font, &page, name(0));
  const QStringList firstLines = cache.Wrapped(font, &page, name(0), 150);
  for (int k = 1; k < 20000; ++k) {
    cache.Text(font, &page, name(k));
    cache.Wrapped(font, &page, name(k), 150);
  }
  EXPECT_LE(font.texts.totalCost(), CQtTextCache::kKeptCharacters);
  EXPECT_LE(font.wrapped.totalCost(), CQtTextCache::kKeptCharacters);
  EXPECT_GT(font.texts.count(), 1000);
  EXPECT_FALSE(font.texts.contains(name(0)));
  const CQtTextCache::SText& again = cache.Text(font, &page, name(0));
  EXPECT_EQ(again.advance, first.advance);
  EXPECT_EQ(again.width, first.width);
  ASSERT_EQ(again.glyphs.size(), first.glyphs.size());
  EXPECT_EQ(again.glyphs[0].glyphIndexes(), first.glyphs[0].glyphIndexes());
  EXPECT_EQ(cache.Wrapped(font, &page, name(0), 150), firstLines);
  EXPECT_GT(firstLines.size(), 1);
}

}  // namespace
