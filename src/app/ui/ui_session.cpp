/*
 * Builds the Qt side of a run on top of the running CSession and bundles parts of both for
 * calculators, day views and printing. Construction leans on the order of the members: the core
 * session's reference, the objects made from it, the registration of the parts, and last the
 * profile's write failure handler. Destruction runs backwards, so handler and registration end
 * before the parts they refer to.
 */
#include "app/ui/ui_session.h"

#include <QApplication>
#include <cstring>

#include "app/session.h"
#include "app/ui/menu_table.h"
#include "base/mnemonics.h"
#include "base/ui/file_name.h"
#include "base/ui/string_text.h"
#include "graph/ui/control_makers.h"
#include "res/command_ids.h"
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
  // Runs while the CUiSession is still under construction: what is handed out here must be
  // declared before m_parts and m_running in the class, or it would not exist yet.
  parts.Provide(&s);
  parts.Provide(&s.Printer());
  parts.Provide(&s.Help());
  parts.Provide(&s.LockKeys());
  parts.Provide(&s.MessageBoxes());
  parts.Provide(&s.FileDialogs());
  parts.Provide(&s.PopupMenus());
  parts.Provide(&s.Printouts());
  // Filled before it is provided, so that no dialog can find an empty set of makers.
  s.CustomControls() = GraphControlMakers();
  parts.Provide(&s.CustomControls());
  return parts;
}
}  // namespace

CUiSession::CUiSession()
    : m_session(RunningSession()),
      m_printer(m_session.Profile()),
      m_printerFont(m_session.Profile()),
      m_personalFoodEvents(m_session.PersonalFoods()),
      m_running(Provided(m_parts, *this)),
      m_profileWriteFailure(m_session.Profile().OnWriteFailure(), ShowProfileWriteFailure) {}

CUiSession::~CUiSession() = default;

SCalculatorParts CUiSession::CalculatorParts() {
  return {m_session.Profile(), m_session.PersonalFoods(), m_session.FatWarningLevel(),
          m_session.IntakeTargets(), m_printerFont};
}

namespace {
// The letters of the day window's menu titles.
std::string MenuTitleLetters() {
  std::string letters;
  for (const SMenuEntry& popup : MenuTables::MenuBar(IDR_VEKTYPE)) {
    // A title without a mnemonic yields 0 and adds nothing to the letters.
    if (const char c = MnemonicLetter(popup.text.toStdString())) letters += c;
  }
  return letters;
}
}  // namespace

SVekViewParts CUiSession::ViewParts() {
  return {CalculatorParts(),
          m_session.ViewState(),
          m_session.AnalysisValues(),
          m_session.MealClipboard(),
          m_session.FoodHistory(),
          m_personalFoodEvents,
          m_views,
          m_forcedDialogs,
          MenuTitleLetters()};
}

SDayPrintParts CUiSession::DayPrintParts() {
  return {m_printerFont, m_session.PersonalFoods(), m_session.FatWarningLevel().Percent()};
}

CUiSession& RunningUiSession() { return SessionPart<CUiSession>(); }
