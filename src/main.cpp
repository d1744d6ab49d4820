#include <QApplication>
#include <cstdio>
#include <string>

#include "app/session.h"
#include "app/start_options.h"
#include "app/ui/app.h"
#include "app/ui/deferred_exit.h"
#include "app/ui/info_options.h"
#include "app/ui/instance_channel.h"
#include "app/ui/main_frame.h"
#include "app/ui/termination.h"
#include "app/ui/ui_session.h"
#include "base/string_table.h"
#include "res/command_ids.h"
#include "res/string_ids.h"

int main(int argc, char** argv) {
  if (IsInfoRequest(argc, argv)) return ShowInfo(argc, argv);
  // Before the toolkit starts, so that it is said with or without a display.
  if (const std::string bad = UnknownStartOption({argv + 1, argv + argc}); !bad.empty()) {
    std::fprintf(stderr, "%s\n", FormatString(IDS_APP_UNKNOWN_OPTION, {bad}).c_str());
    return 2;
  }
  QApplication qapp(argc, argv);
  // What the program keeps for the run, ended before the application object.
  CSession session;
  CUiSession uiSession;
  QApplication::setApplicationName(QStringLiteral("orvanel"));
  QApplication::setDesktopFileName(QStringLiteral("org.orvanel.Orvanel"));
  // argv as Qt left it (its own options taken out), with every name's bytes kept.
  const QStringList arguments = CApp::ArgumentsOf(argc, argv);
  if (CApp::HandOffToRunningCopy(arguments)) return 0;

  CInstanceChannel channel;
  CApp app;
  app.SetInstanceChannel(&channel);
  if (!app.InitInstance(arguments)) return 1;
  // The session ending, kill or Ctrl+C in a terminal: the way of File > Exit, once the
  // dialogs open then are closed.
  CTerminationRequests ending;
  CDeferredExit exit([&app] { app.MainFrame()->SendCommand(ID_APP_EXIT); });
  QObject::connect(&ending, &CTerminationRequests::Requested, &exit, &CDeferredExit::Request);
  const int rc = QApplication::exec();
  app.ExitInstance();
  return rc;
}
