#include "app/ui/ui_session.h"

#include <QApplication>
#include <cstring>

#include "base/ui/file_name.h"
#include "base/ui/string_text.h"
#include "graph/ui/control_makers.h"
#include "res/string_ids.h"

namespace {

void ShowProfileWriteFailure(const CProfile& profile, int err) {
  ShowMessage(QApplication::activeWindow(),
              Text(IDS_PROFILE_NOT_WRITTEN)
                  .arg(DecodeFileName(QByteArray::fromStdString(profile.Path().string())),
                       QString::fromLocal8Bit(std::strerror(err))));
}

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
  s.CustomControls() = GraphControlMakers();
  parts.Provide(&s.CustomControls());
  return parts;
}
}  // namespace

CUiSession::CUiSession()
    : m_running(Provided(m_parts, *this)),
      m_profileWriteFailure(CProfile::Instance().OnWriteFailure(), ShowProfileWriteFailure) {}

CUiSession::~CUiSession() = default;
