/*
 * Shows the daily nutrients of a diary folder over a range as a chart and a table, and exports or
 * prints them. Reload works out the range, scans the folder and starts a CTrendReader; ReadOn
 * reads the files in short slices and, once done, puts the result in m_trend. FillChart,
 * FillTable, the CSV and the printed pages all draw on m_trend, so they show one and the same
 * reading. A change of range goes through Reload again, while a change of nutrient only redraws
 * the chart.
 */
#include "diary/ui/trends_dialog.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "base/ui/message_box.h"
#include "base/ui/print_setup.h"
#include "base/ui/printout.h"
#include "base/ui/string_text.h"
#include "day/ui/file_dialogs.h"
#include "diary/axis_dates.h"
#include "diary/thinned_series.h"
#include "planner/nutrient_analysis.h"
#include "res/string_ids.h"

namespace {

// The JSON and CSV keys of the ten amounts, as orvanel-cli writes them.
const char* const kCsvKeys[kNutrientCount] = {"weight",    "energy",      "protein", "carbohydrate",
                                              "total_fat", "cholesterol", "sodium",  "fiber",
                                              "potassium", "calcium"};

QDate ToQDate(SDayDate d) {
  const std::chrono::year_month_day ymd{d};
  return QDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
               static_cast<int>(static_cast<unsigned>(ymd.day())));
}

// The date must be valid: its parts are taken over unchecked.
SDayDate FromQDate(QDate d) {
  return SDayDate{std::chrono::year_month_day{std::chrono::year{d.year()},
                                              std::chrono::month{static_cast<unsigned>(d.month())},
                                              std::chrono::day{static_cast<unsigned>(d.day())}}};
}

// Milliseconds of local noon, the middle of the day, so that half a day (43200000 ms) on either
// side covers the date.
qreal AxisTime(SDayDate d) {
  return static_cast<qreal>(QDateTime(ToQDate(d), QTime(12, 0)).toMSecsSinceEpoch());
}

// The return after the switch covers a value that is none of the four classes.
int IntakeClassText(EIntakeClass c) {
  switch (c) {
    case EIntakeClass::kBelow:
      return IDS_INTAKE_CLASS_BELOW;
    case EIntakeClass::kWithin:
      return IDS_INTAKE_CLASS_WITHIN;
    case EIntakeClass::kAbove:
      return IDS_INTAKE_CLASS_ABOVE;
    case EIntakeClass::kFarAbove:
      return IDS_INTAKE_CLASS_FAR_ABOVE;
  }
  return IDS_INTAKE_CLASS_WITHIN;
}

// Takes red from the high byte: 0xFF8000 gives 255, 128, 0.
QColor Rgb(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Columns 0 and 1 of the table hold the date and the file name.
constexpr int kFirstValueColumn = 2;
constexpr int kRowsMeasured = 200;

}  // namespace

