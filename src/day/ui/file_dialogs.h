#pragma once
#include <QQueue>
#include <QString>
#include <QStringList>
#include <memory>

#include "base/scoped_replacement.h"
#include "day/day_file.h"

class QFileDialog;
class QWidget;

// The day file dialogs: "File Open" (an existing file) and "File Save As" (adds ".ov3"
// when the name has none, never asks before replacing). Both make the chosen file's
// folder the current directory. Empty when cancelled.
QString PromptOpenDayFile(QWidget* parent);
QString PromptSaveDayFile(QWidget* parent, const QString& proposed);

// A day file's error in its message box (saving: the writer's texts), the file's path in
// the text where it has one.
void ShowDayFileError(QWidget* parent, EDayFileError e, bool saving, const QString& path);

// Any other file to save (an export): the filter's extension (".csv") is added when the
// name has none; the queued test answers stand in for it too. Empty when cancelled.
QString PromptSaveFile(QWidget* parent, const QString& title, const QString& filter,
                       const QString& extension, const QString& proposed);

// The two filters of both dialogs: "Velmora (*.ov3)" and "All Files (*.*)".
QStringList DayFileFilters();
// The dialog behind the two prompts, not yet shown.
std::unique_ptr<QFileDialog> MakeDayFileDialog(QWidget* parent, bool open, const QString& proposed);

// Adds the day file extension to a name without one.
QString WithDayExtension(const QString& name);

// The last dialog asked for.
struct SFileDialogRecord {
  QString title;
  QStringList filters;
  QString proposed;
};
SFileDialogRecord LastFileDialog();

// The answers queued for the next dialogs and the record of the last one; the session
// owns them.
struct SFileDialogHooks {
  QQueue<QString> nextNames;
  SFileDialogRecord last;
};

// Tests: while it lives, queued names answer the dialogs in place of the user, first in
// first out (an empty name cancels); a dialog with no name left is shown. The queue it
// replaced (usually empty) comes back after.
class CScopedFileDialogAnswers : public CScopedReplacement<QQueue<QString>> {
 public:
  CScopedFileDialogAnswers();
  void Queue(const QString& name);
};
