#pragma once
// The hooks behind every file dialog: what it asked last and the answers tests queue in
// place of the user.
#include <QQueue>
#include <QString>
#include <QStringList>
#include <optional>

#include "base/scoped_replacement.h"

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

// Notes the dialog about to be shown as the last one asked for, and takes the next queued
// answer for it (an empty name cancels); none when the dialog itself must ask.
std::optional<QString> TakeFileDialogAnswer(const SFileDialogRecord& asked);

// Tests: while it lives, queued names answer the dialogs in place of the user, first in
// first out (an empty name cancels); a dialog with no name left is shown. The queue it
// replaced (usually empty) comes back after.
class CScopedFileDialogAnswers : public CScopedReplacement<QQueue<QString>> {
 public:
  CScopedFileDialogAnswers();
  void Queue(const QString& name);
};
