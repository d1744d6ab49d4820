#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <QToolButton>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/readable_color.h"
#include "calc/intake_targets.h"
#include "planner/analysis_values.h"
#include "planner/panel_geometry.h"
#include "planner/ui/panel_painter.h"
#include "planner/ui/view_fixture.h"
#include "res/command_ids.h"
#include "support/palettes.h"

namespace {

const QColor kGrey(128, 128, 128), kLightGrey(192, 192, 192), kWhite(255, 255, 255);

class PanelPaintTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  }
  void TearDown() override {
    RunningSession().IntakeTargets().SetRecommended(CNutrients());
    ViewTest::TearDown();
  }
  QImage Render() {
    QImage img(632, 380, QImage::Format_RGB32);
    img.fill(Qt::black);
    m_view->render(&img);
    return img;
  }
  static QColor At(const QImage& img, int x, int y) { return img.pixelColor(x, y); }
  static int Count(const QImage& img, const QRect& r, const QColor& c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) n += img.pixelColor(x, y) == c;
    }
    return n;
  }
};

TEST_F(PanelPaintTest, FrameAtTheWorkedExamplesPlaces) {
  MakeView();
  const QImage img = Render();
  EXPECT_EQ(At(img, 280, 20), QColor(255, 255, 0)) << "default screen colour";
  EXPECT_EQ(At(img, 0, 176), kGrey) << "panel outline";
  EXPECT_EQ(At(img, 300, 178), kLightGrey) << "panel fill";
  EXPECT_EQ(At(img, 280, 175), QColor(255, 255, 0)) << "above the panel";
  // Engraved body frame of column 0 (8, 200 to 104, 372): grey, white one further.
  EXPECT_EQ(At(img, 8, 300), kGrey);
  EXPECT_EQ(At(img, 9, 300), kWhite);
  EXPECT_EQ(At(img, 60, 371), kGrey);
  EXPECT_EQ(At(img, 60, 372), kWhite);
  EXPECT_EQ(At(img, 60, 200), kGrey);
  // Raised heading strip of column 1 (112, 180 to 208, 196).
  EXPECT_EQ(At(img, 205, 180), kWhite);
  EXPECT_EQ(At(img, 112, 190), kWhite);
  EXPECT_EQ(At(img, 207, 190), kGrey);
  EXPECT_EQ(At(img, 205, 195), kGrey);
  // Heading texts in their colour (darkened to read on light grey), names black (even rows)
  // and blue (odd rows).
  EXPECT_GT(Count(img, QRect(8, 181, 90, 14), ReadableOn(QColor(216, 35, 112), {kLightGrey})), 5);
  EXPECT_GT(Count(img, QRect(16, 204, 86, 16), Qt::black), 5);
  EXPECT_GT(Count(img, QRect(16, 220, 86, 16), QColor(0, 0, 255)), 5);
  EXPECT_GT(Count(img, QRect(536, 220, 80, 16), QColor(0, 0, 255)), 5) << "unit of row 1";
  // No entry selected: the food item column stays blank.
  EXPECT_EQ(Count(img, QRect(120, 204, 80, 160), kLightGrey), 80 * 160);
}

TEST_F(PanelPaintTest, CalorieSplitBarsAndScale) {
  CVekView* v = MakeView();
  CNutrients d;
  d[kEnergy] = 1000;
  d[kProtein] = 30;
  d[kCarbohydrate] = 30;
  d[kTotalFat] = 50;  // 45 % fat, 27 % protein, 28 % carbohydrate
  ASSERT_EQ(d.PercentFromFat(), 45);
  ASSERT_EQ(d.PercentFromProtein(), 27);
  v->Analysis().m_dayTotal = d;
  v->PaintColumn(2, d);
  QImage img = Render();
  // Day column cells x 328 to 408; protein bar ends at 328 + trunc(80 * 27 * .0066) = 342.
  EXPECT_EQ(At(img, 330, 241), kGrey);
  EXPECT_EQ(At(img, 341, 241), kGrey);
  EXPECT_EQ(At(img, 343, 241), kLightGrey);
  EXPECT_EQ(At(img, 330, 237), kLightGrey) << "two pixels below the cell top";
  EXPECT_EQ(At(img, 332, 241), kLightGrey) << "scale line at 328 + 5 - 1";
  EXPECT_EQ(At(img, 332, 238), kLightGrey);
  // Fat at 45 % and level 30: the fat bar is white.
  EXPECT_EQ(At(img, 330, 273), kWhite);
  RunningSession().FatWarningLevel().Set(46);
  v->PaintColumn(2, d);
  img = Render();
  EXPECT_EQ(At(img, 330, 273), kGrey);
  RunningSession().FatWarningLevel().Set(30);
  // The numbers: Energy in blue (row 1), right-aligned.
  EXPECT_GT(Count(img, QRect(370, 220, 38, 16), QColor(0, 0, 255)), 5);
  EXPECT_EQ(Count(img, QRect(328, 220, 30, 16), QColor(0, 0, 255)), 0);
}

