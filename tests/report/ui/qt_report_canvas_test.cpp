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

}  // namespace
