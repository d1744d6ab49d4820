/*
 * Drives the spin, graph and button controls as a dialog would: properties go in through
 * SetProperty, and Event signals come out, caught by a QSignalSpy. The graph keeps a current point
 * that its per-point properties write to and move on, and it shows new data only once kDrawMode
 * asks for a redraw. Many checks therefore depend on the order of the calls. Drawing is judged
 * from the chart's objects or by counting pixels in an image.
 */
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

// The spy keeps one argument list for each signal sent; the first argument of Event is its name.
QStringList Names(const QSignalSpy& spy) {
  QStringList out;
  for (const auto& args : spy) out << args.at(0).toString();
  return out;
}

// Every text the chart shows, as laid out on the screen.
QStringList ChartTexts(GraphControl& g) {
  // The chart's scene holds its labels among many other items, so they are picked out by type.
  // Hidden ones are left out, as the user does not see them.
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
  // A short delay in milliseconds, so that several repeats fit in a quick test.
  ASSERT_TRUE(spin.SetProperty(kSpinDelay, 50));
  spin.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&spin));
  QSignalSpy spy(&spin, &SpinControl::Event);

  // A short click: exactly one step.
  QTest::mouseClick(&spin, Qt::LeftButton, {}, spin.UpRect().center());
  EXPECT_EQ(Names(spy), QStringList{kSpinUp});

  // Held for about five delays: the first step at once, then one per delay; none after.
  spy.clear();
  QElapsedTimer clock;
  clock.start();
  QTest::mousePress(&spin, Qt::LeftButton, {}, spin.DownRect().center());
  // Read before any waiting, so this step comes from the press itself and not from a timer.
  EXPECT_EQ(spy.size(), 1);
  QTest::qWait(275);
  QTest::mouseRelease(&spin, Qt::LeftButton, {}, spin.DownRect().center());
  const int held = spy.size();
  // Well below the five or so expected, since a busy machine may run its timers late.
  EXPECT_GE(held, 3);
  // Bounded by the time really spent, because qWait may overrun. At 275 ms this allows 2 + 275 /
  // 50 = 7: the first step, five repeats and one to spare.
  EXPECT_LE(held, 2 + clock.elapsed() / 50);
  for (const QString& n : Names(spy)) EXPECT_EQ(n, kSpinDown);
  // Three delays long, so a timer still running after the release would add steps.
  QTest::qWait(150);
  EXPECT_EQ(spy.size(), held);
}

TEST(SpinControl, OrientationDecidesWhichHalfIsUpAndPropertiesAreChecked) {
  SpinControl spin;
  // Until kSpinOrientation is set, the shape decides: side by side when wider than tall.
  spin.resize(20, 40);
  // Taller than wide: up is the top half. In the wide shape below, up is the right half.
  EXPECT_TRUE(spin.UpRect().contains(10, 2));
  EXPECT_TRUE(spin.DownRect().contains(10, 38));
  spin.resize(40, 20);
  EXPECT_TRUE(spin.UpRect().contains(38, 10));
  EXPECT_TRUE(spin.DownRect().contains(2, 10));
  // The control is still 40 by 20, so its shape alone would put the halves side by side; the
  // property must win over it.
  ASSERT_TRUE(spin.SetProperty(kSpinOrientation, kSpinOrientationVertical));
  EXPECT_TRUE(spin.UpRect().contains(20, 2));
  EXPECT_TRUE(spin.DownRect().contains(20, 18));
  ASSERT_TRUE(spin.SetProperty(kSpinOrientation, kSpinOrientationHorizontal));
  EXPECT_TRUE(spin.UpRect().contains(38, 10));
  EXPECT_TRUE(spin.DownRect().contains(2, 10));

  // This value reads the same from either end, so it cannot show the byte order. The next one can.
  EXPECT_TRUE(spin.SetProperty(kSpinForeColor, 0xFF00FF));  // RGB (255, 0, 255)
  EXPECT_EQ(spin.ForeColor(), QColor(255, 0, 255));
  EXPECT_TRUE(spin.SetProperty(kSpinForeColor, 0x0000FF));  // RGB (255, 0, 0): red is the low byte
  EXPECT_EQ(spin.ForeColor(), QColor(255, 0, 0));
  EXPECT_TRUE(spin.SetProperty(kSpinBorderThickness, 1));
  EXPECT_TRUE(spin.SetProperty(kSpinTdThickness, 2));
  EXPECT_FALSE(spin.SetProperty(kSpinDelay, "soon"));

  QSignalSpy spy(&spin, &SpinControl::Event);
  QTest::keyClick(&spin, Qt::Key_Up);
  QTest::keyClick(&spin, Qt::Key_Down);
  EXPECT_EQ(Names(spy), (QStringList{kSpinUp, kSpinDown}));
}

