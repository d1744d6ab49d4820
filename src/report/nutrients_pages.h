#pragma once
#include <optional>
#include <string>
#include <vector>

#include "quality/hei.h"
#include "quality/nutrient_report.h"
#include "report/page_metrics.h"
#include "report/report_canvas.h"

// The printed "Nutrients" pages of a day: the Healthy Eating Index summary (its score, its
// components and the changes that would raise it most), then every nutrient in its group with
// amount, unit, % of target, the target and limit and the known-for note. Laid out page by
// page; the progress at the start of a page can be kept and restored, so any page can be
// painted again on its own.
class CNutrientsPages {
 public:
  CNutrientsPages(const SNutrientReport& report, std::optional<SHeiScore> score, std::string title);

  void Reset() { m_next = 0; }
  bool Finished() const { return m_next >= m_rows.size(); }
  size_t Progress() const { return m_next; }
  void Restore(size_t p) { m_next = p; }
  void PrintPage(CReportCanvas& canvas, const SPageMetrics& metrics);

  // The rows as printed, for tests: the texts of each row's columns.
  struct SRow {
    enum class EKind { kHeading, kScore, kComponent, kChange, kGroup, kNutrient } kind;
    std::vector<std::string> cells;
  };
  const std::vector<SRow>& Rows() const { return m_rows; }

 private:
  std::string m_title;
  std::vector<SRow> m_rows;
  size_t m_next = 0;
};
