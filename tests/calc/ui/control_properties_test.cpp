/*
 * Builds the calculator and graph dialogs one after another and checks that their graph and spin
 * controls refused no property they were given. Each dialog comes from a factory in a table and is
 * examined after opening, after its spins have stepped and, where the row names a print button,
 * after printing. The table runs once for each set of reference values. The template ids met on
 * the way are collected, and a last pass over the layout resources fails for a layout with a graph
 * or spin whose dialog was not opened.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QSet>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "base/ui/printout.h"
#include "calc/reference_values.h"
#include "calc/ui/about_you_dialog.h"
#include "calc/ui/bmi_dialog.h"
#include "calc/ui/caloric_expenditure_dialog.h"
#include "calc/ui/caloric_need_dialog.h"
#include "calc/ui/cholesterol_dialog.h"
#include "calc/ui/desirable_weight_dialog.h"
#include "calc/ui/fat_warning_dialog.h"
#include "calc/ui/weight_plan_dialog.h"
#include "graph/ui/caloric_analysis_dialog.h"
#include "graph/ui/graph_control.h"
#include "graph/ui/nutrient_graph_dialog.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "support/temp_dir.h"

namespace {

// One row of the table. The caller owns the dialog that make returns. A factory, rather than a
// finished dialog, lets the same row be built afresh under each set of reference values.
struct SDialogCase {
  std::function<CTemplateDialog*()> make;
  int printButton;  // 0: none that sets graph properties
};

// Every graph and spin of the dialog: nothing it was given was refused.
void ExpectNothingRefused(const CTemplateDialog& dlg, const char* when) {
  // The refused names are joined into one string so that a failure prints them, together with the
  // dialog, the control and the stage at which it happened.
  for (const GraphControl* g : dlg.findChildren<GraphControl*>())
    EXPECT_EQ(g->RefusedProperties().join(' ').toStdString(), "")
        << "dialog " << dlg.TemplateId() << " graph " << g->property("controlId").toInt() << ", "
        << when;
  for (const SpinControl* s : dlg.findChildren<SpinControl*>())
    EXPECT_EQ(s->RefusedProperties().join(' ').toStdString(), "")
        << "dialog " << dlg.TemplateId() << " spin " << s->property("controlId").toInt() << ", "
        << when;
}

}  // namespace

// The dialogs set their graphs and spins only with names and values the controls take, under
// either reference values, when they open, as their spins step and when they print a graph.
TEST(ControlProperties, EveryDialogSetsOnlyWhatItsControlsTake) {
  CNutrients totals[kMealCount];
  // The meals get different non-zero amounts, 10, 20, 30 and so on, so totals[2], used for the
  // caloric analysis, is filled with 30.
  for (int m = 0; m < kMealCount; ++m) totals[m].SetAll(static_cast<int16_t>(10 * (m + 1)));
  // Two factories capture totals by reference, which holds because the table does not outlive this
  // function.
  const SDialogCase cases[] = {
      {[] { return new CAboutYouDlg(RunningSession().Profile(), EUnitSystem::kMetric, nullptr); },
       0},
      {[] { return new CDesirableWeightDlg(RunningSession().Profile(), nullptr); }, 0},
      {[] { return new CCaloricNeedDlg(RunningSession().Profile(), nullptr); }, 0},
      {[] {
         return new CFatWarningDlg(RunningSession().Profile(), RunningSession().FatWarningLevel(),
                                   nullptr);
       },
       0},
      {[] { return new CBmiDlg(RunningSession().Profile(), nullptr); }, IDC_BMI_PRINT},
      {[] { return new CCaloricExpenditureDlg(RunningSession().Profile(), nullptr); }, 0},
      {[] { return new CCholesterolDlg(RunningSession().Profile(), nullptr); }, 0},
      {[] {
         return new CWeightControlPlanDlg(RunningSession().Profile(),
                                          RunningSession().PersonalFoods(),
                                          RunningUiSession().PrinterFont(), nullptr);
       },
       0},
      {[&totals] {
         return new CNutrientGraphDlg(RunningSession().Profile(), nullptr, totals,
                                      QStringLiteral("day"));
       },
       IDC_GRAPH_PRINT},
      {[&totals] { return new CCaloricAnalysisDlg(nullptr, totals[2], QStringLiteral("day")); }, 0},
  };
  QSet<int> opened;
  for (EReferenceValues reference : {EReferenceValues::kClassic, EReferenceValues::kCurrent}) {
    // Must come before make(), so that the dialogs of this round are constructed under the chosen
    // reference values.
    WriteReferenceValues(RunningSession().Profile(), reference);
    for (const SDialogCase& c : cases) {
      std::unique_ptr<CTemplateDialog> dlg(c.make());
      ASSERT_TRUE(dlg->IsValid());
      opened.insert(dlg->TemplateId());
      dlg->show();
      ExpectNothingRefused(*dlg, "opened");
      // One step each way runs the dialog's handlers in both directions, and with them whatever
      // properties they set anew.
      for (SpinControl* s : dlg->findChildren<SpinControl*>()) {
        emit s->Event(kSpinUp);
        emit s->Event(kSpinDown);
      }
      ExpectNothingRefused(*dlg, "spun");
      if (c.printButton != 0) {
        // Ends the test on a wrong button id, since the click below would go through a null
        // pointer.
        ASSERT_NE(dlg->Button(c.printButton), nullptr) << dlg->TemplateId();
        // Sends printing to a PDF in the test directory while it lives, so it has to exist before
        // the click.
        const CScopedPrintToPdf toPdf(
            QString::fromStdString((orvanel::test::TestDir() / "graph.pdf").string()));
        dlg->Button(c.printButton)->click();
        ExpectNothingRefused(*dlg, "printed");
      }
    }
  }

  // No layout with a graph or a spin is left out.
  for (const QString& file : QDir(QStringLiteral(":/dialogs")).entryList({"*.tsv"})) {
    // The file name carries the template id: 12.tsv gives 12, and a name that is not a number
    // gives 0.
    const int id = file.section('.', 0, 0).toInt();
    const auto layout = CTemplateDialog::LoadTemplate(id);
    ASSERT_TRUE(layout) << id;
    const bool hasControls =
        std::any_of(layout->controls.begin(), layout->controls.end(), [](const SDialogControl& c) {
          return c.kind == EDialogControlKind::kGraph || c.kind == EDialogControlKind::kSpin;
        });
    if (hasControls) {
      // A new layout with such a control fails here until its dialog gets a row in cases.
      EXPECT_TRUE(opened.contains(id)) << "dialog " << id << " not opened";
    }
  }
}
