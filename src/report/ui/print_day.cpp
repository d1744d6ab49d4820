#include "report/ui/print_day.h"

#include <QFontDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "app/ui/message_box.h"
#include "day/ui/vek_doc.h"
#include "report/nutrition_report.h"
#include "report/ui/printer_font.h"
#include "report/ui/qt_report_canvas.h"

bool PrintDayTo(QPagedPaintDevice* device, const CDay& day, const QString& title) {
  QPainter painter;
  if (!painter.begin(device)) return false;
  const CPrinterFont::SJobFont font = CPrinterFont::Instance().BeginJob(device);
  SPageMetrics m;
  m.width = device->width();
  m.height = device->height();
  m.dpiX = device->logicalDpiX();
  m.dpiY = device->logicalDpiY();
  m.lineHeight = font.lineHeight;
  m.avgCharWidth = font.avgCharWidth;

  CNutritionReport report(day, title.toStdString(), FatWarningLevel());
  CQtReportCanvas canvas(&painter, font.base);
  bool first = true;
  while (!report.Finished()) {
    if (!first && !device->newPage()) break;
    first = false;
    report.PrintPage(canvas, m);
  }
  painter.end();
  return true;
}

void PrintDay(QWidget* owner, const CVekDoc& doc) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(doc.Title());
  QPrintDialog dialog(&printer, owner);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintDayTo(&printer, doc.Day(), doc.Title());
}

void ChoosePrinterFont(QWidget* owner) {
  QPrinter printer(QPrinter::HighResolution);
  if (!printer.isValid()) {
    ShowMessage(owner, QStringLiteral("Cannot get printer device defaults."));
    return;
  }
  if (printer.paintEngine() == nullptr) {
    ShowMessage(owner, QStringLiteral("Cannot get printer device context."));
    return;
  }
  bool ok = false;
  QFont initial(QStringLiteral("Times New Roman"), 10);
  const QFont chosen = QFontDialog::getFont(&ok, initial, owner, QString(),
                                            QFontDialog::DontUseNativeDialog);
  if (ok) CPrinterFont::Instance().SetChosen(chosen);
}
