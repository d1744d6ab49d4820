#include "base/ui/printout.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <utility>

#include "base/atomic_file.h"
#include "base/session_parts.h"
#include "base/ui/file_name.h"
#include "base/ui/message_box.h"
#include "base/ui/print_setup.h"
#include "base/ui/string_text.h"
#include "res/string_ids.h"

namespace {

SPrintoutHooks& Hooks() { return SessionPart<SPrintoutHooks>(); }

// The header line: its top, the gap below it and where the body starts.
struct SHeaderGeometry {
  int left, right, top, height, bodyTop;
};

// Works in device pixels, so distances follow the resolution. At 300 dpi with a line height of 40,
// left is 150, top is 75 and the body starts at 75 + 40 + 20 = 135. PaintHeader and PrintBody both
// use it, so header and body agree.
SHeaderGeometry HeaderGeometry(QPaintDevice* device, const QFontMetrics& fm) {
  SHeaderGeometry g{};
  g.left = device->logicalDpiX() / 2;
  // Keeps the line at least one pixel wide on a very narrow device.
  g.right = std::max(g.left + 1, device->width() - device->logicalDpiX() / 2);
  g.top = device->logicalDpiY() / 4;
  g.height = fm.height();
  g.bodyTop = g.top + g.height + g.height / 2;
  return g;
}

// Name at the left, date in the middle, "Page n of m" at the right, a rule below. A
// name too long for the line is shortened with "...", never run into the date.
void PaintHeader(QPainter& p, QPaintDevice* device, const CPrintout& printout, int page,
                 int pages) {
  const QFont font = printout.HeaderFont(device);
  p.setFont(font);
  const QFontMetrics fm(font, device);
  const SHeaderGeometry g = HeaderGeometry(device, fm);
  const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
  const QString pageText = Text(IDS_PAGE_N_OF_M).arg(page).arg(pages);
  const int gap = fm.averageCharWidth() * 2;
  const int width = g.right - g.left;
  const int dateW = fm.horizontalAdvance(date);
  const int pageW = fm.horizontalAdvance(pageText);
  const int nameRoom = (width - dateW) / 2 - gap;
  const QString name = fm.elidedText(printout.DocName(), Qt::ElideRight, std::max(0, nameRoom));
  const int flags = Qt::AlignTop | Qt::TextSingleLine;
  p.drawText(QRect(g.left, g.top, std::max(0, nameRoom), g.height), flags | Qt::AlignLeft, name);
  if (dateW + 2 * (pageW + gap) <= width)
    p.drawText(QRect(g.left, g.top, width, g.height), flags | Qt::AlignHCenter, date);
  p.drawText(QRect(g.left, g.top, width, g.height), flags | Qt::AlignRight, pageText);
  p.save();
  p.setPen(QPen(Qt::black, 0));
  const int rule = g.top + g.height + g.height / 4;
  p.drawLine(g.left, rule, g.right, rule);
  p.restore();
}

}  // namespace

QFont CPrintout::HeaderFont(QPaintDevice*) const {
  QFont f(QStringLiteral("Sans Serif"));
  f.setPointSize(9);
  return f;
}

QRect PrintBody(QPaintDevice* device, const CPrintout& printout) {
  const SHeaderGeometry g =
      HeaderGeometry(device, QFontMetrics(printout.HeaderFont(device), device));
  // The body takes the full device width, without the side insets of the header. Its height is at
  // least 1, even when the header fills the page.
  return QRect(0, g.bodyTop, device->width(), std::max(1, device->height() - g.bodyTop));
}

void PaintPrintoutPage(QPainter& painter, QPaintDevice* device, CPrintout& printout, int page,
                       int pages) {
  PaintHeader(painter, device, printout, page, pages);
  painter.save();
  painter.translate(PrintBody(device, printout).topLeft());
  printout.PaintPage(painter, page);
  painter.restore();
}

EPrintResult PrintPrintout(QPrinter* printer, CPrintout& printout, int fromPage, int toPage,
                           const PrintStep& step) {
  const QRect body = PrintBody(printer, printout);
  const int pages = std::max(1, printout.Paginate(printer, body.size()));
  const int first = std::max(1, fromPage);
  const int last = toPage > 0 ? std::min(toPage, pages) : pages;
  // Checked before the job starts: a started job always sends at least one sheet.
  if (first > pages || first > last) return EPrintResult::kPastEnd;
  const int count = last - first + 1;
  if (step && !step(0, count)) return EPrintResult::kCancelled;
  QPainter painter;
  if (!painter.begin(printer)) return EPrintResult::kCannotPaint;
  bool cancelled = false;
  for (int page = first; page <= last && !cancelled; ++page) {
    if (page > first && !printer->newPage()) break;
    PaintPrintoutPage(painter, printer, printout, page, pages);
    cancelled = step && !step(page - first + 1, count);
  }
  painter.end();
  return cancelled ? EPrintResult::kCancelled : EPrintResult::kPrinted;
}

