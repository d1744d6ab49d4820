#pragma once
#include <QObject>
#include <QString>

#include "app/ui/command_target.h"
#include "day/day.h"

// The day document: six meals, a path, a title and the modified flag.
class CVekDoc : public QObject, public CCommandTarget {
  Q_OBJECT
 public:
  explicit CVekDoc(QObject* parent = nullptr);

  CDay& Day() { return m_day; }
  const CDay& Day() const { return m_day; }
  CMeal& Meal(int m) { return m_day.Meal(m); }

  const QString& PathName() const { return m_pathName; }
  void SetPathName(const QString& path);
  const QString& Title() const { return m_title; }
  void SetTitle(const QString& title);

  bool IsModified() const { return m_modified; }
  void SetModified(bool modified = true);

 signals:
  void ModifiedChanged(bool modified);
  void TitleChanged(const QString& title);

 private:
  CDay m_day;
  QString m_pathName;
  QString m_title;
  bool m_modified = false;
};
