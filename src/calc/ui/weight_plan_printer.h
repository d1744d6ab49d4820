#pragma once
#include <QFont>
#include <vector>

#include "base/ui/printout.h"
#include "calc/weight_plan_print.h"
#include "report/ui/qt_report_canvas.h"

// The weight control plan as a printout, in the printer font, over as many pages as the
// plan needs.
class CPlanPrintout : public CPrintout {
 public:
  explicit CPlanPrintout(SPlanPrintout plan);

  QString DocName() const override;
  QFont HeaderFont(QPaintDevice* device) const override;
  int Paginate(QPaintDevice* device, const QSize& body) override;
  void PaintPage(QPainter& painter, int page) override;

 private:
  SPlanPrintout m_plan;
  CWeightPlanReport m_report;
  std::vector<CWeightPlanReport::SProgress> m_pageStarts;
  SPlanPage m_page;
  QFont m_base;
  CQtTextCache m_texts;
};