namespace {

// A long printout goes page by page under a window-modal progress dialog: the windows keep
// painting between pages and Cancel stops the job. A short one never shows it.
class CPrintProgress {
 public:
  CPrintProgress(QWidget* owner, const CPrintout& printout)
      : m_dialog(Text(IDS_PRINT_LAYING_OUT), Text(IDS_PRINT_CANCEL), 0, 0, owner) {
    m_dialog.setWindowTitle(printout.DocName());
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(kShowAfterMs);
    // Otherwise the dialog would reset and hide itself on reaching its maximum. It stays until
    // this object is destroyed.
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    // The layout runs before the first step: the dialog counts from the start.
    m_dialog.setValue(0);
  }
  // The returned function holds a pointer to this object, so the CPrintProgress must outlive the
  // job that uses it.
  PrintStep Step() {
    return [this](int done, int count) {
      // The page count is known only after the layout, so the maximum is set at the first step.
      if (m_dialog.maximum() != count) m_dialog.setMaximum(count);
      // Names the page about to be printed: 0 done of 5 reads as page 1. The last call, 5 done of
      // 5, is held at 5.
      m_dialog.setLabelText(Text(IDS_PRINTING_PAGE).arg(std::min(done + 1, count)).arg(count));
      const int cancelAt = Hooks().cancelAfterPages;
      // 0 cancels before the first page, and a negative number turns this off.
      if (cancelAt >= 0 && done >= cancelAt) m_dialog.cancel();
      // A modal progress dialog handles the pending events here.
      if (!m_dialog.wasCanceled()) m_dialog.setValue(done);
      // Asked again after setValue, since the user may have pressed Cancel while it handled
      // events.
      return !m_dialog.wasCanceled();
    };
  }

 private:
  static constexpr int kShowAfterMs = 400;
  QProgressDialog m_dialog;
};

void SayResult(QWidget* owner, EPrintResult r) {
  if (r == EPrintResult::kPastEnd) ShowMessage(owner, Text(IDS_PAGES_PAST_END));
}

// The page range chosen in a print dialog, 0 for all pages.
EPrintResult PrintChosenRange(QPrinter* printer, CPrintout& printout, const PrintStep& step) {
  const bool range = printer->printRange() == QPrinter::PageRange;
  return PrintPrintout(printer, printout, range ? printer->fromPage() : 0,
                       range ? printer->toPage() : 0, step);
}

// Whether the PDF Qt's writer left in the file of fd is whole: the writer does not report
// failed writes, but a PDF written to its end closes with %%EOF.
bool PdfIsWhole(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  char tail[64];
  const off_t n = std::min<off_t>(st.st_size, static_cast<off_t>(sizeof tail));
  if (n <= 0 || ::pread(fd, tail, static_cast<size_t>(n), st.st_size - n) != n) return false;
  return QByteArray(tail, static_cast<qsizetype>(n)).trimmed().endsWith("%%EOF");
}

// Copies the file of from to to from its start; 0 or the errno of the failure.
int CopyFile(int from, int to) {
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(from, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0 ? 0 : errno;
    at += n;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(to, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return w == 0 ? EIO : errno;
      done += w;
    }
  }
}

// Prints with print on printer into the file of fd: straight into it when it is a file, so
// the PDF is written once; a pipe or a device gets it from memory once it is whole, since
// only there can a failed write be told.
int PrintIntoDescriptor(int fd, QPrinter* printer, const std::function<EPrintResult()>& print,
                        EPrintResult* printed) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  const int memory = S_ISREG(st.st_mode) ? -1 : ::memfd_create("orvanel-pdf", MFD_CLOEXEC);
  if (!S_ISREG(st.st_mode) && memory < 0) return errno;
  const int into = memory >= 0 ? memory : fd;
  // By the descriptor's name, which holds whatever bytes the file's own name has.
  const QString target = printer->outputFileName();
  printer->setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(into));
  *printed = print();
  printer->setOutputFileName(target);
  int err = *printed == EPrintResult::kCancelled ? ECANCELED
            : *printed != EPrintResult::kPrinted ? EIO
            : PdfIsWhole(into)                   ? 0
                                                 : EIO;
  if (memory >= 0) {
    if (err == 0) err = CopyFile(memory, fd);
    ::close(memory);
  }
  return err;
}

// Prints with print on printer into the file at target, which is replaced as a day file is,
// only once every page is there: a cancelled or failed job leaves no partial file and an
// earlier file whole.
struct SPrintedFile {
  EPrintResult printed = EPrintResult::kCannotPaint;
  SAtomicWriteResult written;
};
SPrintedFile PrintIntoFile(QPrinter* printer, const QString& target,
                           const std::function<EPrintResult()>& print) {
  SPrintedFile r;
  r.written = WriteFileAtomically(EncodeFileName(target).toStdString(), [&](int fd) {
    return PrintIntoDescriptor(fd, printer, print, &r.printed);
  });
  return r;
}

