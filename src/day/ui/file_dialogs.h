#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QFileDialog;
class QWidget;

// The day file dialogs: "File Open" (an existing file) and "File Save As" (adds ".ov3"
// when the name has none, never asks before replacing). Both make the chosen file's
// folder the current directory. Empty when cancelled.
QString PromptOpenDayFile(QWidget* parent);
QString PromptSaveDayFile(QWidget* parent, const QString& proposed);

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

// Test hooks: queued answers stand in for the dialogs (an empty name cancels), and
// the last dialog asked for is recorded.
void SetNextFileName(const QString& name);
struct SFileDialogRecord {
  QString title;
  QStringList filters;
  QString proposed;
};
SFileDialogRecord LastFileDialog();
