#include "calc/ui/weight_plan_printer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "report/ui/printer_font.h"
#include "report/ui/qt_report_canvas.h"

namespace {
QString& NextPrintFile() {
  static QString path;
  return path;
}
}  // namespace

void SetNextWeightPlanPrintFile(const QString& pdfPath) { NextPrintFile() = pdfPath; }

bool PrintWeightPlanTo(QPagedPaintDevice* device, const SPlanPrintout& plan) {
  QPainter painter;
  if (!painter.begin(device)) return false;
  const QFont base = CPrinterFont::Instance().BeginJob(device).base;
  const QFontMetrics fm(base, device);
  SPlanPage page;
  page.width = device->width();
  page.dpiX = device->logicalDpiX();
  page.dpiY = device->logicalDpiY();
  page.lineHeight = fm.height() + fm.leading();
  CQtReportCanvas canvas(&painter, base);
  PrintWeightPlan(canvas, page, plan);
  return painter.end();
}

void PrintWeightPlanOnDefaultPrinter(const SPlanPrintout& plan) {
  const QString file = NextPrintFile();
  NextPrintFile().clear();
  QPrinter printer(QPrinter::HighResolution);
  if (!file.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
  } else {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return;
    printer.setPrinterName(info.printerName());
    if (!printer.isValid()) return;
  }
  printer.setDocName(QStringLiteral("WCP"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PrintWeightPlanTo(&printer, plan);
  QApplication::restoreOverrideCursor();
}