CTrendsDlg::CTrendsDlg(CPersonalFoods& personal, std::filesystem::path folder,
                       const STrendTargets& targets, QDate today, QWidget* parent)
    : QDialog(parent),
      m_personal(personal),
      m_folder(std::move(folder)),
      m_targets(targets),
      m_today(today) {
  setWindowTitle(Text(IDS_TRENDS_TITLE));
  setSizeGripEnabled(true);

  m_range = new QComboBox(this);
  // The order must match ERange, whose values are used as indexes into this list.
  for (int id : {IDS_TRENDS_LAST_7, IDS_TRENDS_LAST_30, IDS_TRENDS_LAST_90, IDS_TRENDS_FROM_TO})
    m_range->addItem(Text(id));
  m_range->setCurrentIndex(kLast30);
  // 29 days back and today itself make the 30 days of the range chosen above.
  m_from = new QDateEdit(today.addDays(-29), this);
  m_to = new QDateEdit(today, this);
  for (QDateEdit* e : {m_from, m_to}) {
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  }
  m_from->setAccessibleName(Text(IDS_TRENDS_FROM));
  m_to->setAccessibleName(Text(IDS_TRENDS_TO));
  m_nutrientChooser = new QComboBox(this);
  // Nutrient 0, the food's weight, is not offered, so an item's index is its nutrient less one.
  for (int n = 1; n < kNutrientCount; ++n) m_nutrientChooser->addItem(Text(kNutrientNameBase + n));

  // A screen reader names a chooser by what it chooses, not by its current choice.
  m_range->setAccessibleName(
      Text(IDS_TRENDS_RANGE).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
  m_nutrientChooser->setAccessibleName(
      Text(IDS_TRENDS_NUTRIENT).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
  auto* rangeLabel = new QLabel(Text(IDS_TRENDS_RANGE), this);
  rangeLabel->setBuddy(m_range);
  auto* nutrientLabel = new QLabel(Text(IDS_TRENDS_NUTRIENT), this);
  nutrientLabel->setBuddy(m_nutrientChooser);
  auto* top = new QHBoxLayout;
  top->addWidget(rangeLabel);
  top->addWidget(m_range);
  top->addWidget(m_from);
  top->addWidget(new QLabel(QStringLiteral("-"), this));
  top->addWidget(m_to);
  top->addSpacing(16);
  top->addWidget(nutrientLabel);
  top->addWidget(m_nutrientChooser);
  top->addStretch();

  m_chartView = new QChartView(new QChart, this);
  m_chartView->setRenderHint(QPainter::Antialiasing);
  m_chartView->setMinimumHeight(220);
  m_chartView->setAccessibleName(Text(IDS_TRENDS_TITLE));
  m_chartView->setAccessibleDescription(Text(IDS_TRENDS_CHART_DESCRIPTION));

  m_table = new QTableWidget(this);
  m_table->setAccessibleName(Text(IDS_TRENDS_TABLE));
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->verticalHeader()->hide();
  m_summary = new QLabel(this);
  // It names the diary folder, which may hold anything, markup too.
  m_summary->setTextFormat(Qt::PlainText);

  auto* buttons = new QDialogButtonBox(this);
  auto add = [&](int id, auto slot) {
    QPushButton* b = buttons->addButton(Text(id), QDialogButtonBox::ActionRole);
    // Return in the dialog must not export or print by surprise.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  add(IDS_TRENDS_EXPORT_CSV, &CTrendsDlg::AskExportCsv);
  add(IDS_TRENDS_PREVIEW, &CTrendsDlg::Preview);
  add(IDS_TRENDS_EXPORT_PDF, &CTrendsDlg::AskExportPdf);
  add(IDS_TRENDS_PRINT, &CTrendsDlg::Print);
  QPushButton* close = buttons->addButton(Text(IDS_TRENDS_CLOSE), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_chartView, 3);
  layout->addWidget(m_summary);
  layout->addWidget(m_table, 2);
  layout->addWidget(buttons);
  resize(900, 640);

  // Connected after the range and dates have their first values, so setting those does not start a
  // reading.
  connect(m_range, &QComboBox::currentIndexChanged, this, [this](int) { Reload(); });
  connect(m_from, &QDateEdit::dateChanged, this, [this] { Reload(); });
  connect(m_to, &QDateEdit::dateChanged, this, [this] { Reload(); });
  connect(m_nutrientChooser, &QComboBox::currentIndexChanged, this, [this](int i) {
    m_nutrient = i + 1;
    FillChart();
  });
  m_nutrientChooser->setCurrentIndex(m_nutrient - 1);
  // A chart narrower than its points were thinned for (its date labels may have grown with
  // the range), or much wider, gets them anew.
  const auto refit = [this](qreal width) {
    // Thinned for 800 pixels, the points are redone below 800 or above 1000; small growth is let
    // pass.
    return width < m_thinnedFor || width - m_thinnedFor > m_thinnedFor / 4;
  };
  connect(Chart(), &QChart::plotAreaChanged, this, [this, refit](const QRectF& area) {
    if (refit(area.width()))
      QTimer::singleShot(0, this, [this, refit] {
        // Runs from a timer because FillChart replaces the axes and so changes the plot area whose
        // signal led here. The width is tested again, as it may have changed or been dealt with by
        // then.
        if (!Reading() && refit(ChartPixels())) FillChart();
      });
  });
  Reload();
}

QChart* CTrendsDlg::Chart() const { return m_chartView->chart(); }

int CTrendsDlg::ChartPixels() const {
  // Before the window is laid out, the chart is as wide as the window, about.
  const qreal plot = m_chartView->isVisible() ? Chart()->plotArea().width() : 0;
  // Never below 50, so the divisions by this width are sound even in a tiny window.
  return std::max(50, plot > 1 ? static_cast<int>(plot) : width());
}

// The signals are blocked so that three changes lead to a single Reload. from and to matter only
// for kFromTo; Reload sets the dates of the other ranges itself.
void CTrendsDlg::SetRange(ERange range, QDate from, QDate to) {
  const QSignalBlocker b1(m_from), b2(m_to), b3(m_range);
  m_range->setCurrentIndex(range);
  if (range == kFromTo) {
    m_from->setDate(from);
    m_to->setDate(to);
  }
  Reload();
}

void CTrendsDlg::SetNutrient(int nutrient) { m_nutrientChooser->setCurrentIndex(nutrient - 1); }

void CTrendsDlg::Reload() {
  const int range = m_range->currentIndex();
  const bool custom = range == kFromTo;
  m_from->setEnabled(custom);
  m_to->setEnabled(custom);
  SDayDate from, to;
  if (custom) {
    // The two dates may be given in either order; the earlier one starts the range.
    from = FromQDate(std::min(m_from->date(), m_to->date()));
    to = FromQDate(std::max(m_from->date(), m_to->date()));
  } else {
    const int days = range == kLast7 ? 7 : range == kLast30 ? 30 : 90;
    std::tie(from, to) = LastDays(FromQDate(m_today), days);
    // Without the blockers, setting the dates would call Reload again through dateChanged.
    const QSignalBlocker b1(m_from), b2(m_to);
    m_from->setDate(ToQDate(from));
    m_to->setDate(ToQDate(to));
  }
  std::vector<SDiaryFile> files;
  std::string error;
  m_scanError.clear();
  // On failure files is empty, so the reader is done at once and ReadOn shows the error as the
  // summary.
  if (!ScanDiary(m_folder, &files, &error))
    m_scanError =
        Text(IDS_TRENDS_FOLDER_UNREADABLE)
            .arg(QString::fromStdString(m_folder.string()), QString::fromStdString(error));
  m_reader = std::make_unique<CTrendReader>(m_personal, files, from, to);
  // A few files are read at once; a long range is read on in steps while the window paints.
  m_reader->Read(kFilesReadAtOnce);
  ReadOn(true);
}

// Reads until the range is done or the time slice is used up, then either queues itself again or
// shows the result. The clock is looked at between steps only, so a slice can run over by one
// step. first is true only for the direct call from Reload.
void CTrendsDlg::ReadOn(bool first) {
  QElapsedTimer slice;
  slice.start();
  while (!m_reader->Done() && slice.elapsed() < kReadSliceMs) m_reader->Read(kFilesReadAStep);
  // What comes next runs later, unless the range was read at once: a range chosen meanwhile
  // has a reader of its own.
  auto later = [this, reader = m_reader.get()](auto step) {
    QTimer::singleShot(0, this, [this, reader, step] {
      if (m_reader.get() == reader) step();
    });
  };
  if (!m_reader->Done()) {
    m_summary->setText(Text(IDS_TRENDS_READING)
                           .arg(static_cast<qulonglong>(m_reader->FilesRead()))
                           .arg(static_cast<qulonglong>(m_reader->FileCount())));
    // Passing false makes the last slice take the staged way of filling below.
    later([this] { ReadOn(false); });
    return;
  }
  // Set only when the whole range has been read; until then m_trend still holds the range before.
  m_trend = m_reader->Trend();
  // Both ends count: 1 to 7 May are 6 days apart and span 7.
  const int span = static_cast<int>((m_trend.to - m_trend.from).count()) + 1;
  m_summary->setText(
      !m_scanError.isEmpty() ? m_scanError
      : m_trend.days.empty()
          ? Text(IDS_TRENDS_NO_DAYS).arg(QString::fromStdString(m_folder.string()))
          : Text(IDS_TRENDS_SUMMARY).arg(static_cast<int>(m_trend.days.size())).arg(span));
  if (first) {
    m_reader.reset();
    FillChart();
    FillTable();
    return;
  }
  // The chart and then the table, each in a moment of its own.
  later([this, later] {
    FillChart();
    later([this] {
      // The reader is kept until this last step because later() drops a step whose reader is no
      // longer the current one; released earlier, the table would never be filled.
      m_reader.reset();
      FillTable();
    });
  });
}

// Rebuilds the chart from nothing for the current nutrient. Series are drawn in the order they are
// attached: the band first, then the recommended line, the days and the average.
void CTrendsDlg::FillChart() {
  QChart* chart = m_chartView->chart();
  chart->removeAllSeries();
  for (QAbstractAxis* a : chart->axes()) {
    // removeAxis hands the axis back to the caller, so it has to be deleted here.
    chart->removeAxis(a);
    delete a;
  }
  const int n = m_nutrient;
  chart->setTitle(Text(kNutrientNameBase + n) + QStringLiteral(" (") + Text(kNutrientUnitBase + n) +
                  QStringLiteral(")"));
  const qreal x0 = AxisTime(m_trend.from), x1 = AxisTime(m_trend.to);

  double top = std::max<double>(m_targets.recommended[n], m_trend.average[n]);
  for (const STrendDay& d : m_trend.days) top = std::max<double>(top, d.total[n]);
  // A preferred high far above everything eaten would flatten the chart.
  const bool highShown = m_targets.high[n] > 0 && m_targets.high[n] <= std::max(top, 1.0) * 2;
  if (highShown) top = std::max<double>(top, m_targets.high[n]);
  // A tenth of headroom, and an axis of at least 10 when the amounts are tiny or zero.
  top = std::max(top * 1.1, 10.0);

  auto* axisX = new QDateTimeAxis;
  axisX->setFormat(QString::fromLatin1(AxisDateFormat(m_trend.from, m_trend.to)));
  // Half a day is added at each end, which gives the outer points room and a range of one day some
  // width.
  axisX->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(x0) - 43200000),
                  QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(x1) + 43200000));
  // One day gives 2 ticks, seven days give 8, and longer ranges stay at 8 so that the labels fit.
  axisX->setTickCount(std::min(8, static_cast<int>((m_trend.to - m_trend.from).count()) + 2));
  auto* axisY = new QValueAxis;
  axisY->setRange(0, top);
  axisY->applyNiceNumbers();
  axisY->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(axisX, Qt::AlignBottom);
  chart->addAxis(axisY, Qt::AlignLeft);
  // A series must be in the chart before an axis can be attached to it, so addSeries comes first.
  auto attach = [&](QAbstractSeries* s) {
    chart->addSeries(s);
    s->attachAxis(axisX);
    s->attachAxis(axisY);
  };

  // The preferred range as a band behind everything else.
  auto* lower = new QLineSeries;
  auto* upper = new QLineSeries;
  const double high = highShown ? m_targets.high[n] : top;
  for (qreal x : {x0 - 43200000, x1 + 43200000}) {
    lower->append(x, m_targets.low[n]);
    upper->append(x, high);
  }
  auto* band = new QAreaSeries(upper, lower);
  // The band does not own its edges: they go with it.
  upper->setParent(band);
  lower->setParent(band);
  band->setName(Text(IDS_TRENDS_PREFERRED));
  band->setColor(QColor(0, 160, 0, 40));
  band->setBorderColor(QColor(0, 160, 0, 90));
  attach(band);

  auto* recommended = new QLineSeries;
  recommended->setName(Text(IDS_TRENDS_RECOMMENDED));
  recommended->append(x0 - 43200000, m_targets.recommended[n]);
  recommended->append(x1 + 43200000, m_targets.recommended[n]);
  recommended->setPen(QPen(QColor(0, 0, 200), 2, Qt::DashLine));
  attach(recommended);

  // One line per run of days that have a file, so a missing day breaks the line; the lines
  // and points are thinned to the chart's pixels, and a gap narrower than two of them is no
  // gap there. Each series gets its points at once, before it joins the chart.
  const int pixels = ChartPixels();
  m_thinnedFor = pixels;
  // A day and a half: the day's noon moves by an hour where the clocks change.
  const qreal gapWidth = std::max<qreal>(129600000, 2 * (x1 - x0) / pixels);
  std::vector<std::vector<SSeriesPoint>> runs;
  std::vector<SSeriesPoint> all;
  for (const STrendDay& d : m_trend.days) {
    const SSeriesPoint p{AxisTime(d.date), static_cast<double>(d.total[n])};
    // all still ends with the day before this one, so the distance is measured before p is added.
    if (runs.empty() || (!all.empty() && p.x - all.back().x > gapWidth)) runs.emplace_back();
    runs.back().push_back(p);
    all.push_back(p);
  }
  // Lines and points are thinned on the same columns of the whole range, so a marker sits on a
  // point that its line keeps too.
  auto thinned = [&](const std::vector<SSeriesPoint>& points) {
    QList<QPointF> out;
    for (const SSeriesPoint& p : ThinToPixels(points, x0, x1, pixels)) out.append({p.x, p.y});
    return out;
  };
  const QColor dayColor(30, 30, 30);
  for (const auto& points : runs) {
    auto* run = new QLineSeries;
    run->setPen(QPen(dayColor, 2));
    run->replace(thinned(points));
    attach(run);
    // The points carry the legend entry; the lines between them need none.
    for (QLegendMarker* m : chart->legend()->markers(run)) m->setVisible(false);
  }
  auto* points = new QScatterSeries;
  points->setName(Text(kNutrientNameBase + n));
  points->setColor(dayColor);
  points->setMarkerSize(7);
  points->replace(thinned(all));
  attach(points);

  // Without days there is no average to draw.
  if (!m_trend.days.empty()) {
    auto* average = new QLineSeries;
    average->setName(Text(IDS_TRENDS_AVERAGE));
    average->append(x0 - 43200000, m_trend.average[n]);
    average->append(x1 + 43200000, m_trend.average[n]);
    average->setPen(QPen(QColor(200, 40, 0), 2));
    attach(average);
  }
  chart->legend()->setAlignment(Qt::AlignBottom);
}

