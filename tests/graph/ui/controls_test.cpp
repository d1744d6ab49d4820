#include <gtest/gtest.h>

#include <QBarSet>
#include <QChart>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QTest>

#include "base/contrast.h"
#include "base/ui/printout.h"
#include "graph/ui/button_3d.h"
#include "graph/ui/graph_control.h"
#include "graph/ui/spin_control.h"
#include "support/temp_dir.h"

namespace {

QStringList Names(const QSignalSpy& spy) {
  QStringList out;
  for (const auto& args : spy) out << args.at(0).toString();
  return out;
}

// Every text the chart shows, as laid out on the screen.
QStringList ChartTexts(GraphControl& g) {
  QStringList out;
  for (QGraphicsItem* item : g.Chart()->scene()->items())
    if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible())
      out << t->toPlainText();
  return out;
}

}  // namespace

TEST(SpinControl, PressSendsOnceAndRepeatsEveryDelayWhileHeld) {
  SpinControl spin;
  spin.resize(48, 32);
  ASSERT_TRUE(spin.SetProperty("Delay", 50));
  spin.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&spin));
  QSignalSpy spy(&spin, &SpinControl::Event);

  // A short click: exactly one step.
  QTest::mouseClick(&spin, Qt::LeftButton, {}, spin.UpRect().center());
  EXPECT_EQ(Names(spy), QStringList{"SPINUP"});

  // Held for about five delays: the first step at once, then one per delay; none after.
  spy.clear();
  QElapsedTimer clock;
  clock.start();
  QTest::mousePress(&spin, Qt::LeftButton, {}, spin.DownRect().center());
  EXPECT_EQ(spy.size(), 1);
  QTest::qWait(275);
  QTest::mouseRelease(&spin, Qt::LeftButton, {}, spin.DownRect().center());
  const int held = spy.size();
  EXPECT_GE(held, 3);
  EXPECT_LE(held, 2 + clock.elapsed() / 50);
  for (const QString& n : Names(spy)) EXPECT_EQ(n, "SPINDOWN");
  QTest::qWait(150);
  EXPECT_EQ(spy.size(), held);
}

TEST(SpinControl, OrientationDecidesWhichHalfIsUpAndPropertiesAreChecked) {
  SpinControl spin;
  // Until "SpinOrientation" is set, the shape decides: side by side when wider than tall.
  spin.resize(20, 40);
  EXPECT_TRUE(spin.UpRect().contains(10, 2));
  EXPECT_TRUE(spin.DownRect().contains(10, 38));
  spin.resize(40, 20);
  EXPECT_TRUE(spin.UpRect().contains(38, 10));
  EXPECT_TRUE(spin.DownRect().contains(2, 10));
  ASSERT_TRUE(spin.SetProperty("SpinOrientation", 0));
  EXPECT_TRUE(spin.UpRect().contains(20, 2));
  EXPECT_TRUE(spin.DownRect().contains(20, 18));
  ASSERT_TRUE(spin.SetProperty("SpinOrientation", 1));
  EXPECT_TRUE(spin.UpRect().contains(38, 10));
  EXPECT_TRUE(spin.DownRect().contains(2, 10));

  EXPECT_TRUE(spin.SetProperty("ForeColor", 0xFF00FF));  // RGB (255, 0, 255)
  EXPECT_EQ(spin.ForeColor(), QColor(255, 0, 255));
  EXPECT_TRUE(spin.SetProperty("ForeColor", 0x0000FF));  // RGB (255, 0, 0): red is the low byte
  EXPECT_EQ(spin.ForeColor(), QColor(255, 0, 0));
  EXPECT_TRUE(spin.SetProperty("BorderThickness", 1));
  EXPECT_TRUE(spin.SetProperty("TdThickness", 2));
  EXPECT_FALSE(spin.SetProperty("Delay", "soon"));
  EXPECT_FALSE(spin.SetProperty("Colour", 1));

  QSignalSpy spy(&spin, &SpinControl::Event);
  QTest::keyClick(&spin, Qt::Key_Up);
  QTest::keyClick(&spin, Qt::Key_Down);
  EXPECT_EQ(Names(spy), (QStringList{"SPINUP", "SPINDOWN"}));
}