TEST_F(PanelPaintTest, RecommendedBarsCappedWithTheirClassColor) {
  CVekView* v = MakeView();
  CNutrients recommended;
  recommended[kEnergy] = 1000;
  recommended[kProtein] = 40;
  RunningSession().IntakeTargets().SetRecommended(recommended);
  v->Analysis().m_dayTotal[kEnergy] = 1000;  // 100 %: green, to x 458
  v->Analysis().m_dayTotal[kProtein] = 100;  // 250 %: capped at 200 %, to x 485
  v->PaintRecommendedBars();
  const QImage img = Render();
  // Energy row 1: bar cell 432, 220 to 512, 234.
  EXPECT_EQ(At(img, 440, 226), QColor(0, 255, 0));
  EXPECT_EQ(At(img, 432, 226), kGrey) << "outline";
  EXPECT_EQ(At(img, 456, 226), kWhite) << "inner right edge";
  EXPECT_EQ(At(img, 440, 232), kWhite) << "inner bottom edge";
  EXPECT_EQ(At(img, 457, 226), kGrey);
  EXPECT_EQ(At(img, 460, 226), kLightGrey);
  // Protein row 2 (236 to 250), within the default bounds 1 to 9999: green.
  EXPECT_EQ(At(img, 440, 242), QColor(0, 255, 0));
  EXPECT_EQ(At(img, 484, 249), kGrey) << "capped bar's bottom outline";
  EXPECT_EQ(At(img, 487, 249), kLightGrey);
  // Nothing recommended: no bar, the text 0%.
  EXPECT_EQ(At(img, 433, 258), kLightGrey);
  EXPECT_GT(Count(img, QRect(480, 251, 30, 15), QColor(0, 0, 255)), 3) << "0% of row 3";
}

// Every pixel of text in r (any colour but the fills the panel draws) against each fill
// pixel beside it: the pairs that fall below 4.5:1.
QStringList UnreadablePixels(const QImage& img, const QRect& r) {
  const QColor fills[] = {kGrey, kLightGrey, kWhite, QColor(Qt::yellow), QColor(0, 255, 0),
                          QColor(Qt::magenta), QColor(Qt::red),
                          // The marks of the target and the preferred range are no text.
                          CPanelPainter::kTargetMark, CPanelPainter::kRangeGreen};
  auto isFill = [&](const QColor& c) {
    return std::find(std::begin(fills), std::end(fills), c) != std::end(fills);
  };
  QStringList bad;
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    for (int x = r.left() + 1; x < r.right(); ++x) {
      const QColor text = img.pixelColor(x, y);
      if (isFill(text)) continue;
      for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const QColor under = img.pixelColor(x + d.x(), y + d.y());
        if (!isFill(under)) continue;
        const double ratio = ContrastRatio(text.rgb() & 0xFFFFFF, under.rgb() & 0xFFFFFF);
        if (ratio < kMinTextContrast && bad.size() < 10) {
          bad << QStringLiteral("%1,%2 %3 on %4 (%5)")
                     .arg(x)
                     .arg(y)
                     .arg(text.name(), under.name())
                     .arg(ratio, 0, 'f', 2);
        }
      }
    }
  }
  return bad;
}

