#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

#include "support/temp_dir.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  orvanel::test::InstallPerTestDirs();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
