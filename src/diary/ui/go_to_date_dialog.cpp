/*
 * Shows a calendar on which the dates of the given diary files stand out, and gives back the date
 * picked. The constructor sets one text format on each file's date, and Marked reads that format
 * back, so the calendar itself is the record of which days have a file.
 */
#include "diary/ui/go_to_date_dialog.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "base/ui/string_text.h"
#include "diary/ui/qt_date.h"
#include "res/string_ids.h"

CGoToDateDlg::CGoToDateDlg(QDate current, const std::vector<SDiaryFile>& files, QWidget* parent)
    : QDialog(parent), m_calendar(new QCalendarWidget(this)) {
  setWindowTitle(Text(IDS_GO_TO_DATE_TITLE));
  m_calendar->setGridVisible(true);
  m_calendar->setSelectedDate(current);
  m_calendar->setAccessibleName(Text(IDS_GO_TO_DATE_TITLE));
  m_calendar->setAccessibleDescription(Text(IDS_GO_TO_DATE_MARKS));
  // A day with a file in bold on a tinted cell: the weight tells it without the colour.
  QTextCharFormat marked;
  marked.setFontWeight(QFont::Bold);
  marked.setFontUnderline(true);
  marked.setBackground(palette().color(QPalette::Highlight).lighter(170));
  // The text colour is fixed along with the light tint, so a dark theme's pale text does not
  // vanish on it.
  marked.setForeground(Qt::black);
  for (const SDiaryFile& f : files) m_calendar->setDateTextFormat(ToQDate(f.date), marked);
  auto* legend = new QLabel(Text(IDS_GO_TO_DATE_MARKS), this);
  legend->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double click or Return on a day goes there.
  connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_calendar);
  layout->addWidget(legend);
  layout->addWidget(buttons);
  m_calendar->setFocus();
}

QDate CGoToDateDlg::SelectedDate() const { return m_calendar->selectedDate(); }

// Bold is the sign looked for, so the format set in the constructor must stay bold for this to
// hold.
bool CGoToDateDlg::Marked(QDate date) const {
  return m_calendar->dateTextFormat(date).fontWeight() == QFont::Bold;
}
