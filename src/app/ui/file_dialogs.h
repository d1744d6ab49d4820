#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// The day file dialogs: "File Open" (an existing file) and "File Save As" (adds ".ov3"
// when the name has none, never asks before replacing). Both make the chosen file's
// folder the current directory. Empty when cancelled.
QString PromptOpenDayFile(QWidget* parent);
QString PromptSaveDayFile(QWidget* parent, const QString& proposed);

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
