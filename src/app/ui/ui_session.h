#pragma once
#include "app/ui/help_window.h"
#include "app/ui/lock_keys.h"
#include "base/profile.h"
#include "base/scoped_replacement.h"
#include "base/session_parts.h"
#include "base/ui/custom_controls.h"
#include "base/ui/file_dialog_answers.h"
#include "base/ui/message_box.h"
#include "base/ui/popup_menu.h"
#include "base/ui/print_setup.h"
#include "base/ui/printout.h"
#include "day/ui/file_dialogs.h"
#include "day/ui/vek_doc.h"
#include "food/ui/personal_food_events.h"
#include "planner/ui/forced_dialogs.h"
#include "planner/ui/vek_view.h"
#include "report/ui/print_day.h"
#include "report/ui/printer_font.h"

class CSession;

// The Qt side of the run, in one object beside the core CSession: the printer and the
// printer font, the views' shared layout, active view and colour chooser, the help
// window, the lock key reader, the makers of the dialogs' custom controls, and the hooks through
// which tests answer in place of the user (message boxes, file dialogs, forced dialogs, pop-up
// menus, day file reading and writing, the print path's dialogs), and the signal that the personal
// food file changed.
//
// Made after the QApplication and after a CSession, ended before either: from its
// construction to its destruction its parts are the running session's, over the
// CSession's. Tests set the hooks with the CScoped... objects of each part's header.
class CUiSession {
 public:
  CUiSession();
  ~CUiSession();
  CUiSession(const CUiSession&) = delete;
  CUiSession& operator=(const CUiSession&) = delete;

  SAppPrinter& Printer() { return m_printer; }
  CPrinterFont& PrinterFont() { return m_printerFont; }
  SVekViewShared& Views() { return m_views; }
  SHelpState& Help() { return m_help; }
  CLockKeyReader& LockKeys() { return m_lockKeys; }
  SMessageBoxHooks& MessageBoxes() { return m_messageBoxes; }
  SFileDialogHooks& FileDialogs() { return m_fileDialogs; }
  SForcedDialogHooks& ForcedDialogs() { return m_forcedDialogs; }
  SPopupMenuHooks& PopupMenus() { return m_popupMenus; }
  SDayFileIo& DayFileIo() { return m_dayFileIo; }
  SPrintoutHooks& Printouts() { return m_printouts; }
  CPersonalFoodEvents& PersonalFoodEvents() { return m_personalFoodEvents; }
  SCustomControlMakers& CustomControls() { return m_customControls; }

  // What the calculators and the day windows work with: the core session's parts and these.
  SCalculatorParts CalculatorParts();
  SVekViewParts ViewParts();
  SDayPrintParts DayPrintParts();

 private:
  CSession& m_session;
  SAppPrinter m_printer;
  CPrinterFont m_printerFont;
  SVekViewShared m_views;
  SHelpState m_help;
  CLockKeyReader m_lockKeys;
  SMessageBoxHooks m_messageBoxes;
  SFileDialogHooks m_fileDialogs;
  SForcedDialogHooks m_forcedDialogs;
  SPopupMenuHooks m_popupMenus;
  SDayFileIo m_dayFileIo;
  SPrintoutHooks m_printouts;
  CPersonalFoodEvents m_personalFoodEvents;
  SCustomControlMakers m_customControls;
  CSessionParts m_parts;
  CScopedSessionParts m_running;
  // The profile's first failed write is said in a message box while this side runs.
  CScopedReplacement<CProfile::WriteFailureHandler> m_profileWriteFailure;
};

// The Qt side running now, the innermost: what the application's windows hand on to the
// views, dialogs and printouts they make, beside RunningSession() (app/session.h).
CUiSession& RunningUiSession();
