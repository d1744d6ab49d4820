#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

#include "base/profile.h"
#include "planner/ui/forced_dialogs.h"
#include "support/temp_dir.h"

namespace {
// The dialogs a new day window forces on an empty profile are answered as a user
// pressing OK on their defaults would, so no test waits on one.
bool AnswerForcedDialog(EForcedDialog which, QWidget*) {
  CProfile& p = CProfile::Instance();
  switch (which) {
    case EForcedDialog::kCaloricNeed:
      p.WriteInt("Caloric Need", "Age", 40);
      p.WriteInt("Caloric Need", "Weight", 180);
      p.WriteInt("Caloric Need", "Ideal Weight", 180);
      p.WriteInt("Caloric Need", "Activity", 5);
      break;
    case EForcedDialog::kIntakePreference:
      for (char k = '1'; k <= '9'; ++k) {
        p.WriteText("NIP", std::string("F") + k, "1");
        p.WriteText("NIP", std::string("T") + k, "9999");
      }
      break;
    case EForcedDialog::kCaloricExpenditure:
      p.WriteInt("CalExp", "Current Weight", 200);
      break;
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  orvanel::test::InstallPerTestDirs();
  QApplication app(argc, argv);
  SetForcedDialogRunner(AnswerForcedDialog);
  return RUN_ALL_TESTS();
}
