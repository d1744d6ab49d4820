#pragma once
// CGoToDateDlg: File > Go to Date, a calendar that marks the days with a file.
#include <QDate>
#include <QDialog>
#include <vector>

#include "diary/diary.h"

class QCalendarWidget;

class CGoToDateDlg : public QDialog {
  Q_OBJECT
 public:
  // Opens on current; the dates of files are marked.
  CGoToDateDlg(QDate current, const std::vector<SDiaryFile>& files, QWidget* parent = nullptr);

  QDate SelectedDate() const;
  QCalendarWidget* Calendar() const { return m_calendar; }
  // Whether the calendar marks date as a day with a file.
  bool Marked(QDate date) const;

 private:
  QCalendarWidget* m_calendar;
};
