#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "base/scoped_replacement.h"

class QTextBrowser;
class QWidget;

// The program's help pages (":/help/<page>.html") in a window of their own.
class CHelpWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit CHelpWindow(QWidget* parent = nullptr);

  // Shows a page; false when it is not there.
  bool ShowPage(const QString& page);
  QTextBrowser* Browser() const { return m_browser; }

 private:
  QTextBrowser* m_browser;
};

inline constexpr const char* kHelpContents = "index";
inline constexpr const char* kHelpUsingHelp = "using_help";
inline constexpr const char* kHelpDayWindow = "day_window";

// Opens the help window at a page; shows "Failed to launch help." when the pages are
// missing. The window is made once and kept for the run.
bool LaunchHelp(QWidget* owner, const QString& page);
// The open help window, if any.
CHelpWindow* HelpWindow();

// The help window of the run and the folder of its pages; the session owns them.
struct SHelpState {
  QPointer<CHelpWindow> window;
  QString root = QStringLiteral(":/help");
};

// Tests: the pages are looked for in root while it lives.
class CScopedHelpRoot : public CScopedReplacement<QString> {
 public:
  explicit CScopedHelpRoot(const QString& root);
};

// The What's This text of a command, or of a dialog's control ("<dialog>.<control>"),
// from ":/help/whatsthis.tsv"; empty when there is none.
QString WhatsThisText(const QString& key);
// Gives a widget about to be asked "What's this?" its text when it has none: the text of
// its control in a dialog ("<dialog>.<control>") or in the day window ("view.<control>"),
// or else what the dialog or the day window as a whole is for ("<dialog>", "view").
void ProvideWhatsThis(QWidget* widget);
// Gives every control of a dialog that the table describes ("<dialog>.<control>") its
// What's This text.
void ApplyWhatsThis(QWidget* dialog, int dialogId);
