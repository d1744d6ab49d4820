/*
 * Lays a day's analysis out and prints it in two passes over one report object. Paginate runs the
 * whole report against a canvas that only measures and keeps the report's progress at the start of
 * each page. PaintPage goes back to one of those points and runs that page again with a painter,
 * so Paginate has to come first. Both passes share the base font, the page metrics and the text
 * cache, so the painted pages use the measurements the layout used. The free functions build such
 * a printout for a job, or let the user pick the font that later jobs start from.
 */
#include "report/ui/print_day.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "day/ui/vek_doc.h"
#include "report/ui/printer_font.h"
#include "report/ui/qt_report_canvas.h"
#include "res/string_ids.h"

namespace {
// A runaway layout stops here.
constexpr int kMaxPages = 10000;
}  // namespace

// m_report is built from m_title, not from title, which has been moved from by then; this relies
// on m_title being declared first.
CDayPrintout::CDayPrintout(const CDay& day, QString title,
                           std::optional<CNutrients> percentOfRecommended)
    : m_title(std::move(title)),
      m_report(day, m_title.toStdString(), FatWarningLevel(), percentOfRecommended) {}

QFont CDayPrintout::HeaderFont(QPaintDevice* device) const {
  return CPrinterFont::Instance().HeaderFont(device);
}

int CDayPrintout::Paginate(QPaintDevice* device, const QSize& body) {
  const CPrinterFont::SJobFont font = CPrinterFont::Instance().BeginJob(device);
  m_base = font.base;
  m_metrics = SPageMetrics{};
  m_metrics.width = body.width();
  m_metrics.height = body.height();
  m_metrics.dpiX = device->logicalDpiX();
  m_metrics.dpiY = device->logicalDpiY();
  m_metrics.lineHeight = font.lineHeight;
  m_metrics.avgCharWidth = font.avgCharWidth;

  CQtReportCanvas measure(device, m_base, &m_texts);
  m_pageStarts.clear();
  // A former layout or a painted page leaves the report at some other point, so it goes back to
  // the beginning here.
  m_report.Reset();
  while (!m_report.Finished() && static_cast<int>(m_pageStarts.size()) < kMaxPages) {
    // Taken before PrintPage moves the report on, so entry 0 is the start of page 1.
    m_pageStarts.push_back(m_report.Progress());
    m_report.PrintPage(measure, m_metrics);
  }
  return static_cast<int>(m_pageStarts.size());
}

void CDayPrintout::PaintPage(QPainter& painter, int page) {
  // Pages count from 1, so page 3 restores entry 2; a page outside the last layout paints nothing.
  if (page < 1 || page > static_cast<int>(m_pageStarts.size())) return;
  m_report.Restore(m_pageStarts[static_cast<size_t>(page - 1)]);
  CQtReportCanvas canvas(&painter, m_base, &m_texts);
  m_report.PrintPage(canvas, m_metrics);
}

bool PrintDayTo(QPrinter* printer, const CDay& day, const QString& title, int fromPage,
                int toPage) {
  CDayPrintout printout(day, title, std::nullopt);
  return PrintPrintout(printer, printout, fromPage, toPage) == EPrintResult::kPrinted;
}

void PrintDay(QWidget* owner, const CVekDoc& doc, EPrintWay way,
              std::optional<CNutrients> percentOfRecommended) {
  CDayPrintout printout(doc.Day(), doc.Title(), percentOfRecommended);
  RunPrintout(owner, printout, way);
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
  if (dialog->exec() == QDialog::Accepted) {
    // Remember writes the font SetChosen has just set, so the order matters; a cancelled dialog
    // changes neither the session's font nor the profile.
    CPrinterFont::Instance().SetChosen(dialog->selectedFont());
    CPrinterFont::Instance().Remember();
  }
  delete dialog;
}

QFontDialog* NewPrinterFontDialog(QWidget* owner) {
  auto* dialog = new QFontDialog(owner);
  // The search for group boxes below needs the dialog built from Qt's own widgets.
  dialog->setOption(QFontDialog::DontUseNativeDialog);
  dialog->setCurrentFont(CPrinterFont::Instance().DialogFont());
  // Qt's dialog has no option for it: its effects are the group of check boxes.
  for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
    if (!group->findChildren<QCheckBox*>().isEmpty()) group->hide();
  }
  return dialog;
}