TEST(GraphControl, PerPointPropertiesCycleAndResetToPointOne) {
  GraphControl g;
  g.SetProperty("NumPoints", 3);
  for (double v : {22.7, 26.1, 36.32}) g.SetProperty("GraphData", v);
  EXPECT_EQ(g.Data(), (QVector<double>{22.7, 26.1, 36.32}));
  EXPECT_EQ(g.ThisPoint(), 1);  // past the last point it returns to the first

  for (const char* s : {"Avg.", "Obese", "You"}) g.SetProperty("LabelText", s);
  for (int c : {1, 8, 4}) g.SetProperty("ColorData", c);
  EXPECT_EQ(g.Labels(), (QStringList{"Avg.", "Obese", "You"}));
  EXPECT_EQ(g.Colors(), (QVector<int>{1, 8, 4}));

  // Half-way through, "DataReset" sends the next value to point 1 again.
  g.SetProperty("GraphData", 5.0);
  g.SetProperty("DataReset", 1);
  EXPECT_EQ(g.Data(), (QVector<double>{0, 0, 0}));
  g.SetProperty("GraphData", 22.1);
  EXPECT_EQ(g.Data(), (QVector<double>{22.1, 0, 0}));
  EXPECT_EQ(g.Labels().at(0), "Avg.");  // values only

  g.SetProperty("ThisPoint", 3);
  g.SetProperty("GraphData", 9.0);
  EXPECT_EQ(g.Data(), (QVector<double>{22.1, 0, 9.0}));
  EXPECT_FALSE(g.SetProperty("ThisPoint", 4));
  EXPECT_FALSE(g.SetProperty("NumPoints", 0));
  EXPECT_FALSE(g.SetProperty("GraphData", "many"));
  EXPECT_FALSE(g.SetProperty("Shading", 1));

  EXPECT_EQ(GraphControl::PaletteColor(1), QColor(0, 0, 128));
  EXPECT_EQ(GraphControl::PaletteColor(2), QColor(0, 128, 0));
  EXPECT_EQ(GraphControl::PaletteColor(4), QColor(128, 0, 0));
  EXPECT_EQ(GraphControl::PaletteColor(8), QColor(128, 128, 128));
  EXPECT_EQ(GraphControl::PaletteColor(12), QColor(255, 0, 0));
}

TEST(GraphControl, DrawModeThreeShowsTheNewDataAsColoredBars) {
  GraphControl g;
  g.resize(300, 200);
  g.SetProperty("NumPoints", 3);
  for (const char* s : {"Avg.", "Obese", "You"}) g.SetProperty("LegendText", s);
  for (int c : {1, 8, 4}) g.SetProperty("ColorData", c);
  for (double v : {22.7, 26.1, 36.32}) g.SetProperty("GraphData", v);
  g.SetProperty("DrawMode", 3);
  EXPECT_EQ(g.DrawnData(), (QVector<double>{22.7, 26.1, 36.32}));

  // Changing data without "DrawMode" 3 leaves the drawing as it was.
  g.SetProperty("DataReset", 1);
  for (double v : {22.1, 25.2, 36.32}) g.SetProperty("GraphData", v);
  EXPECT_EQ(g.DrawnData().at(0), 22.7);
  g.SetProperty("DrawMode", 3);
  EXPECT_EQ(g.DrawnData().at(0), 22.1);

  ASSERT_EQ(g.Chart()->series().size(), 1);
  auto* bars = qobject_cast<QStackedBarSeries*>(g.Chart()->series().at(0));
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->count(), 3);
  EXPECT_EQ(bars->barSets().at(2)->label(), "You");
  EXPECT_EQ(bars->barSets().at(2)->at(2), 36.32);
  EXPECT_EQ(bars->barSets().at(1)->color(), QColor(128, 128, 128));
}

TEST(GraphControl, PieAndBarsPaintTheirColors) {
  for (int type : {2, 3}) {
    GraphControl g;
    g.resize(320, 220);
    g.SetProperty("GraphType", type);
    g.SetProperty("NumPoints", 2);
    g.SetProperty("ColorData", 12);
    g.SetProperty("ColorData", 2);
    g.SetProperty("GraphData", 3.0);
    g.SetProperty("GraphData", 1.0);
    g.SetProperty("DrawMode", 3);
    QImage img(320, 220, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    g.Render(&p, QRectF(0, 0, 320, 220));
    p.end();
    int red = 0, green = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb c = img.pixel(x, y);
        red += c == qRgb(255, 0, 0);
        green += c == qRgb(0, 128, 0);
      }
    // The first point is three times the second, in bars and in slices alike.
    EXPECT_GT(red, 2 * green) << type;
    EXPECT_GT(green, 100) << type;
  }
}

