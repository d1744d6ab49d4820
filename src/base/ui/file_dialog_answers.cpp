/*
 * Keeps no state of its own: each call works on the running session's SFileDialogHooks, so one
 * made outside a session stops the program.
 */
#include "base/ui/file_dialog_answers.h"

#include "base/session_parts.h"

namespace {
SFileDialogHooks& Hooks() { return SessionPart<SFileDialogHooks>(); }
}  // namespace

std::optional<QString> TakeFileDialogAnswer(const SFileDialogRecord& asked) {
  SFileDialogHooks& hooks = Hooks();
  // Noted before the queue is looked at, so dialogs the user answers are recorded too.
  hooks.last = asked;
  if (hooks.nextNames.isEmpty()) return std::nullopt;
  return hooks.nextNames.dequeue();
}

SFileDialogRecord LastFileDialog() { return Hooks().last; }

CScopedFileDialogAnswers::CScopedFileDialogAnswers() : CScopedReplacement(Hooks().nextNames, {}) {}

void CScopedFileDialogAnswers::Queue(const QString& name) { Hooks().nextNames.enqueue(name); }
