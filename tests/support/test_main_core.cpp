#include <gtest/gtest.h>

#include "support/temp_dir.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  orvanel::test::InstallPerTestDirs();
  return RUN_ALL_TESTS();
}
