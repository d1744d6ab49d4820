#pragma once
#include <QString>
#include <functional>

class QWidget;

enum class EMessageButtons { kOk, kYesNoCancel, kYesNo, kOkCancel };
enum class EMessageIcon { kNone, kInformation, kExclamation, kQuestion, kStop };
enum class EMessageAnswer { kOk, kCancel, kYes, kNo };

// Every message box of the program goes through here, titled with the application's title.
EMessageAnswer ShowMessage(QWidget* parent, const QString& text,
                           EMessageButtons buttons = EMessageButtons::kOk,
                           EMessageIcon icon = EMessageIcon::kExclamation);

// Tests install a handler that records the text and answers in place of the user.
using MessageHandler =
    std::function<EMessageAnswer(const QString& text, EMessageButtons, EMessageIcon)>;
void SetMessageHandler(MessageHandler handler);