TEST(GraphControl, PerPointPropertiesCycleAndResetToPointOne) {
  GraphControl g;
  g.SetProperty(kNumPoints, 3);
  // Each assignment fills the current point and moves on to the next, so three of them fill points
  // 1 to 3 in order.
  for (double v : {22.7, 26.1, 36.32}) g.SetProperty(kGraphData, v);
  EXPECT_EQ(g.Data(), (QVector<double>{22.7, 26.1, 36.32}));
  EXPECT_EQ(g.ThisPoint(), 1);  // past the last point it returns to the first

  // Labels and colours move the point in the same way. Each round sets all three points, so the
  // next round starts at point 1 again.
  for (const char* s : {"Avg.", "Obese", "You"}) g.SetProperty(kLabelText, s);
  for (int c : {kPaletteBlue, kPaletteGrey, kPaletteRed}) g.SetProperty(kColorData, c);
  EXPECT_EQ(g.Labels(), (QStringList{"Avg.", "Obese", "You"}));
  EXPECT_EQ(g.Colors(), (QVector<int>{kPaletteBlue, kPaletteGrey, kPaletteRed}));

  // Half-way through, kDataReset sends the next value to point 1 again.
  g.SetProperty(kGraphData, 5.0);
  g.SetProperty(kDataReset, kDataResetValues);
  EXPECT_EQ(g.Data(), (QVector<double>{0, 0, 0}));
  g.SetProperty(kGraphData, 22.1);
  EXPECT_EQ(g.Data(), (QVector<double>{22.1, 0, 0}));
  EXPECT_EQ(g.Labels().at(0), "Avg.");  // values only

  // Points count from 1, so this is the last one; the zero at point 2 shows that it was passed
  // over.
  g.SetProperty(kThisPoint, 3);
  g.SetProperty(kGraphData, 9.0);
  EXPECT_EQ(g.Data(), (QVector<double>{22.1, 0, 9.0}));
  // Only 1 to 3 are points here, and a graph must have at least one.
  EXPECT_FALSE(g.SetProperty(kThisPoint, 4));
  EXPECT_FALSE(g.SetProperty(kNumPoints, 0));
  EXPECT_FALSE(g.SetProperty(kGraphData, "many"));

  EXPECT_EQ(GraphControl::PaletteColor(kPaletteBlue), QColor(0, 0, 128));
  EXPECT_EQ(GraphControl::PaletteColor(kPaletteGreen), QColor(0, 128, 0));
  EXPECT_EQ(GraphControl::PaletteColor(kPaletteRed), QColor(128, 0, 0));
  EXPECT_EQ(GraphControl::PaletteColor(kPaletteGrey), QColor(128, 128, 128));
  EXPECT_EQ(GraphControl::PaletteColor(kPaletteLightRed), QColor(255, 0, 0));
}

