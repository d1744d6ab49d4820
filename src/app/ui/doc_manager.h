#pragma once
#include <QList>
#include <QObject>
#include <QString>

class CChildFrame;
class CMainFrame;
class CRecentFileList;
class CVekDoc;

// Opens, creates and closes the days of the main frame: one window per day, a file
// already open is activated rather than opened twice, and every opened or saved file
// goes to the recently-used list.
class CDocManager : public QObject {
  Q_OBJECT
 public:
  explicit CDocManager(CMainFrame* frame);

  void SetRecentFiles(CRecentFileList* list);
  CRecentFileList* RecentFiles() const { return m_recent; }

  // New (57600): an empty day titled "VM" and a running number.
  CChildFrame* NewDay();
  // Opens a day file in a new window (or activates the window that shows it);
  // null when it could not be read (the error was shown).
  CChildFrame* OpenDay(const QString& path);
  // Open (57601): asks for the file first.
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

 private:
  CChildFrame* AddFrame(CVekDoc* doc);
  CChildFrame* FindOpen(const QString& path) const;
  void Remember(const QString& path);

  CMainFrame* m_frame;
  CRecentFileList* m_recent = nullptr;
  int m_newCount = 0;
};
