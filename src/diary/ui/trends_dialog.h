#pragma once
// CTrendsDlg: the Trends window, daily totals over a range of dated days.
#include <QDate>
#include <QDialog>
#include <filesystem>
#include <memory>

#include "diary/diary.h"
#include "food/nutrients.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPaintDevice;
class QPainter;
class CPersonalFoods;
class QTableWidget;
class QChart;
class QChartView;

// The intake a trend is set against: the recommended intake and the preferred range of the
// day view.
struct STrendTargets {
  CNutrients recommended;
  CNutrients low;
  CNutrients high;
};

// View > Trends: the daily totals of the diary folder over a range of dates, as a chart of one
// nutrient at a time and a table of all of them, with the days without a file left as gaps.
class CTrendsDlg : public QDialog {
  Q_OBJECT
 public:
  enum ERange { kLast7, kLast30, kLast90, kFromTo };

  // The days are totalled with personal.
  CTrendsDlg(CPersonalFoods& personal, std::filesystem::path folder, const STrendTargets& targets,
             QDate today, QWidget* parent = nullptr);

  void SetRange(ERange range, QDate from = {}, QDate to = {});
  void SetNutrient(int nutrient);  // 1 to 9
  const STrend& Trend() const { return m_trend; }
  // Whether the day files of the range are still being read (the window paints meanwhile);
  // Trend() and what shows it are of the range read before.
  bool Reading() const { return m_reader != nullptr; }
  QTableWidget* Table() const { return m_table; }
  QChart* Chart() const;

  // The printout: a heading, the chart and the table, over as many pages as the table needs,
  // measured with the fonts of device. Returns the page count; paints page pageIndex (from 0)
  // when painter is set.
  int PaintPages(QPaintDevice* device, QPainter* painter, const QRectF& page, int pageIndex) const;

  // The printout's name: "Trends of FOLDER, FROM to TO".
  QString Heading() const;

  bool ExportCsv(const QString& path) const;
  bool ExportPdf(const QString& path) const;

 private:
  void Reload();
  // Reads the range's files for a moment, then again later until all are read; shows them
  // (at once when they were read in the first moment).
  void ReadOn(bool first);
  // The chart's width in pixels, which its series are thinned to.
  int ChartPixels() const;
  void FillChart();
  void FillTable();
  void Preview();
  void Print();
  void AskExportCsv();
  void AskExportPdf();

  CPersonalFoods& m_personal;
  std::filesystem::path m_folder;
  STrendTargets m_targets;
  QDate m_today;
  int m_nutrient = kEnergy;
  STrend m_trend;
  std::unique_ptr<CTrendReader> m_reader;
  // Files read before the window first paints, and then for how long at a time.
  static constexpr size_t kFilesReadAtOnce = 64;
  static constexpr size_t kFilesReadAStep = 8;
  static constexpr int kReadSliceMs = 20;
  int m_thinnedFor = 1;
  QString m_scanError;
  QComboBox* m_range = nullptr;
  QDateEdit* m_from = nullptr;
  QDateEdit* m_to = nullptr;
  QComboBox* m_nutrientChooser = nullptr;
  QChartView* m_chartView = nullptr;
  QTableWidget* m_table = nullptr;
  QLabel* m_summary = nullptr;
};
