#pragma once
#include <QObject>
#include <functional>

#include "food/personal_food_file.h"

class CPersonalFoods;

// Tells every open day window that the personal food file has changed, so that each
// shows the new foods at once. The session owns it.
//
// It also marks where a user action starts (a key, a click, the wheel, a drop, the window
// coming to the front): the personal food database checks its file once then, so an
// action sees one state of the file and an edit made meanwhile is seen at the next one.
class CPersonalFoodEvents : public QObject {
  Q_OBJECT
 public:
  // Starts the actions of personal.
  explicit CPersonalFoodEvents(CPersonalFoods& personal);

  // The database whose file the day windows show.
  CPersonalFoods& Foods() const { return m_personal; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void Changed();

 private:
  CPersonalFoods& m_personal;
};

// Changes the personal food file of events' database as it is now (EditPersonalFoodFile),
// waiting for its folder's lock as the desktop waits; after a write the database is opened
// on it anew and the day windows are told. *file is then the file as it is. since: the stamp
// of the copy owner shows; the result says whether another program changed the file from it.
// Shows the system's message for whatever went wrong (a cancelled wait says nothing).
SPersonalFoodEdit ChangePersonalFoodFile(QWidget* owner, CPersonalFoodEvents& events,
                                         const std::function<bool(CPersonalFoodFile&)>& edit,
                                         CPersonalFoodFile* file,
                                         const SPersonalFileStamp* since = nullptr);
// Reads the file of the personal food database; shows the message and returns false
// when it exists but cannot be read.
bool LoadPersonalFoodFile(QWidget* owner, const CPersonalFoods& personal, CPersonalFoodFile* file);
