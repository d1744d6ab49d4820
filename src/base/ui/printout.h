#pragma once
#include <QFont>
#include <QPageLayout>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "base/scoped_replacement.h"

class QPainter;
class QPaintDevice;
class QPrinter;
class QWidget;

// A printout laid out once and painted one page at a time, so the preview, a PDF and the
// printer all show the same pages. The page header (document name, date, "Page n of m")
// is drawn by the print path; a printout gets the page below it.
class CPrintout {
 public:
  virtual ~CPrintout() = default;
  // The name in the page header and of the print job.
  virtual QString DocName() const = 0;
  // The font of the page header on this device.
  virtual QFont HeaderFont(QPaintDevice* device) const;
  // Lays the printout out on the device (measuring only) for a body of the given size
  // in device pixels; returns the number of pages, at least 1.
  virtual int Paginate(QPaintDevice* device, const QSize& body) = 0;
  // Paints page n (1-based) of the last layout; the painter's origin is the body's top left.
  virtual void PaintPage(QPainter& painter, int page) = 0;
};

enum class EPrintResult { kPrinted, kCannotPaint, kPastEnd, kCancelled };

// Told of each page printed (done of count, from 0 before the first); false stops the job.
using PrintStep = std::function<bool(int done, int count)>;

// Lays the printout out on the printer and prints the pages fromPage..toPage (1-based;
// 0 for all). A range that starts after the last page prints nothing.
EPrintResult PrintPrintout(QPrinter* printer, CPrintout& printout, int fromPage = 0, int toPage = 0,
                           const PrintStep& step = {});
// The page header's height and the body below it on a device of this size.
QRect PrintBody(QPaintDevice* device, const CPrintout& printout);
// Paints page (1-based) of pages, header and body, as laid out on device, with painter (on
// device, or on a preview's page scaled to the device's units); the printable area's top
// left is the painter's origin.
void PaintPrintoutPage(QPainter& painter, QPaintDevice* device, CPrintout& printout, int page,
                       int pages);

// The three ways out for every printout, each on the printer of the run (its paper and
// orientation): the print dialog, the print preview (which can also print and export),
// and a PDF file chosen in a file dialog.
void PrintWithDialog(QWidget* owner, CPrintout& printout);
void PreviewPrintout(QWidget* owner, CPrintout& printout);
void ExportPrintoutPdf(QWidget* owner, CPrintout& printout);
enum class EPrintWay { kPrint, kPreview, kPdf };
void RunPrintout(QWidget* owner, CPrintout& printout, EPrintWay way);
// Writes the printout as a PDF on the run's paper, page by page under a progress dialog
// with Cancel; a file that cannot be written gets its message, and after a failure or a
// cancel an earlier file there stays whole and no new one is left. False then.
bool WritePrintoutPdf(QWidget* owner, CPrintout& printout, const QString& path);
// The same without messages: the PDF is written once, into a file beside path that takes
// its place as a day file's does once the PDF is whole. errno of the failure, 0 when saved
// (EIO when the PDF could not be made: Qt's PDF writer does not report failed writes, so a
// PDF without its end is taken as not made).
struct SPdfResult {
  int err = 0;
  bool creating = false;
  bool cancelled = false;
};
SPdfResult SavePrintoutPdf(CPrintout& printout, const QPageLayout& layout, const QString& path,
                           const PrintStep& step = {});
// The PDF itself (for standard output), made in a scratch folder; empty when it could not
// be made or was stopped.
QByteArray PrintoutPdfBytes(CPrintout& printout, const QPageLayout& layout,
                            const PrintStep& step = {}, bool* cancelled = nullptr);

// What tests put in place of the print path's dialogs; the session owns it.
using PreviewHook = void (*)(QWidget* preview);
struct SPrintoutHooks {
  // The answer of the next Export PDF file dialog ("" cancels); used once.
  std::optional<QString> nextPdfExportPath;
  // The PDF file the next print (with its dialog) goes to, on the run's paper; used once.
  QString nextPrintToPdf;
  // Every preview opened is handed here, shown but not run.
  PreviewHook previewHook = nullptr;
  // Cancel of the progress dialog is pressed once this many pages are printed (-1 never).
  int cancelAfterPages = -1;
};

// Tests: while it lives, the next file dialog of Export PDF answers with path.
class CScopedPdfExportAnswer : public CScopedReplacement<std::optional<QString>> {
 public:
  explicit CScopedPdfExportAnswer(const QString& path);
};
// Tests: while it lives, the next print goes to this PDF file without the dialog.
class CScopedPrintToPdf : public CScopedReplacement<QString> {
 public:
  explicit CScopedPrintToPdf(const QString& path);
};
// Tests: while it lives, every print path's progress dialog is cancelled once this many
// pages are printed.
class CScopedPrintCancel : public CScopedReplacement<int> {
 public:
  explicit CScopedPrintCancel(int afterPages);
};
// Tests: while it lives, every preview is handed to hook.
class CScopedPreviewHook : public CScopedReplacement<PreviewHook> {
 public:
  explicit CScopedPreviewHook(PreviewHook hook);
};
