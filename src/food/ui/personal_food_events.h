#pragma once
#include <QObject>

#include "food/personal_food_file.h"

// Tells every open day window that the personal food file has changed, so that each
// shows the new foods at once. The session owns it.
class CPersonalFoodEvents : public QObject {
  Q_OBJECT
 public:
  // The running session's.
  static CPersonalFoodEvents& Instance();

 signals:
  void Changed();
};

// Writes an edited personal food file, opens the database on it anew and tells the day
// windows. Shows the system's message and returns false when it cannot be written.
bool SavePersonalFoodFile(QWidget* owner, const CPersonalFoodFile& file);
// Reads the personal food file of the database; shows the message and returns false
// when it exists but cannot be read.
bool LoadPersonalFoodFile(QWidget* owner, CPersonalFoodFile* file);
