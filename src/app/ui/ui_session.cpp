#include "app/ui/ui_session.h"

namespace {
// The parts are provided before the session starts running, so no one sees it half made.
const CSessionParts& Provided(CSessionParts& parts, CUiSession& s) {
  parts.Provide(&s.Printer());
  parts.Provide(&s.PrinterFont());
  parts.Provide(&s.Views());
  parts.Provide(&s.Help());
  parts.Provide(&s.LockKeys());
  parts.Provide(&s.MessageBoxes());
  parts.Provide(&s.FileDialogs());
  parts.Provide(&s.ForcedDialogs());
  parts.Provide(&s.PopupMenus());
  parts.Provide(&s.DayFileIo());
  parts.Provide(&s.Printouts());
  parts.Provide(&s.PersonalFoodEvents());
  return parts;
}
}  // namespace

CUiSession::CUiSession() : m_running(Provided(m_parts, *this)) {}

CUiSession::~CUiSession() = default;
