// The one table of the calculator commands: each opens its own dialog.
#include "calc/ui/calculators.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>

#include "app/ui/ui_session.h"
#include "calc/ui/dialog_driver.h"
#include "res/command_ids.h"

namespace {

// Each command runs its dialog modally, so the call returns only after the driver has closed the
// dialog; the driver notes title and parent first.
TEST(Calculators, EachCommandOpensItsOwnDialog) {
  // The caloric need has to stay ahead of the rows whose dialogs ask for it, since accepting it
  // stores the values they look for.
  const struct {
    int command;
    const char* title;
  } cases[] = {
      {ID_TOOLS_DESIRABLE_WEIGHT, "NORMAL WEIGHT"},
      {ID_TOOLS_CALORIC_NEED, "CALORIC NEED and NUTRIENT REQUIREMENTS"},
      {ID_TOOLS_BMI, "Body Mass Index"},
      {ID_TOOLS_CHOLESTEROL, "Cholesterol Profile"},
      {ID_TOOLS_WEIGHT_PLAN, "Weight Control Plan"},
      {ID_TOOLS_CALORIC_EXPENDITURE, "Caloric Expenditure"},
      {ID_OPTIONS_FAT_WARNING, "SET FAT WARNING LEVEL"},
      {ID_OPTIONS_INTAKE_PREFERENCE, "NUTRIENT INTAKE PREFERENCE"},
  };
  QWidget owner;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    QStringList shown;
    QList<QWidget*> owners;
    orvanel::test::CModalDriver cancel([&](QDialog* d, int) {
      shown << d->windowTitle();
      owners << d->parentWidget();
      // Stored once, the caloric need is not asked for again by those that need it.
      if (c.command == ID_TOOLS_CALORIC_NEED) {
        d->accept();
      } else {
        d->reject();
      }
    });
    // Either owner will do here; the table does not say which of the two a command belongs to.
    EXPECT_TRUE(IsCalculatorCommand(c.command, ECalculatorOwner::kMainFrame) ||
                IsCalculatorCommand(c.command, ECalculatorOwner::kDayView));
    EXPECT_TRUE(RunCalculatorDialog(c.command, RunningUiSession().CalculatorParts(), &owner));
    // Comparing the whole list also catches a second dialog, such as a caloric need asked for on
    // the way.
    EXPECT_EQ(shown, QStringList{c.title});
    EXPECT_EQ(owners, QList<QWidget*>{&owner});
  }
  // Commands that open no calculator.
  for (int id : {ID_FILE_NEW, ID_VIEW_TRENDS, ID_OPTIONS_SCREEN_COLOR}) {
    // No driver is alive in this loop, so a dialog opened by mistake would wait for an answer.
    EXPECT_FALSE(IsCalculatorCommand(id, ECalculatorOwner::kMainFrame)) << id;
    EXPECT_FALSE(IsCalculatorCommand(id, ECalculatorOwner::kDayView)) << id;
    EXPECT_FALSE(RunCalculatorDialog(id, RunningUiSession().CalculatorParts(), &owner)) << id;
  }
}

}  // namespace
