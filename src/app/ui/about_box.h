#pragma once
#include "dialog/ui/template_dialog.h"

class QWidget;

// The About box (dialog 100): product name, three information lines, available memory,
// maths coprocessor and free disk space of the current directory's file system, and the
// credits of the current reference values.
class CAboutDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* owner = nullptr);
};

// About (ID_APP_ABOUT): the About box, modal, without owner, centred over the main window.
void RunAboutBox(QWidget* mainWindow);

// The splash (dialog 129): product name, one line and the notice, over the main frame
// until the application closes it.
class CSplashWnd : public CTemplateDialog {
  Q_OBJECT
 public:
  explicit CSplashWnd(QWidget* mainFrame);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
