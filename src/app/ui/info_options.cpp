#include "app/ui/info_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstring>

bool IsInfoRequest(int argc, char** argv) {
  if (argc != 2) return false;
  for (const char* s : {"--help", "-h", "--help-all", "--version", "-v"}) {
    if (std::strcmp(argv[1], s) == 0) return true;
  }
  return false;
}

// Needs no display: a core application is enough to print the texts.
int ShowInfo(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("orvanel"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ORVANEL_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Orvanel, a diet and nutrition planner: record a day of eating in six meals and see it\n"
      "against the recommended intake.\n\n"
      "The command line after the program name is the name of one day file (.ov3) to open;\n"
      "without it Orvanel starts with a new day, with -e without any day. A copy that is\n"
      "already running opens the file in its own window."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a day file to open"),
                               QStringLiteral("[FILE]"));
  parser.process(core);  // prints the text and exits
  return 0;
}