// A refused assignment is noted by its name, once, and changes nothing; a name the control
// does not know is a caller's typo, which stops a debug build.
TEST(ControlProperties, RefusedAssignmentsAreNotedAndAnUnknownNameIsReported) {
  GraphControl g;
  SpinControl spin;
  ASSERT_TRUE(g.SetProperty(kNumPoints, 2));
  EXPECT_FALSE(g.SetProperty(kGraphData, "many"));
  // Refused a second time under the same name, which adds no second entry to the list below.
  EXPECT_FALSE(g.SetProperty(kGraphData, QVariant()));
  EXPECT_FALSE(g.SetProperty(kThisPoint, 3));
  EXPECT_FALSE(g.SetProperty(kFontSize, 0));
  EXPECT_FALSE(spin.SetProperty(kSpinForeColor, "pink"));
  // In the order in which each was first refused.
  EXPECT_EQ(g.RefusedProperties(), (QStringList{kGraphData, kThisPoint, kFontSize}));
  EXPECT_EQ(spin.RefusedProperties(), QStringList{kSpinForeColor});
  EXPECT_EQ(g.Data(), (QVector<double>{0, 0}));
  // A refused value must not move the current point either, or later values would land one point
  // too far.
  EXPECT_EQ(g.ThisPoint(), 1);
  EXPECT_EQ(spin.ForeColor(), QColor(Qt::black));

#ifdef NDEBUG
  // A release build has no assertion to stop it, so the unknown name is refused and noted like a
  // bad value.
  EXPECT_FALSE(g.SetProperty("Shading", 1));
  EXPECT_FALSE(spin.SetProperty("Colour", QColor(Qt::red)));
  EXPECT_EQ(g.RefusedProperties().last(), "Shading");
  EXPECT_EQ(spin.RefusedProperties().last(), "Colour");
  EXPECT_EQ(spin.ForeColor(), QColor(Qt::black));
#else
  // Runs the dying statement in a newly started copy of the test program. A plain fork would carry
  // over only the calling thread, which is risky if Qt has started others.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(g.SetProperty("Shading", 1), "GraphControl: unknown property \"Shading\"");
  EXPECT_DEATH(spin.SetProperty("Colour", 1), "SpinControl: unknown property \"Colour\"");
#endif
}

TEST(GraphControl, DrawModeThreeShowsTheNewDataAsColoredBars) {
  GraphControl g;
  g.resize(300, 200);
  g.SetProperty(kNumPoints, 3);
  for (const char* s : {"Avg.", "Obese", "You"}) g.SetProperty(kLegendText, s);
  for (int c : {kPaletteBlue, kPaletteGrey, kPaletteRed}) g.SetProperty(kColorData, c);
  for (double v : {22.7, 26.1, 36.32}) g.SetProperty(kGraphData, v);
  // Assigning the property is the command: the current data becomes the drawn data at once.
  g.SetProperty(kDrawMode, kDrawModeRedraw);
  EXPECT_EQ(g.DrawnData(), (QVector<double>{22.7, 26.1, 36.32}));

  // Changing data without kDrawModeRedraw leaves the drawing as it was.
  g.SetProperty(kDataReset, kDataResetValues);
  for (double v : {22.1, 25.2, 36.32}) g.SetProperty(kGraphData, v);
  EXPECT_EQ(g.DrawnData().at(0), 22.7);
  g.SetProperty(kDrawMode, kDrawModeRedraw);
  EXPECT_EQ(g.DrawnData().at(0), 22.1);

  ASSERT_EQ(g.Chart()->series().size(), 1);
  auto* bars = qobject_cast<QStackedBarSeries*>(g.Chart()->series().at(0));
  ASSERT_NE(bars, nullptr);
  // One set for each point, so that each bar can have its own colour and legend text. Set 2 holds
  // its value at category 2, where the third bar stands.
  ASSERT_EQ(bars->count(), 3);
  EXPECT_EQ(bars->barSets().at(2)->label(), "You");
  EXPECT_EQ(bars->barSets().at(2)->at(2), 36.32);
  EXPECT_EQ(bars->barSets().at(1)->color(), QColor(128, 128, 128));
}

