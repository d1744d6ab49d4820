#include <QApplication>

#include "app/ui/app.h"
#include "app/ui/info_options.h"
#include "app/ui/instance_channel.h"

int main(int argc, char** argv) {
  if (IsInfoRequest(argc, argv)) return ShowInfo(argc, argv);
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orvanel"));
  QApplication::setDesktopFileName(QStringLiteral("org.orvanel.Orvanel"));
  const QString commandLine = CApp::CommandLineOf(QApplication::arguments());
  if (CApp::HandOffToRunningCopy(commandLine)) return 0;

  CInstanceChannel channel;
  CApp app;
  app.SetInstanceChannel(&channel);
  if (!app.InitInstance(commandLine)) return 1;
  const int rc = QApplication::exec();
  app.ExitInstance();
  return rc;
}
