#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "base/ui/file_dialog_answers.h"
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

// A folder: the chosen one, or empty when cancelled; the queued test answers stand in for it.
QString PromptFolder(QWidget* parent, const QString& title, const QString& proposed);

// The two filters of both dialogs: "Velmora (*.ov3)" and "All Files (*.*)".
QStringList DayFileFilters();
// The dialog behind the two prompts, not yet shown.
std::unique_ptr<QFileDialog> MakeDayFileDialog(QWidget* parent, bool open, const QString& proposed);

// Adds the day file extension to a name without one.
QString WithDayExtension(const QString& name);
