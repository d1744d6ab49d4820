/*
 * Shows a modal message box and turns the pressed button into an EMessageAnswer. A handler kept in
 * the session, when set, answers instead and no box is built. Standard buttons are translated from
 * the result of exec, while buttons with the program's own words are looked up by pointer.
 */
#include "base/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "base/session_parts.h"
#include "base/ui/dialog_colors.h"
#include "base/ui/string_text.h"
#include "res/string_ids.h"

namespace {
// A reference, so that CScopedMessageAnswers replaces the very handler that ShowMessage reads.
MessageHandler& Handler() { return SessionPart<SMessageBoxHooks>().handler; }
}  // namespace

CScopedMessageAnswers::CScopedMessageAnswers(MessageHandler handler)
    : CScopedReplacement(Handler(), std::move(handler)) {}

EMessageAnswer ShowMessage(QWidget* parent, const QString& text, EMessageButtons buttons,
                           EMessageIcon icon) {
  // Tested before any widget is made. The handler does not get the parent.
  if (Handler()) return Handler()(text, buttons, icon);
  // Without a parent the box belongs to the active window, so it is modal to what the user is
  // working in. If no window is active it has no parent.
  QMessageBox box(parent != nullptr ? parent : QApplication::activeWindow());
  // Message boxes are dialogs too: white with blue text.
  ApplyDialogColors(&box);
  box.setWindowTitle(Text(IDS_MAIN_TITLE));
  // Texts hold names from outside (file names): shown as they are, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  switch (icon) {
    case EMessageIcon::kNone:
      break;
    case EMessageIcon::kInformation:
      box.setIcon(QMessageBox::Information);
      break;
    case EMessageIcon::kExclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case EMessageIcon::kQuestion:
      box.setIcon(QMessageBox::Question);
      break;
    case EMessageIcon::kStop:
      box.setIcon(QMessageBox::Critical);
      break;
  }
  // Buttons of the program's own words, with the answer each gives.
  std::map<QAbstractButton*, EMessageAnswer> own;
  switch (buttons) {
    case EMessageButtons::kKeepReloadSaveAsCancel:
      // Buttons added with a text have no StandardButton value, so the result of exec cannot tell
      // them apart. The map remembers which pointer means which answer.
      own[box.addButton(Text(IDS_KEEP_MINE), QMessageBox::AcceptRole)] = EMessageAnswer::kKeepMine;
      own[box.addButton(Text(IDS_RELOAD_THEIRS), QMessageBox::DestructiveRole)] =
          EMessageAnswer::kReloadTheirs;
      own[box.addButton(Text(IDS_SAVE_AS_INSTEAD), QMessageBox::ActionRole)] =
          EMessageAnswer::kSaveAs;
      // Return and Escape both leave the file and the window as they are.
      box.setDefaultButton(box.addButton(QMessageBox::Cancel));
      box.setEscapeButton(box.defaultButton());
      break;
    case EMessageButtons::kOk:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case EMessageButtons::kYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case EMessageButtons::kYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case EMessageButtons::kOkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
  }
  const int result = box.exec();
  // Own buttons come first. Cancel of the three-way question is a standard button and not in the
  // map, so it falls through to the switch, as do all buttons of the other sets, for which the map
  // is empty.
  if (const auto it = own.find(box.clickedButton()); it != own.end()) return it->second;
  switch (result) {
    case QMessageBox::Yes:
      return EMessageAnswer::kYes;
    case QMessageBox::No:
      return EMessageAnswer::kNo;
    case QMessageBox::Cancel:
      return EMessageAnswer::kCancel;
    default:
      return EMessageAnswer::kOk;
  }
}
