#include <gtest/gtest.h>

#include <QAction>
#include <QPrinter>
#include <QSpinBox>
#include <optional>

#include "app/ui/ui_session.h"
#include "base/ui/preview_pages.h"
#include "base/ui/print_preview_dialog.h"
#include "base/ui/print_setup.h"
#include "base/ui/printout.h"
#include "report/ui/print_day.h"
#include "support/pdf_text.h"
#include "support/temp_dir.h"

namespace {

using namespace orvanel::test;

CDay LongDay() {
  CDay day;
  for (int i = 0; i < 600; ++i)
    day.Meal(i % kMealCount)
        .Append(CFood(static_cast<uint16_t>(i * 7 % 691), static_cast<uint16_t>(20 + i)));
  return day;
}

QAction* Action(QWidget* preview, const char* name) {
  return preview->findChild<QAction*>(QLatin1String(name));
}

// What the test saw of the preview while it was open.
struct SSeen {
  int pages = 0;
  int paintedAtFirst = 0;
  bool firstDisabled = false;
  int afterNext = 0, afterLast = 0, afterField = 0;
  bool nextDisabledAtEnd = false;
  int printedPages = 0;
  int landscapePages = 0;
  bool landscapeWide = false;
};
std::optional<SSeen> g_seen;

void LookAtPreview(QWidget* widget) {
  auto* preview = qobject_cast<CPrintPreviewDialog*>(widget);
  ASSERT_NE(preview, nullptr);
  CPreviewPages* pages = preview->Pages();
  SSeen& s = g_seen.emplace();
  s.pages = preview->PageCount();
  pages->viewport()->grab();
  s.paintedAtFirst = pages->PaintedPages();
  s.firstDisabled = !Action(preview, "firstPage")->isEnabled();
  Action(preview, "nextPage")->trigger();
  s.afterNext = pages->CurrentPage();
  Action(preview, "lastPage")->trigger();
  s.afterLast = pages->CurrentPage();
  s.nextDisabledAtEnd = !Action(preview, "nextPage")->isEnabled();
  preview->findChild<QSpinBox*>()->setValue(3);
  s.afterField = pages->CurrentPage();
  const auto pdf = TestDir() / "from-preview.pdf";
  {
    CScopedPrintToPdf to(QString::fromStdString(pdf.string()));
    Action(preview, "print")->trigger();
  }
  if (HasPdfToText()) s.printedPages = PdfPages(pdf);
  Action(preview, "landscape")->trigger();
  s.landscapePages = preview->PageCount();
  s.landscapeWide = pages->PageRect(1).width() > pages->PageRect(1).height();
}

// The preview of a day of many pages: laid out once, only the page in view painted; the page
// keys and field move through every page; printing from it prints every page, and a change of
// orientation lays the day out anew.
TEST(PrintPreview, PaintsWhatIsShownAndPrintsEveryPage) {
  const CDay day = LongDay();
  CDayPrintout printout(RunningUiSession().DayPrintParts(), day, "long.ov3", std::nullopt);
  AppPrinter().setPageOrientation(QPageLayout::Portrait);
  CScopedPreviewHook hook(&LookAtPreview);
  g_seen.reset();
  PreviewPrintout(nullptr, printout);
  ASSERT_TRUE(g_seen.has_value());
  const SSeen s = *g_seen;
  EXPECT_GE(s.pages, 8);
  EXPECT_EQ(s.paintedAtFirst, 1);
  EXPECT_TRUE(s.firstDisabled);
  EXPECT_EQ(s.afterNext, 2);
  EXPECT_EQ(s.afterLast, s.pages);
  EXPECT_TRUE(s.nextDisabledAtEnd);
  EXPECT_EQ(s.afterField, 3);
  if (HasPdfToText()) EXPECT_EQ(s.printedPages, s.pages);
  EXPECT_GT(s.landscapePages, s.pages);
  EXPECT_TRUE(s.landscapeWide);
  // The orientation chosen in the preview holds for the run.
  EXPECT_EQ(AppPrinter().pageLayout().orientation(), QPageLayout::Landscape);
}

}  // namespace
