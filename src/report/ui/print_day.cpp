#include "report/ui/print_day.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "base/ui/message_box.h"
#include "base/ui/print_setup.h"
#include "base/ui/string_text.h"
#include "day/ui/vek_doc.h"
#include "report/nutrition_report.h"
#include "report/ui/printer_font.h"
#include "report/ui/qt_report_canvas.h"
#include "res/string_ids.h"

bool PrintDayTo(QPagedPaintDevice* device, const CDay& day, const QString& title, int fromPage,
                int toPage) {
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
  const int first = fromPage > 0 ? fromPage : 1;
  bool printed = false;
  for (int page = 1; !report.Finished() && (toPage <= 0 || page <= toPage); ++page) {
    const bool shown = page >= first;
    if (shown && printed && !device->newPage()) break;
    canvas.SetDrawing(shown);
    report.PrintPage(canvas, m);
    printed = printed || shown;
  }
  painter.end();
  return true;
}

void PrintDay(QWidget* owner, const CVekDoc& doc) {
  // The printer, paper and orientation of Print Setup are the run's; the page range is
  // chosen anew for each printout.
  QPrinter& printer = AppPrinter();
  printer.setDocName(doc.Title());
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);
  QPrintDialog dialog(&printer, owner);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintDayTo(&printer, doc.Day(), doc.Title(), printer.fromPage(), printer.toPage());
}

void ChoosePrinterFont(QWidget* owner) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    ShowMessage(owner, Text(IDS_NO_PRINTER_DEFAULTS));
    return;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  if (!printer.isValid() || printer.paintEngine() == nullptr) {
    ShowMessage(owner, Text(IDS_NO_PRINTER_CONTEXT));
    return;
  }
  QFontDialog* dialog = NewPrinterFontDialog(owner);
  if (dialog->exec() == QDialog::Accepted)
    CPrinterFont::Instance().SetChosen(dialog->selectedFont());
  delete dialog;
}

QFontDialog* NewPrinterFontDialog(QWidget* owner) {
  auto* dialog = new QFontDialog(owner);
  dialog->setOption(QFontDialog::DontUseNativeDialog);
  dialog->setCurrentFont(CPrinterFont::Instance().DialogFont());
  // Qt's dialog has no option for it: its effects are the group of check boxes.
  for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
    if (!group->findChildren<QCheckBox*>().isEmpty()) group->hide();
  }
  return dialog;
}