TEST(GraphControl, ClickSendsClickAndDrawModeFivePrintsToTheChosenFile) {
  GraphControl g;
  g.resize(200, 150);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  QSignalSpy spy(&g, &GraphControl::Event);
  QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(100, 75));
  EXPECT_EQ(Names(spy), QStringList{"CLICK"});

  const auto pdf = orvanel::test::TestDir() / "graph.pdf";
  const CScopedPrintToPdf printToPdf(QString::fromStdString(pdf.string()));
  g.SetProperty("NumPoints", 3);
  for (double v : {1.0, 2.0, 3.0}) g.SetProperty("GraphData", v);
  g.SetProperty("PrintStyle", 1);
  g.SetProperty("DrawMode", 5);
  EXPECT_EQ(orvanel::test::ReadFile(pdf).rfind("%PDF", 0), 0u);
}

TEST(Button3D, ClickSendsClickAndShowsItsCaption) {
  Button3D b("&Estimate");
  b.resize(80, 24);
  b.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
  QSignalSpy spy(&b, &Button3D::Event);
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_EQ(Names(spy), QStringList{"CLICK"});
  EXPECT_EQ(b.text(), "&Estimate");
  b.SetCaptionOrPicture(":/pictures/orvanel.svg");
  EXPECT_TRUE(b.text().isEmpty());
  EXPECT_FALSE(b.icon().isNull());
}

TEST(GraphControl, SmallGraphsShowTheirLabelsAndScaleWhole) {
  // The size of the four graphs of the cholesterol profile.
  GraphControl g;
  g.resize(100, 76);
  g.SetProperty("NumPoints", 4);
  for (const char* s : {"Bot", "Mid", "Top", "You"}) g.SetProperty("LabelText", s);
  for (double v : {130, 160, 190, 138}) g.SetProperty("GraphData", v);
  g.show();
  g.SetProperty("DrawMode", 3);
  QApplication::processEvents();
  const QStringList texts = ChartTexts(g);
  for (const char* s : {"Bot", "Mid", "Top", "You", "200", "0"})
    EXPECT_TRUE(texts.contains(s)) << s;
  for (const QString& t : texts)
    EXPECT_FALSE(t.contains("...") || t.contains(QChar(0x2026))) << t.toStdString();

  // The same graph grown to a normal size gets the normal font back.
  const qreal small = g.Chart()->axes(Qt::Horizontal).at(0)->labelsFont().pointSizeF();
  g.resize(300, 200);
  EXPECT_GT(g.Chart()->axes(Qt::Horizontal).at(0)->labelsFont().pointSizeF(), small);
}

namespace {

// The arrows show on the face whatever the scheme: black on a dark face turns light, the
// dialogs' magenta darkens a little on a light one.
TEST(SpinControl, ArrowsShowOnTheButtonFaceOfALightAndADarkScheme) {
  for (const QColor& face : {QColor(239, 239, 239), QColor(53, 53, 53)}) {
    for (const QColor& fore : {QColor(0, 0, 0), QColor(255, 0, 255)}) {
      SpinControl spin;
      QPalette pal = spin.palette();
      pal.setColor(QPalette::Button, face);
      spin.setPalette(pal);
      spin.SetProperty("ForeColor", fore);
      spin.resize(40, 20);
      QImage img(spin.size(), QImage::Format_RGB32);
      spin.render(&img);
      for (const QRect& r : {spin.UpRect(), spin.DownRect()}) {
        const QColor arrow = img.pixelColor(r.center());
        EXPECT_NE(arrow, face) << "no arrow at the centre";
        EXPECT_GE(ContrastRatio(arrow.rgb() & 0xFFFFFF, face.rgb() & 0xFFFFFF), kMinGraphicContrast)
            << face.name().toStdString() << " " << fore.name().toStdString();
      }
    }
  }
}

}  // namespace
