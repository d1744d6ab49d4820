#pragma once
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QSize>
#include <utility>
#include <vector>

#include "base/ui/printout.h"
#include "report/page_metrics.h"
#include "report/ui/printer_font.h"
#include "report/ui/qt_report_canvas.h"

// A printout of a report that lays itself out page by page in the printer font,
// continuing where the previous page stopped: laid out once, each page painted on its own
// from the progress kept at its start. TReport has Reset(), Finished(), Progress(),
// Restore(progress) and PrintPage(canvas, page metrics).
template <class TReport>
class CPagedPrintout : public CPrintout {
 public:
  QFont HeaderFont(QPaintDevice* device) const override { return m_font.HeaderFont(device); }

  int Paginate(QPaintDevice* device, const QSize& body) override {
    m_device = device;
    const CPrinterFont::SJobFont font = m_font.BeginJob(device);
    m_base = font.base;
    m_page = SPageMetrics{body.width(),          body.height(),   device->logicalDpiX(),
                          device->logicalDpiY(), font.lineHeight, font.avgCharWidth};
    CQtReportCanvas measure(device, m_base, &m_texts);
    m_pageStarts.clear();
    m_report.Reset();
    while (!m_report.Finished() && m_pageStarts.size() < kMaxPages) {
      m_pageStarts.push_back(m_report.Progress());
      m_report.PrintPage(measure, m_page);
    }
    return static_cast<int>(m_pageStarts.size());
  }

  void PaintPage(QPainter& painter, int page) override {
    if (page < 1 || page > static_cast<int>(m_pageStarts.size())) return;
    m_report.Restore(m_pageStarts[static_cast<size_t>(page - 1)]);
    // Measured where it was laid out, so a page painted elsewhere (a preview) breaks where
    // the layout broke it.
    CQtReportCanvas canvas(&painter, m_base, &m_texts, m_device);
    m_report.PrintPage(canvas, m_page);
  }

 protected:
  template <class... TArgs>
  explicit CPagedPrintout(CPrinterFont& font, TArgs&&... reportArgs)
      : m_font(font), m_report(std::forward<TArgs>(reportArgs)...) {}

 private:
  // A runaway layout stops here.
  static constexpr size_t kMaxPages = 10000;

  CPrinterFont& m_font;
  TReport m_report;
  std::vector<typename TReport::SProgress> m_pageStarts;
  SPageMetrics m_page;
  QPaintDevice* m_device = nullptr;  // of the last layout
  QFont m_base;
  CQtTextCache m_texts;
};
