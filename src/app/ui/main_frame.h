#pragma once
#include <QMainWindow>

#include "app/ui/command_target.h"

class QMdiArea;
class CVekDoc;
class CVekView;

// The multiple-document main window.
class CMainFrame : public QMainWindow, public CCommandTarget {
  Q_OBJECT
 public:
  explicit CMainFrame(QWidget* parent = nullptr);

  QMdiArea* MdiArea() const { return m_mdi; }
  // Opens a window for a new, empty day.
  CVekView* NewDay();

 private:
  QMdiArea* m_mdi;
  int m_newCount = 0;
};