TEST(GraphControl, PieAndBarsPaintTheirColors) {
  // Both kinds of graph are held to the same colour counts, so neither may leave out a point or
  // swap the colours.
  for (int type : {kGraphTypePie3D, kGraphTypeBar}) {
    GraphControl g;
    g.resize(320, 220);
    g.SetProperty(kGraphType, type);
    g.SetProperty(kNumPoints, 2);
    g.SetProperty(kColorData, kPaletteLightRed);
    // The second assignment goes to point 2, and the current point is back at 1 for the values.
    g.SetProperty(kColorData, kPaletteGreen);
    g.SetProperty(kGraphData, 3.0);
    g.SetProperty(kGraphData, 1.0);
    g.SetProperty(kDrawMode, kDrawModeRedraw);
    QImage img(320, 220, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    g.Render(&p, QRectF(0, 0, 320, 220));
    // Painting must be finished before the pixels are read.
    p.end();
    int red = 0, green = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb c = img.pixel(x, y);
        // Only exact matches count, so blended edges and shaded sides are left out. A comparison
        // adds 0 or 1.
        red += c == qRgb(255, 0, 0);
        green += c == qRgb(0, 128, 0);
      }
    // The first point is three times the second, in bars and in slices alike.
    EXPECT_GT(red, 2 * green) << type;
    // With no green at all the check above would pass on any red, so the second point must be seen
    // as well.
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
  EXPECT_EQ(Names(spy), QStringList{kClick});

  const auto pdf = orvanel::test::TestDir() / "graph.pdf";
  // Sends printing to the file while this object lives, so it has to exist before kDrawModePrint
  // is set.
  const CScopedPrintToPdf printToPdf(QString::fromStdString(pdf.string()));
  g.SetProperty(kNumPoints, 3);
  for (double v : {1.0, 2.0, 3.0}) g.SetProperty(kGraphData, v);
  g.SetProperty(kPrintStyle, kPrintStyleColor);
  g.SetProperty(kDrawMode, kDrawModePrint);
  // rfind from position 0 can match only at the very start, where a PDF has its signature.
  EXPECT_EQ(orvanel::test::ReadFile(pdf).rfind("%PDF", 0), 0u);
}

TEST(Button3D, ClickSendsClickAndShowsItsCaption) {
  Button3D b("&Estimate");
  b.resize(80, 24);
  b.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
  QSignalSpy spy(&b, &Button3D::Event);
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_EQ(Names(spy), QStringList{kClick});
  // The ampersand stays in the text; Qt takes it as the mark of the shortcut key.
  EXPECT_EQ(b.text(), "&Estimate");
  // A path starting with ":/" names a picture in Qt's built-in resources. It must take the
  // caption's place, not appear as text.
  b.SetCaptionOrPicture(":/pictures/orvanel.svg");
  EXPECT_TRUE(b.text().isEmpty());
  EXPECT_FALSE(b.icon().isNull());
}

TEST(GraphControl, SmallGraphsShowTheirLabelsAndScaleWhole) {
  // The size of the four graphs of the cholesterol profile.
  GraphControl g;
  g.resize(100, 76);
  g.SetProperty(kNumPoints, 4);
  for (const char* s : {"Bot", "Mid", "Top", "You"}) g.SetProperty(kLabelText, s);
  for (double v : {130, 160, 190, 138}) g.SetProperty(kGraphData, v);
  g.show();
  g.SetProperty(kDrawMode, kDrawModeRedraw);
  // Lets pending layout and paint events run, so the labels are read as they finally stand.
  QApplication::processEvents();
  const QStringList texts = ChartTexts(g);
  // "200" and "0" are the ends of the value axis: the highest value, 190, is rounded up to an even
  // step.
  for (const char* s : {"Bot", "Mid", "Top", "You", "200", "0"})
    EXPECT_TRUE(texts.contains(s)) << s;
  // A label without enough room would be cut short with dots, typed as three or as the single
  // character.
  for (const QString& t : texts)
    EXPECT_FALSE(t.contains("...") || t.contains(QChar(0x2026))) << t.toStdString();

  // The same graph grown to a normal size gets the normal font back.
  const qreal small = g.Chart()->axes(Qt::Horizontal).at(0)->labelsFont().pointSizeF();
  // The resize alone must bring the larger font; no redraw is asked for.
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
      // The face colour comes from the palette, so it is set there to stand in for a light or a
      // dark scheme.
      pal.setColor(QPalette::Button, face);
      spin.setPalette(pal);
      spin.SetProperty(kSpinForeColor, fore);
      spin.resize(40, 20);
      QImage img(spin.size(), QImage::Format_RGB32);
      // Paints straight into the image, so the control need not be on the screen.
      spin.render(&img);
      for (const QRect& r : {spin.UpRect(), spin.DownRect()}) {
        // The middle of each half lies inside its arrow, so one pixel is enough to tell the
        // colour.
        const QColor arrow = img.pixelColor(r.center());
        EXPECT_NE(arrow, face) << "no arrow at the centre";
        // The mask drops the alpha byte that rgb() puts on top. By the WCAG formula plain black on
        // the (53, 53, 53) face has a ratio of only about 1.7, so the control has to adjust the
        // colour it was given.
        EXPECT_GE(ContrastRatio(arrow.rgb() & 0xFFFFFF, face.rgb() & 0xFFFFFF), kMinGraphicContrast)
            << face.name().toStdString() << " " << fore.name().toStdString();
      }
    }
  }
}

}  // namespace
