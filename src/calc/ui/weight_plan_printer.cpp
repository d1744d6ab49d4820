/*
 * Splits the plan report into pages and paints them one at a time. Paginate() has to run first: it
 * lays the whole report out on a measuring canvas and keeps the font, the page size and the
 * report's progress at each page start. PaintPage() restores that progress, so pages can be
 * painted in any order or repeatedly.
 */
#include "calc/ui/weight_plan_printer.h"

#include <QFontMetrics>
#include <QPainter>

#include "report/ui/printer_font.h"
#include "report/ui/qt_report_canvas.h"

namespace {
// A runaway layout stops here.
constexpr int kMaxPages = 10000;
}  // namespace

// m_report is built from m_plan, so m_plan has to stay declared before it.
CPlanPrintout::CPlanPrintout(SPlanPrintout plan) : m_plan(std::move(plan)), m_report(m_plan) {}

QString CPlanPrintout::DocName() const { return QStringLiteral("WCP"); }

QFont CPlanPrintout::HeaderFont(QPaintDevice* device) const {
  return CPrinterFont::Instance().HeaderFont(device);
}

int CPlanPrintout::Paginate(QPaintDevice* device, const QSize& body) {
  m_base = CPrinterFont::Instance().BeginJob(device).base;
  const QFontMetrics fm(m_base, device);
  m_page = SPlanPage{};
  m_page.width = body.width();
  m_page.height = body.height();
  m_page.dpiX = device->logicalDpiX();
  m_page.dpiY = device->logicalDpiY();
  m_page.lineHeight = fm.height() + fm.leading();
  CQtReportCanvas measure(device, m_base, &m_texts);
  m_pageStarts.clear();
  m_report.Reset();
  while (!m_report.Finished() && static_cast<int>(m_pageStarts.size()) < kMaxPages) {
    // Saved before the layout, because PrintPage() moves the progress on.
    m_pageStarts.push_back(m_report.Progress());
    m_report.PrintPage(measure, m_page);
  }
  return static_cast<int>(m_pageStarts.size());
}

void CPlanPrintout::PaintPage(QPainter& painter, int page) {
  if (page < 1 || page > static_cast<int>(m_pageStarts.size())) return;
  m_report.Restore(m_pageStarts[static_cast<size_t>(page - 1)]);
  CQtReportCanvas canvas(&painter, m_base, &m_texts);
  m_report.PrintPage(canvas, m_page);
}