// One row per date of the range, then the average. A date without a file keeps its row with the
// other cells blank, so gaps stay visible.
void CTrendsDlg::FillTable() {
  const auto calendar = TrendCalendar(m_trend);
  m_table->clear();
  m_table->setColumnCount(kFirstValueColumn + kNutrientCount);
  m_table->setRowCount(static_cast<int>(calendar.size()) + 1);
  QStringList headers{Text(IDS_TRENDS_DATE), Text(IDS_TRENDS_FILE)};
  for (int n = 0; n < kNutrientCount; ++n) headers << Text(kNutrientShortNameBase + n);
  m_table->setHorizontalHeaderLabels(headers);
  // Makes a right-aligned cell, coloured by how the amount compares with the target. Nutrient 0,
  // the weight of the food, gets no class.
  auto valueItem = [&](int n, int32_t v) {
    auto* item = new QTableWidgetItem(QString::number(v));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (n >= 1) {
      const EIntakeClass c =
          PercentOfRecommended(v, m_targets.recommended[n], m_targets.low[n], m_targets.high[n])
              .intakeClass;
      item->setBackground(Rgb(IntakeClassRgb(c)));
      item->setForeground(Qt::black);
      // The colour's meaning, for those who cannot see it.
      item->setToolTip(Text(IntakeClassText(c)));
      item->setData(Qt::AccessibleDescriptionRole, Text(IntakeClassText(c)));
    }
    return item;
  };
  int row = 0;
  for (const auto& [date, day] : calendar) {
    m_table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(IsoDateText(date))));
    if (day != nullptr) {
      m_table->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(day->file)));
      for (int n = 0; n < kNutrientCount; ++n)
        m_table->setItem(row, kFirstValueColumn + n, valueItem(n, day->total[n]));
    }
    ++row;
  }
  // The loop has left row just past the last date, at the extra row set aside for the average.
  m_table->setItem(row, 0, new QTableWidgetItem(Text(IDS_TRENDS_AVERAGE)));
  if (!m_trend.days.empty())
    for (int n = 0; n < kNutrientCount; ++n)
      m_table->setItem(row, kFirstValueColumn + n, valueItem(n, m_trend.average[n]));
  // Widths from the first rows and the last (the average): the columns hold numbers of one
  // kind, and measuring thousands of rows would hold the window up.
  m_table->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
  m_table->resizeColumnsToContents();
}

