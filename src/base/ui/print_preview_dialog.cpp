/*
 * Lets the user look through a printout, change its paper and print or export it. Layout paginates
 * the printout on the printer and gives the view a function that paints one page. The buttons, the
 * page field and scrolling in the view all meet in ShowPage, which keeps them on the same page.
 * Anything that changes the printer's page or paginates the printout elsewhere has to be followed
 * by Layout. PreviewPrintout runs the dialog on the session's printer, so a change made here
 * reaches later printouts too.
 */
#include "base/ui/print_preview_dialog.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "base/session_parts.h"
#include "base/ui/preview_pages.h"
#include "base/ui/print_setup.h"
#include "base/ui/printout.h"
#include "base/ui/string_text.h"
#include "res/string_ids.h"

namespace {

// Text of a menu item without its key mark, for a tool button's tip and a screen reader.
QString Plain(int id) { return Text(id).remove(QLatin1Char('&')); }

}  // namespace

CPrintPreviewDialog::CPrintPreviewDialog(QPrinter& printer, CPrintout& printout, QWidget* owner)
    : QDialog(owner), m_printer(printer), m_printout(printout) {
  setWindowTitle(Text(IDS_PRINT_PREVIEW_TITLE) + QStringLiteral(" - ") +
                 PlainTitleText(printout.DocName()));
  setSizeGripEnabled(true);
  auto* bar = new QToolBar(this);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Adds one button. The slot may be a member function or a lambda; an empty icon argument keeps
  // the text and lets a key follow it.
  auto add = [&](int id, const char* name, auto slot,
                 std::optional<QStyle::StandardPixmap> icon = std::nullopt, QKeySequence key = {}) {
    QAction* a = bar->addAction(Text(id));
    a->setObjectName(QLatin1String(name));
    a->setToolTip(Plain(id));
    if (!key.isEmpty()) a->setShortcut(key);
    if (icon) {
      a->setIcon(style()->standardIcon(*icon));
      // The bar shows text only, so a button with an icon is switched over by itself; its tip
      // still gives the text.
      if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  add(IDS_PRINT_ITEM, "print", &CPrintPreviewDialog::Print, {}, QKeySequence::Print);
  add(IDS_EXPORT_PDF_ACTION, "exportPdf", &CPrintPreviewDialog::ExportPdf);
  bar->addSeparator();
  m_first = add(
      IDS_PREVIEW_FIRST_PAGE, "firstPage", [this] { ShowPage(1); }, QStyle::SP_MediaSkipBackward);
  m_previous = add(
      IDS_PREVIEW_PREVIOUS_PAGE, "previousPage", [this] { ShowPage(m_pages->CurrentPage() - 1); },
      QStyle::SP_ArrowBack);
  m_pageField = new QSpinBox(this);
  m_pageField->setAccessibleName(Plain(IDS_PREVIEW_PAGE));
  // The value changes only once typing is finished; otherwise typing 12 would show page 1 on the
  // way.
  m_pageField->setKeyboardTracking(false);
  bar->addWidget(m_pageField);
  m_pageTotal = new QLabel(this);
  m_pageTotal->setContentsMargins(4, 0, 4, 0);
  bar->addWidget(m_pageTotal);
  m_next = add(
      IDS_PREVIEW_NEXT_PAGE, "nextPage", [this] { ShowPage(m_pages->CurrentPage() + 1); },
      QStyle::SP_ArrowForward);
  m_last = add(
      IDS_PREVIEW_LAST_PAGE, "lastPage", [this] { ShowPage(m_pageCount); },
      QStyle::SP_MediaSkipForward);
  bar->addSeparator();
  add(IDS_PREVIEW_FIT_WIDTH, "fitWidth", [this] { m_pages->SetFit(CPreviewPages::kFitWidth); });
  add(IDS_PREVIEW_FIT_PAGE, "fitPage", [this] { m_pages->SetFit(CPreviewPages::kFitPage); });
  add(
      IDS_PREVIEW_ZOOM_IN, "zoomIn", [this] { m_pages->ZoomIn(); }, {}, QKeySequence::ZoomIn);
  add(
      IDS_PREVIEW_ZOOM_OUT, "zoomOut", [this] { m_pages->ZoomOut(); }, {}, QKeySequence::ZoomOut);
  bar->addSeparator();
  m_portrait = add(IDS_PREVIEW_PORTRAIT, "portrait", [this] { SetOrientation(false); });
  m_landscape = add(IDS_PREVIEW_LANDSCAPE, "landscape", [this] { SetOrientation(true); });
  // The group is exclusive, so checking one orientation unchecks the other.
  auto* orientation = new QActionGroup(this);
  for (QAction* a : {m_portrait, m_landscape}) {
    a->setCheckable(true);
    orientation->addAction(a);
  }
  add(IDS_PREVIEW_PAGE_SETUP, "pageSetup", &CPrintPreviewDialog::PageSetup);
  bar->addSeparator();
  add(IDS_PREVIEW_CLOSE, "close", &QDialog::reject);

  // The button Qt adds for the tools that do not fit has no name of its own.
  for (QToolButton* more : bar->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
    more->setAccessibleName(Plain(IDS_PREVIEW_MORE));

  m_pages = new CPreviewPages(this);
  m_pages->setAccessibleName(Plain(IDS_PREVIEW_PAGES));
  // Both signals lead to ShowPage, which in turn sets the view and the field; its page check and
  // its signal blocker keep that from going round.
  connect(m_pages, &CPreviewPages::CurrentPageChanged, this, &CPrintPreviewDialog::ShowPage);
  connect(m_pageField, &QSpinBox::valueChanged, this, &CPrintPreviewDialog::ShowPage);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(m_pages, 1);
  // Wide enough for the whole tool bar where the screen allows, never larger than the screen.
  const QRect room = screen()->availableGeometry();
  // With a bar 1100 wide the dialog gets 1116 on a screen of 1920, but 921 on one of 1024.
  resize(std::min(std::max(900, bar->sizeHint().width() + 16), room.width() * 9 / 10),
         std::min(700, room.height() * 9 / 10));
  // Needs the actions, the field and the view, so it comes after all of them are made.
  Layout();
  m_pages->setFocus();
}

void CPrintPreviewDialog::Layout() {
  // The body is what the header line leaves free. Pagination must use the same body that
  // PaintPrintoutPage paints into, or page breaks would not match.
  const QRect body = PrintBody(&m_printer, m_printout);
  // At least one, so that the field's range and the clamp in ShowPage hold for an empty printout.
  m_pageCount = std::max(1, m_printout.Paginate(&m_printer, body.size()));
  const int dpi = m_printer.resolution();
  const QPageLayout page = m_printer.pageLayout();
  const QRect paper = page.fullRectPixels(dpi);
  // The printout paints from the printable area's top left, as on the printer.
  const QPoint origin = page.paintRectPixels(dpi).topLeft() - paper.topLeft();
  // Page units are printer dots, hence dpi as units per inch. With margins of 50 dots at the left
  // and 40 at the top, the printout's (0, 0) falls on (50, 40) of the paper. The function outlives
  // this call, so origin is copied into it.
  m_pages->SetPages(m_pageCount, paper.size(), dpi, [this, origin](QPainter& p, int n) {
    p.translate(origin);
    PaintPrintoutPage(p, &m_printer, m_printout, n, m_pageCount);
  });
  const bool landscape = page.orientation() == QPageLayout::Landscape;
  // Checking from code does not emit triggered, so SetOrientation is not called back.
  m_landscape->setChecked(landscape);
  m_portrait->setChecked(!landscape);
  {
    // A smaller range can change the field's value, which would call ShowPage in the middle of the
    // layout.
    const QSignalBlocker block(m_pageField);
    m_pageField->setRange(1, m_pageCount);
  }
  m_pageTotal->setText(Text(IDS_PREVIEW_OF_PAGES).arg(m_pageCount));
  // SetPages goes to page 1 without a signal, so the field and the buttons are brought up to date
  // here.
  ShowPage(1);
}

void CPrintPreviewDialog::ShowPage(int page) {
  // Callers may ask for one page too far: Previous on page 1 asks for 0 and gets 1.
  page = std::clamp(page, 1, m_pageCount);
  // When the call comes from scrolling, the view is already on this page and must not be pulled to
  // its top. When it comes from a button, the view's signal calls back here once and this test
  // ends it.
  if (m_pages->CurrentPage() != page) m_pages->SetCurrentPage(page);
  {
    const QSignalBlocker block(m_pageField);
    m_pageField->setValue(page);
  }
  m_first->setEnabled(page > 1);
  m_previous->setEnabled(page > 1);
  m_next->setEnabled(page < m_pageCount);
  m_last->setEnabled(page < m_pageCount);
}

void CPrintPreviewDialog::SetOrientation(bool landscape) {
  const auto wanted = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  // Choosing the orientation already set keeps the page in view, as Layout would go back to the
  // first.
  if (m_printer.pageLayout().orientation() == wanted) return;
  m_printer.setPageOrientation(wanted);
  Layout();
}

void CPrintPreviewDialog::PageSetup() {
  QPageSetupDialog dialog(&m_printer, this);
  dialog.setWindowTitle(Text(IDS_PRINT_SETUP_TITLE));
  if (dialog.exec() == QDialog::Accepted) Layout();
}

// Printing and exporting lay the printout out on their own device; the preview lays it out
// on its printer again afterwards.
void CPrintPreviewDialog::Print() {
  // Read first, because Layout returns to page 1. If the new layout has fewer pages, ShowPage
  // stops at the last.
  const int page = m_pages->CurrentPage();
  PrintWithDialog(this, m_printout);
  Layout();
  ShowPage(page);
}

void CPrintPreviewDialog::ExportPdf() {
  const int page = m_pages->CurrentPage();
  // The export paginates at 300 dots an inch on a printer of its own, so the breaks for m_printer
  // have to be made again.
  ExportPrintoutPdf(this, m_printout);
  Layout();
  ShowPage(page);
}

void PreviewPrintout(QWidget* owner, CPrintout& printout) {
  QPrinter& printer = AppPrinter();
  printer.setDocName(printout.DocName());
  // The printer is shared, so a page range left by an earlier print is cleared.
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);
  CPrintPreviewDialog preview(printer, printout, owner);
  if (const PreviewHook hook = SessionPart<SPrintoutHooks>().previewHook) {
    // With a hook the dialog does not wait for the user: it is shown, handed over, and gone when
    // this function returns.
    preview.show();
    hook(&preview);
  } else {
    preview.exec();
  }
  // Paper and orientation changed in the preview hold for the run.
  RememberPageLayout();
}
