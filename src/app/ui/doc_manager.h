#pragma once
// CDocManager: the open days of the main frame: new, open, save, close and the recent
// file list.
#include <QList>
#include <QObject>
#include <QString>

#include "planner/ui/vek_view.h"

class CChildFrame;
class QMdiArea;
class CRecentFileList;
class CVekDoc;
struct SDayFileIo;

// Opens, creates and closes the days of the main frame: one window per day, a file
// already open is activated rather than opened twice, and every opened or saved file
// goes to the recently-used list. It knows only the area the windows live in; the frame
// hears of new windows through FrameAdded.
class CDocManager : public QObject {
  Q_OBJECT
 public:
  // Each day's view works with views; each document reads and writes through fileIo.
  CDocManager(QMdiArea* area, const SVekViewParts& views, const SDayFileIo& fileIo,
              QObject* parent = nullptr);

  void SetRecentFiles(CRecentFileList* list);
  CRecentFileList* RecentFiles() const { return m_recent; }

  // New (ID_FILE_NEW): an empty day titled "VM" and a running number.
  CChildFrame* NewDay();
  // Opens a day file in a new window (or activates the window that shows it);
  // null when it could not be read (the error was shown).
  CChildFrame* OpenDay(const QString& path);
  // A dated day: its file when there is one, else a new day that saves to path.
  CChildFrame* OpenDatedDay(const QString& path);
  // Open (ID_FILE_OPEN): asks for the file first.
  CChildFrame* OnFileOpen();
  // A recently-used file (0-3); an entry that cannot be opened leaves the list.
  CChildFrame* OpenRecentFile(int index);

  QList<CChildFrame*> Frames() const;
  // Asks to save each modified day; false as soon as one answer keeps its day open.
  bool SaveAllModified();
  // Closes every day window without asking.
  void CloseAll();

 signals:
  void RecentFilesChanged();
  // A day window was placed in the area, before its view's initial update.
  void FrameAdded(CChildFrame* frame);

 private:
  CChildFrame* AddFrame(CVekDoc* doc);
  CChildFrame* FindOpen(const QString& path) const;
  // FindOpen, or the window of a new day that will save to path.
  CChildFrame* FindOpenName(const QString& path) const;
  void Remember(const QString& path);

  QMdiArea* m_area;
  SVekViewParts m_views;
  const SDayFileIo& m_fileIo;
  CRecentFileList* m_recent = nullptr;
  int m_newCount = 0;
};