// Names the printout and is the suggested file name of the CSV export.
QString CTrendsDlg::Heading() const {
  return Text(IDS_TRENDS_HEADING)
      .arg(QString::fromStdString(m_folder.filename().string()),
           QString::fromStdString(IsoDateText(m_trend.from)),
           QString::fromStdString(IsoDateText(m_trend.to)));
}

// Lays out the chart and the table on pages of the given size. With a null painter it only counts
// them; otherwise it paints pageIndex, counted from 0. Both uses work out the layout anew, so they
// must get the same device and page, or the rows would not match the count.
int CTrendsDlg::PaintPages(QPaintDevice* device, QPainter* painter, const QRectF& page,
                           int pageIndex) const {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(9);
  const QFontMetricsF fm(font, device);
  const qreal line = fm.height() * 1.35;
  const qreal chartHeight = page.height() * 0.42;
  const auto calendar = TrendCalendar(m_trend);
  const int rows = static_cast<int>(calendar.size()) + 2;  // header and average rows
  // For a page 1000 high and lines of 20, the chart takes 420 and leaves (1000 - 40 - 420 - 20) /
  // 20 = 26 lines, less one for the header: 25 rows. A later page has 47 - 1 = 46. The max keeps
  // at least one row on a very small page, so the division below cannot be by zero.
  const int firstPageRows =
      std::max(1, static_cast<int>((page.height() - 2 * line - chartHeight - line) / line) - 1);
  const int otherRows = std::max(1, static_cast<int>((page.height() - 3 * line) / line) - 1);
  // Rounds up: 90 days are 92 rows with header and average, so 1 + (92 - 25 + 45) / 46 = 3 pages.
  const int pages =
      rows <= firstPageRows ? 1 : 1 + (rows - firstPageRows + otherRows - 1) / otherRows;
  if (painter == nullptr) return pages;

  painter->save();
  painter->setFont(font);
  painter->setPen(Qt::black);
  qreal y = page.top();
  int firstRow = 0, rowCount = firstPageRows;
  if (pageIndex == 0) {
    const QRectF target(page.left(), y, page.width(), chartHeight);
    // Draws the chart as it stands in the dialog, so the printed page shows the nutrient chosen
    // there.
    m_chartView->chart()->scene()->render(painter, target,
                                          m_chartView->chart()->sceneBoundingRect());
    y += chartHeight + line * 0.5;
  } else {
    // With 25 rows on the first page and 46 on the others, page index 2 starts at row 25 + 46 =
    // 71.
    firstRow = firstPageRows + (pageIndex - 1) * otherRows;
    rowCount = otherRows;
  }
  // Columns: date, then the ten amounts; the file names are on screen and in the CSV.
  const qreal dateWidth = fm.horizontalAdvance(QStringLiteral("0000-00-00  "));
  const qreal valueWidth = (page.width() - dateWidth) / kNutrientCount;
  // Column -1 is the date and 0 upwards the nutrients. The 4 taken from the width keeps
  // right-aligned numbers apart, and text too long for its cell is elided.
  auto cell = [&](int col, const QString& text, qreal rowY, Qt::Alignment a) {
    const QRectF r =
        col < 0 ? QRectF(page.left(), rowY, dateWidth, line)
                : QRectF(page.left() + dateWidth + col * valueWidth, rowY, valueWidth - 4, line);
    painter->drawText(r, a | Qt::AlignVCenter, fm.elidedText(text, Qt::ElideRight, r.width()));
  };
  // The header is drawn on every page, outside the row count of the loop below.
  cell(-1, Text(IDS_TRENDS_DATE), y, Qt::AlignLeft);
  for (int n = 0; n < kNutrientCount; ++n)
    cell(n, Text(kNutrientShortNameBase + n), y, Qt::AlignRight);
  y += line;
  // rows counts the header too, so rows - 1 ends the loop after the average, whose index is
  // calendar.size().
  for (int r = firstRow; r < std::min(rows - 1, firstRow + rowCount); ++r, y += line) {
    const bool average = r == static_cast<int>(calendar.size());
    const STrendDay* day = average ? nullptr : calendar[static_cast<size_t>(r)].second;
    cell(-1,
         average ? Text(IDS_TRENDS_AVERAGE)
                 : QString::fromStdString(IsoDateText(calendar[static_cast<size_t>(r)].first)),
         y, Qt::AlignLeft);
    const CNutrients* values = average ? (m_trend.days.empty() ? nullptr : &m_trend.average)
                                       : (day != nullptr ? &day->total : nullptr);
    // A date without a file shows only its date; the loop still moves down a line.
    if (values == nullptr) continue;
    for (int n = 0; n < kNutrientCount; ++n)
      cell(n, QString::number((*values)[n]), y, Qt::AlignRight);
  }
  painter->restore();
  return pages;
}

