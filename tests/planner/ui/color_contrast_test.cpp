/*
 * Checks that colors picked at run time stand out from their background by at least
 * kMinTextContrast. Lists and dialogs are tried under a light and a dark palette, and the list is
 * also rendered to an image to show that it really paints the colors its delegate reports. The
 * picture buttons are tried on a view whose screen color is changed through the normal chooser
 * path.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QPushButton>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/contrast.h"
#include "base/ui/dialog_colors.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/picture_button.h"
#include "planner/ui/view_fixture.h"
#include "support/palettes.h"

namespace {

// The mask drops the alpha byte that rgb() puts on top, leaving plain 0xRRGGBB values.
double Ratio(const QColor& a, const QColor& b) {
  return ContrastRatio(a.rgb() & 0xFFFFFFu, b.rgb() & 0xFFFFFFu);
}

// Names the scheme in failure messages by its window color, split at the middle of the 0 to 255
// lightness scale.
const char* Name(const QPalette& p) {
  return p.color(QPalette::Window).lightness() > 128 ? "light" : "dark";
}

TEST(ColorContrast, ListItemsAndDialogTextsReadUnderALightAndADarkScheme) {
  for (const QPalette& scheme : {LightPalette(), DarkPalette()}) {
    CScopedAppPalette app(scheme);
    // The lists: blue items, the selected one red, the focus frame, all on the list's base.
    CFoodListBox list;
    list.setPalette(scheme);
    list.resize(200, 80);
    list.SetItems({"100;Beef stroganoff", "300;Popcorn, air-popped"});
    list.SetCurSel(1);
    list.show();
    // Lays out the items at once, as no event loop runs here to carry out a delayed layout before
    // rendering.
    list.doItemsLayout();
    const CListItemDelegate::SColors c = CListItemDelegate::Colors(list.palette());
    const QColor base = list.palette().color(QPalette::Base);
    EXPECT_GE(Ratio(c.text, base), kMinTextContrast) << Name(scheme);
    EXPECT_GE(Ratio(c.selected, base), kMinTextContrast) << Name(scheme);
    EXPECT_GE(Ratio(c.focus, base), kMinTextContrast) << Name(scheme);
    // They stay blue and red, and are what the list draws.
    EXPECT_GT(c.text.blue(), c.text.red()) << Name(scheme);
    EXPECT_GT(c.selected.red(), c.selected.blue()) << Name(scheme);
    QImage img(list.size(), QImage::Format_RGB32);
    list.render(&img);
    int text = 0, selected = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        // Only exact matches count, so blended pixels at the edges of smoothed letters are left
        // out; more than 10 solid ones are enough.
        text += img.pixelColor(x, y) == c.text;
        selected += img.pixelColor(x, y) == c.selected;
      }
    }
    EXPECT_GT(text, 10) << Name(scheme);
    EXPECT_GT(selected, 10) << Name(scheme);

    // Dialogs: white with blue text; their buttons keep the system's face.
    QDialog dlg;
    dlg.setPalette(scheme);
    ApplyDialogColors(&dlg);
    // Created after the dialog was colored, as a child, so its palette is the one a button
    // inherits there.
    auto* button = new QPushButton(QStringLiteral("OK"), &dlg);
    // A palette holds separate colors for each group, so a window without focus could fail while
    // the active one passes.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
      const QPalette& p = button->palette();
      EXPECT_GE(Ratio(p.color(group, QPalette::WindowText), p.color(group, QPalette::Window)),
                kMinTextContrast)
          << Name(scheme);
      EXPECT_GE(Ratio(p.color(group, QPalette::Text), p.color(group, QPalette::Base)),
                kMinTextContrast)
          << Name(scheme);
      EXPECT_GE(Ratio(p.color(group, QPalette::ButtonText), p.color(group, QPalette::Button)),
                kMinTextContrast)
          << Name(scheme);
    }
  }
  // Where the program's own blue and red read, they are kept as they are.
  CScopedAppPalette light(LightPalette());
  CFoodListBox list;
  list.setPalette(LightPalette());
  EXPECT_EQ(CListItemDelegate::Colors(list.palette()).text, QColor(0, 0, 255));
  QDialog dlg;
  dlg.setPalette(LightPalette());
  ApplyDialogColors(&dlg);
  EXPECT_EQ(dlg.palette().color(QPalette::ButtonText), QColor(0, 0, 255));
}

// The picture buttons' focus frame against the screen colour the user chose.
TEST_F(ViewTest, PictureButtonFocusFrameReadsOnTheScreenColor) {
  CVekView* v = MakeView();
  // Mid grey is the hardest of these, as it leaves little room for contrast either towards black
  // or towards white.
  for (const QColor& screen : {QColor(255, 255, 0), QColor(0, 0, 0), QColor(0, 0, 128),
                               QColor(128, 128, 128), QColor(255, 255, 255)}) {
    // Answers at once in place of a dialog. It holds screen by reference, so it must not outlive
    // this pass of the loop.
    CScopedColorChooser chooser(RunningUiSession().Views(),
                                [&](QWidget*) { return std::optional<QColor>(screen); });
    v->ChooseScreenColor();
    // Stops here if the choice was not stored, since the ratios below would then be measured
    // against the wrong color.
    ASSERT_EQ(CVekView::ScreenColor(RunningSession().Profile()), screen);
    for (CPictureButton* b : v->findChildren<CPictureButton*>()) {
      EXPECT_GE(Ratio(b->FocusColor(), screen), kMinTextContrast)
          << screen.name().toStdString() << " " << b->Id();
    }
  }
}

}  // namespace
