#pragma once
// What every benchmark of the desktop program runs in: an offscreen application with a
// profile in a fresh folder, inside a session of its own.
#include <stdlib.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "bench/bench_fixtures.h"

namespace bench {

class CUiBenchEnvironment {
 public:
  CUiBenchEnvironment(int& argc, char** argv) : m_app(argc, argv) {}

  std::string Folder() const { return m_dir.path().toStdString(); }

 private:
  // Before the application: the platform and the profile's folder are read when it starts.
  static bool PrepareEnvironment(const QTemporaryDir& dir) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return setenv("XDG_CONFIG_HOME", QDir::toNativeSeparators(dir.path()).toLocal8Bit().constData(),
                  1) == 0;
  }

  QTemporaryDir m_dir;
  bool m_prepared = PrepareEnvironment(m_dir);
  QApplication m_app;
  CSession m_session;
  CUiSession m_uiSession;
};

}  // namespace bench
