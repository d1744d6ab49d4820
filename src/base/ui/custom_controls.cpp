/*
 * Asks the running session for its makers on each call; an empty maker gives null, but a session
 * with no SCustomControlMakers part stops the program.
 */
#include "base/ui/custom_controls.h"

#include "base/session_parts.h"

QWidget* MakeCustomControl(ECustomControl kind, const QString& text, QWidget* parent) {
  const SCustomControlMakers& makers = SessionPart<SCustomControlMakers>();
  const CustomControlMaker& make = kind == ECustomControl::kSpin    ? makers.spin
                                   : kind == ECustomControl::kGraph ? makers.graph
                                                                    : makers.button3d;
  return make ? make(text, parent) : nullptr;
}
