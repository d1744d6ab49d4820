#include "food/ui/personal_food_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstring>

#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"

CPersonalFoodEvents::CPersonalFoodEvents(CPersonalFoods& personal) : m_personal(personal) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool CPersonalFoodEvents::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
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

bool LoadPersonalFoodFile(QWidget* owner, const CPersonalFoods& personal, CPersonalFoodFile* file) {
  const auto& path = personal.Path();
  if (file->Load(path.empty() ? std::filesystem::path(CPersonalFoods::kFileName) : path))
    return true;
  ShowMessage(owner, QString::fromStdString(
                         FormatString(IDS_PERSONAL_READ_FAILED, {file->Path().string()})));
  return false;
}

bool SavePersonalFoodFile(QWidget* owner, CPersonalFoodEvents& events,
                          const CPersonalFoodFile& file) {
  if (const int err = file.Save(); err != 0) {
    ShowMessage(owner, QString::fromStdString(FormatString(
                           IDS_PERSONAL_WRITE_FAILED, {file.Path().string(), std::strerror(err)})));
    return false;
  }
  // The line count grows with every food added: count the file anew.
  events.Foods().Open(file.Path());
  emit events.Changed();
  return true;
}
