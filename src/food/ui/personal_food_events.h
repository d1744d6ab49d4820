#pragma once
#include <QObject>

#include "food/personal_food_file.h"

// Tells every open day window that the personal food file has changed, so that each
// shows the new foods at once. The session owns it.
//
// It also marks where a user action starts (a key, a click, the wheel, a drop, the window
// coming to the front): the personal food database checks its file once then, so an
// action sees one state of the file and an edit made meanwhile is seen at the next one.
class CPersonalFoodEvents : public QObject {
  Q_OBJECT
 public:
  CPersonalFoodEvents();
  // The running session's.
  static CPersonalFoodEvents& Instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void Changed();
};

// Writes an edited personal food file, opens the database on it anew and tells the day
// windows. Shows the system's message and returns false when it cannot be written.
bool SavePersonalFoodFile(QWidget* owner, const CPersonalFoodFile& file);
// Reads the personal food file of the database; shows the message and returns false
// when it exists but cannot be read.
bool LoadPersonalFoodFile(QWidget* owner, CPersonalFoodFile* file);