namespace {

// The trends printout on the program's one print path.
class CTrendsPrintout : public CPrintout {
 public:
  // Keeps a reference, so the dialog must outlive the printout; the methods below create it on the
  // stack for a single job.
  explicit CTrendsPrintout(const CTrendsDlg& dlg) : m_dlg(dlg) {}
  QString DocName() const override { return m_dlg.Heading(); }
  // Stores the device and page size that PaintPage uses, so it has to run first.
  int Paginate(QPaintDevice* device, const QSize& body) override {
    m_device = device;
    m_body = QRectF(QPointF(0, 0), QSizeF(body));
    return m_dlg.PaintPages(device, nullptr, m_body, 0);
  }
  void PaintPage(QPainter& painter, int page) override {
    // Pages are numbered from 1 here and from 0 in PaintPages.
    m_dlg.PaintPages(m_device, &painter, m_body, page - 1);
  }

 private:
  const CTrendsDlg& m_dlg;
  QPaintDevice* m_device = nullptr;
  QRectF m_body;
};

}  // namespace

// QSaveFile writes to a temporary file and replaces the target in commit, so a failed write leaves
// an existing file as it was and returns false.
bool CTrendsDlg::ExportCsv(const QString& path) const {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(QByteArray::fromStdString(TrendCsv(m_trend, kCsvKeys)));
  return f.commit();
}

// Takes the page layout of the program's printer, without asking the user for one.
bool CTrendsDlg::ExportPdf(const QString& path) const {
  CTrendsPrintout printout(*this);
  return SavePrintoutPdf(printout, AppPrinter().pageLayout(), path).err == 0;
}

void CTrendsDlg::Preview() {
  CTrendsPrintout printout(*this);
  PreviewPrintout(this, printout);
}

void CTrendsDlg::Print() {
  CTrendsPrintout printout(*this);
  PrintWithDialog(this, printout);
}

// The button's text serves as the dialog title, without its mnemonic sign. An empty path ends the
// export without a message.
void CTrendsDlg::AskExportCsv() {
  const QString path = PromptSaveFile(this, Text(IDS_TRENDS_EXPORT_CSV).remove(QLatin1Char('&')),
                                      Text(IDS_CSV_FILTER), QStringLiteral(".csv"),
                                      Heading() + QStringLiteral(".csv"));
  if (path.isEmpty()) return;
  if (!ExportCsv(path)) ShowMessage(this, Text(IDS_TRENDS_WRITE_FAILED).arg(path));
}

void CTrendsDlg::AskExportPdf() {
  CTrendsPrintout printout(*this);
  ExportPrintoutPdf(this, printout);
}
