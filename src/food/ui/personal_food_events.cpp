/*
 * Passes the application's input events to the personal food database as starts of user actions,
 * and wraps reading and editing of its file with the messages the user sees. An edit runs under
 * the folder's lock and its outcome picks at most one message. After a write the database is
 * reopened first and Changed is emitted second, so whoever listens already finds the new foods.
 */
#include "food/ui/personal_food_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstring>

#include "base/ui/lock_wait.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"

CPersonalFoodEvents::CPersonalFoodEvents(CPersonalFoods& personal) : m_personal(personal) {
  // Filtering the application brings in the events of its windows. Without an application object
  // nothing is installed, so this object has to be made after it.
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool CPersonalFoodEvents::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // A key that a shortcut uses up does not arrive as KeyPress, so its ShortcutOverride counts
    // too; an ordinary key can thus start an action twice.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::Wheel:
    case QEvent::Drop:
    case QEvent::WindowActivate:
      m_personal.StartAction();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

namespace {

std::filesystem::path PersonalFoodPath(const CPersonalFoods& personal) {
  const auto& path = personal.Path();
  return path.empty() ? std::filesystem::path(CPersonalFoods::kFileName) : path;
}

}  // namespace

bool LoadPersonalFoodFile(QWidget* owner, const CPersonalFoods& personal, CPersonalFoodFile* file) {
  if (file->Load(PersonalFoodPath(personal))) return true;
  ShowMessage(owner, QString::fromStdString(
                         FormatString(IDS_PERSONAL_READ_FAILED, {file->Path().string()})));
  return false;
}

SPersonalFoodEdit ChangePersonalFoodFile(QWidget* owner, CPersonalFoodEvents& events,
                                         const std::function<bool(CPersonalFoodFile&)>& edit,
                                         CPersonalFoodFile* file, const SPersonalFileStamp* since) {
  const std::filesystem::path path = PersonalFoodPath(events.Foods());
  const QString name = QString::fromStdString(path.string());
  SPersonalFoodEdit r;
  {
    // The block ends the wait before a message box can open.
    CLockWait wait(owner, name);
    r = EditPersonalFoodFile(path, edit, file, {kLockWaitMs, wait.Step()}, since);
  }
  if (!r.lockReason.empty()) {
    ShowMessage(owner, Text(IDS_LOCK_FAILED).arg(name, QString::fromStdString(r.lockReason)));
  } else if (r.readFailed) {
    ShowMessage(owner,
                QString::fromStdString(FormatString(IDS_PERSONAL_READ_FAILED, {path.string()})));
  } else if (r.writeError != 0) {
    ShowMessage(owner,
                QString::fromStdString(FormatString(IDS_PERSONAL_WRITE_FAILED,
                                                    {path.string(), std::strerror(r.writeError)})));
  }
  // Without a write the database stays as it was opened and no window is told.
  if (!r.written) return r;
  // The line count grows with every food added: count the file anew.
  events.Foods().Open(path);
  emit events.Changed();
  return r;
}
