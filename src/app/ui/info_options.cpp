/*
 * Recognises a command line that only asks for help or the version, and answers it through
 * QCommandLineParser.
 */
#include "app/ui/info_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstring>

#include "base/ui/string_text.h"
#include "res/string_ids.h"

bool IsInfoRequest(int argc, char** argv) {
  // The program name counts as one, so exactly one argument is accepted: "--help" passes, "--help
  // day" does not.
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
  parser.setApplicationDescription(Text(IDS_APP_DESCRIPTION));
  parser.addHelpOption();
  parser.addVersionOption();
  // The options and the positional argument are declared for the help text; their values are not
  // read here.
  parser.addOption(QCommandLineOption(QStringLiteral("userfood"), Text(IDS_APP_USERFOOD_OPTION),
                                      QStringLiteral("FILE")));
  parser.addOption(QCommandLineOption(QStringLiteral("e"), Text(IDS_APP_E_OPTION)));
  parser.addPositionalArgument(QStringLiteral("FILE"), Text(IDS_APP_FILE_ARGUMENT),
                               QStringLiteral("[FILE...]"));
  parser.process(core);  // prints the text and exits
  return 0;
}