// Printing to a file (the print dialog's choice) goes straight into the file it names.
EPrintResult PrintToFileOrPrinter(QWidget* owner, QPrinter* printer, CPrintout& printout) {
  CPrintProgress progress(owner, printout);
  const QString target = printer->outputFileName();
  if (target.isEmpty()) return PrintChosenRange(printer, printout, progress.Step());
  const SPrintedFile r = PrintIntoFile(
      printer, target, [&] { return PrintChosenRange(printer, printout, progress.Step()); });
  if (r.printed == EPrintResult::kCancelled || r.printed == EPrintResult::kPastEnd)
    return r.printed;
  if (r.written.Ok()) return r.printed;
  ShowMessage(owner, Text(IDS_PDF_NOT_WRITTEN).arg(target));
  return EPrintResult::kCannotPaint;
}

}  // namespace

void PrintWithDialog(QWidget* owner, CPrintout& printout) {
  if (!Hooks().nextPrintToPdf.isEmpty()) {
    // The hook is emptied before it is used, so the print after this one opens the dialog again.
    const QString path = std::exchange(Hooks().nextPrintToPdf, QString());
    WritePrintoutPdf(owner, printout, path);
    return;
  }
  // The printer, paper and orientation of Print Setup are the run's; the page range is
  // chosen anew for each printout.
  QPrinter& printer = AppPrinter();
  printer.setDocName(printout.DocName());
  // The shared printer would otherwise still carry the page range of the printout before.
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);
  QPrintDialog dialog(&printer, owner);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return;
  // Kept as soon as the dialog is accepted, so the choice holds even if the job is then cancelled.
  RememberPageLayout();
  SayResult(owner, PrintToFileOrPrinter(owner, &printer, printout));
}

void RunPrintout(QWidget* owner, CPrintout& printout, EPrintWay way) {
  switch (way) {
    case EPrintWay::kPrint:
      PrintWithDialog(owner, printout);
      break;
    case EPrintWay::kPreview:
      PreviewPrintout(owner, printout);
      break;
    case EPrintWay::kPdf:
      ExportPrintoutPdf(owner, printout);
      break;
  }
}

CScopedPdfExportAnswer::CScopedPdfExportAnswer(const QString& path)
    : CScopedReplacement(Hooks().nextPdfExportPath, path) {}

CScopedPrintToPdf::CScopedPrintToPdf(const QString& path)
    : CScopedReplacement(Hooks().nextPrintToPdf, path) {}

CScopedPrintCancel::CScopedPrintCancel(int afterPages)
    : CScopedReplacement(Hooks().cancelAfterPages, afterPages) {}

CScopedPreviewHook::CScopedPreviewHook(PreviewHook hook)
    : CScopedReplacement(Hooks().previewHook, hook) {}

void ExportPrintoutPdf(QWidget* owner, CPrintout& printout) {
  QString path;
  // A set but empty answer differs from none: it is used up here and then counts as a cancel at
  // the empty path check below.
  if (std::optional<QString>& answer = Hooks().nextPdfExportPath) {
    path = *std::exchange(answer, std::nullopt);
  } else {
    QFileDialog dialog(owner, Text(IDS_EXPORT_PDF_TITLE));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Text(IDS_PDF_FILTER));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    QString base = printout.DocName();
    // "Monday.ov3" is offered as "Monday.pdf". Other endings stay, so "notes.txt" becomes
    // "notes.txt.pdf".
    if (base.endsWith(QLatin1String(".ov3"), Qt::CaseInsensitive)) base.chop(4);
    dialog.selectFile(base + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    path = dialog.selectedFiles().first();
  }
  if (path.isEmpty()) return;
  WritePrintoutPdf(owner, printout, path);
}

SPdfResult SavePrintoutPdf(CPrintout& printout, const QPageLayout& layout, const QString& path,
                           const PrintStep& step) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(300);
  printer.setPageLayout(layout);
  printer.setDocName(printout.DocName());
  const SPrintedFile r =
      PrintIntoFile(&printer, path, [&] { return PrintPrintout(&printer, printout, 0, 0, step); });
  if (r.printed == EPrintResult::kCancelled) return {ECANCELED, false, true};
  return {r.written.err, r.written.creating, false};
}

QByteArray PrintoutPdfBytes(CPrintout& printout, const QPageLayout& layout, const PrintStep& step,
                            bool* cancelled) {
  QTemporaryDir scratch;
  if (!scratch.isValid()) return {};
  const QString pdf = scratch.filePath(QStringLiteral("print.pdf"));
  const SPdfResult r = SavePrintoutPdf(printout, layout, pdf, step);
  if (cancelled != nullptr) *cancelled = r.cancelled;
  QFile made(pdf);
  return r.err == 0 && made.open(QIODevice::ReadOnly) ? made.readAll() : QByteArray();
}

bool WritePrintoutPdf(QWidget* owner, CPrintout& printout, const QString& path) {
  CPrintProgress progress(owner, printout);
  // Only the page layout comes from the session's printer, so the PDF has the paper and
  // orientation of Print Setup.
  const SPdfResult r = SavePrintoutPdf(printout, AppPrinter().pageLayout(), path, progress.Step());
  if (r.err == 0) return true;
  // The user stopped it, so no message follows.
  if (r.cancelled) return false;
  ShowMessage(owner, Text(IDS_PDF_NOT_WRITTEN).arg(path));
  return false;
}
