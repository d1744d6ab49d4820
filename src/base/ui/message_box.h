#pragma once
#include <QString>
#include <functional>

#include "base/scoped_replacement.h"

class QWidget;

// kKeepReloadSaveAsCancel: a file changed on disk by someone else, before it is saved over.
enum class EMessageButtons { kOk, kYesNoCancel, kYesNo, kOkCancel, kKeepReloadSaveAsCancel };
enum class EMessageIcon { kNone, kInformation, kExclamation, kQuestion, kStop };
enum class EMessageAnswer { kOk, kCancel, kYes, kNo, kKeepMine, kReloadTheirs, kSaveAs };

// Every message box of the program goes through here, titled with the application's title.
EMessageAnswer ShowMessage(QWidget* parent, const QString& text,
                           EMessageButtons buttons = EMessageButtons::kOk,
                           EMessageIcon icon = EMessageIcon::kExclamation);

// Tests answer in place of the user with a handler that may record the text too.
using MessageHandler =
    std::function<EMessageAnswer(const QString& text, EMessageButtons, EMessageIcon)>;

// The handler of the run (empty: real message boxes); the session owns it.
struct SMessageBoxHooks {
  MessageHandler handler;
};

// Answers every message box with handler while it lives; the handler it replaced (usually
// none) comes back after.
class CScopedMessageAnswers : public CScopedReplacement<MessageHandler> {
 public:
  explicit CScopedMessageAnswers(MessageHandler handler);
};