TEST_F(PanelPaintTest, EveryTextReadsOnWhatItIsDrawnOnUnderALightAndADarkScheme) {
  CVekView* v = MakeView();
  // Numbers wide enough to reach over long calorie split bars: carbohydrate of the item,
  // fat of the meal, protein of the day, each 100 % of the calories.
  CNutrients item, meal, day;
  item[kEnergy] = 400000;
  item[kCarbohydrate] = 100000;
  meal[kEnergy] = 400000;
  meal[kTotalFat] = 44444;
  day[kEnergy] = 40000;
  day[kProtein] = 10000;
  for (int r : {kCholesterol, kSodium, kFiber, kPotassium, kCalcium}) day[r] = 2500;
  // Every % RDA bar long (250 %), in every class colour: red, magenta, yellow, green.
  const int32_t low[] = {0, 100, 1000, 0, 0, 100, 100, 9000, 1, 1000};
  const int32_t high[] = {0, 200, 9000, 0, 0, 200, 2000, 9999, 9999, 2000};
  CNutrients recommended;
  for (int r = 1; r < 10; ++r) {
    recommended[r] = std::max(1, day[r] * 10 / 25);
    RunningSession().IntakeTargets().SetPreferredRow(r, low[r], high[r]);
  }
  RunningSession().IntakeTargets().SetRecommended(recommended);
  v->Analysis().m_dayTotal = day;
  v->Analysis().m_mealTotal[0] = meal;
  // The Suggest button's text in the panel heading, drawn without smoothing so its pixels
  // are its colour.
  for (QToolButton* b : v->findChildren<QToolButton*>()) {
    QFont f = b->font();
    f.setStyleStrategy(QFont::NoAntialias);
    b->setFont(f);
  }
  const SRect panel = PanelBackground(*v->Layout());
  const QRect area(panel.left, panel.top, panel.Width(), panel.Height());
  for (const QPalette& scheme : {LightPalette(), DarkPalette()}) {
    CScopedAppPalette palette(scheme);
    v->setPalette(scheme);  // as the window around it hands it down
    v->Invalidate();
    QImage img = Render();
    v->PaintColumn(0, item);
    v->PaintServings(QStringLiteral("1 units"));
    v->PaintColumn(1, meal);
    v->PaintColumn(2, day);
    v->PaintRecommendedBars();
    img = Render();
    ASSERT_EQ(At(img, 440, 226), QColor(Qt::red)) << "energy: far above its range";
    ASSERT_EQ(At(img, 440, 242), QColor(Qt::magenta)) << "protein: above its range";
    ASSERT_EQ(At(img, 140, 257), kGrey) << "carbohydrate bar of the item under its number";
    const QStringList bad = UnreadablePixels(img, area);
    EXPECT_TRUE(bad.isEmpty()) << (scheme.color(QPalette::Window).lightness() > 128 ? "light: "
                                                                                    : "dark: ")
                               << bad.join("; ").toStdString();
  }
}

TEST_F(PanelPaintTest, ServingsAndClearedItemColumn) {
  CVekView* v = MakeView();
  CNutrients item;
  item[kWeight] = 246;
  item[kEnergy] = 171;
  v->PaintColumn(0, item);
  v->PaintServings(QStringLiteral("1 unit "));
  QImage img = Render();
  EXPECT_GT(Count(img, QRect(120, 204, 80, 16), Qt::black), 5);
  EXPECT_GT(Count(img, QRect(120, 220, 80, 16), QColor(0, 0, 255)), 5);
  v->ClearItemColumn();
  img = Render();
  EXPECT_EQ(Count(img, QRect(120, 204, 80, 160), kLightGrey), 80 * 160);
}

TEST_F(PanelPaintTest, ScreenColorIsStoredAndUsedAtTheNextErase) {
  CVekView* v = MakeView();
  {
    const CScopedColorChooser chosen(RunningUiSession().Views(), [](QWidget*) {
      return std::optional<QColor>(QColor(10, 20, 30));
    });
    v->OnCommand(ID_OPTIONS_SCREEN_COLOR);
  }
  {
    const CScopedColorChooser cancelled(RunningUiSession().Views(),
                                        [](QWidget*) { return std::optional<QColor>(); });
    v->OnCommand(ID_OPTIONS_SCREEN_COLOR);  // cancelled: nothing changes
  }
  EXPECT_EQ(ReadProfileInt(kViewColorHigh, RunningSession().Profile()), 30);
  EXPECT_EQ(ReadProfileInt(kViewColorLow, RunningSession().Profile()), 20 * 256 + 10);
  EXPECT_EQ(At(Render(), 280, 20), QColor(10, 20, 30));
  // Written by hand: a negative low word counts as unsigned.
  WriteProfileInt(kViewColorLow, -1, RunningSession().Profile());
  WriteProfileInt(kViewColorHigh, 255, RunningSession().Profile());
  EXPECT_EQ(At(Render(), 280, 20), QColor(255, 255, 255));
}

}  // namespace
