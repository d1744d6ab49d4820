// The calculators share one person: what one of them changes, the others show.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <optional>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/message_box.h"
#include "calc/person.h"
#include "calc/ui/caloric_expenditure_dialog.h"
#include "calc/ui/caloric_need_dialog.h"
#include "calc/ui/weight_plan_dialog.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "support/persons.h"
#include "support/temp_dir.h"

namespace {

class PersonDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    m_answers.emplace([this](const QString& text, EMessageButtons, EMessageIcon) {
      m_messages << text;
      return EMessageAnswer::kOk;
    });
  }
  // The woman of 45, 165 cm, 72 kg, who wants to weigh 67 kg, as she answered About you.
  void StoreWoman(EReferenceValues r, EUnitSystem units) {
    SPerson p = orvanel::test::MakePerson(ESex::kFemale, 45, 165, 72, 67, 3, r);
    p.units = units;
    p.confirmed = true;
    WritePerson(Profile(), p);
  }
  static CProfile& Profile() { return RunningSession().Profile(); }
  static void Type(CTemplateDialog& d, int id, const QString& text) {
    QLineEdit* edit = d.Edit(id);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  static QString WeightIn(CCaloricExpenditureDlg& d) { return d.ItemText(IDC_NEED_WEIGHT); }
  static QString WeightIn(CWeightControlPlanDlg& d) { return d.ItemText(IDC_PLAN_WEIGHT); }

  QStringList m_messages;
  std::optional<CScopedMessageAnswers> m_answers;
};

// Her weight typed into the caloric need dialog is her weight in the caloric expenditure and
// the weight plan, in kilograms, and what keeps it changes with it.
TEST_F(PersonDialogs, WeightSetInTheCaloricNeedIsEverywhere) {
  StoreWoman(EReferenceValues::kCurrent, EUnitSystem::kMetric);
  {
    CCaloricNeedDlg need(Profile(), nullptr);
    need.show();
    EXPECT_EQ(need.ItemText(IDC_NEED_WEIGHT), "72");
    EXPECT_EQ(need.ItemText(IDC_WEIGHT_LABEL), "Your weight (kg):");
    EXPECT_EQ(need.ItemText(IDC_HEIGHT_TEXT), "165");
    EXPECT_EQ(need.ItemText(IDC_NEED_ENERGY), "1850");
    Type(need, IDC_NEED_WEIGHT, "70.5");
    EXPECT_EQ(need.ItemText(IDC_NEED_ENERGY), "1830");  // 15 kcal less at rest, x 1.356
    need.Button(IDOK)->click();
    EXPECT_EQ(need.result(), QDialog::Accepted);
  }
  EXPECT_TRUE(m_messages.isEmpty());
  const SPerson p = ReadPerson(Profile());
  EXPECT_EQ(p.weightKg, 70.5);
  EXPECT_EQ(p.goalKg, 67);
  EXPECT_EQ(p.heightCm, 165);
  // The dialog's own keys, in pounds, for older readers.
  EXPECT_EQ(ReadProfileInt(kCaloricNeedWeight, Profile()), 155);

  CCaloricExpenditureDlg expenditure(Profile(), nullptr);
  EXPECT_EQ(WeightIn(expenditure), "70.5");
  CWeightControlPlanDlg plan(Profile(), RunningSession().PersonalFoods(),
                             RunningUiSession().PrinterFont());
  EXPECT_EQ(WeightIn(plan), "70.5");
  EXPECT_EQ(plan.ItemText(IDC_WEIGHT_UNIT), "kg");
  EXPECT_EQ(plan.ItemText(IDC_PLAN_MAINTENANCE), "1830");

  // And back the other way: the plan's weight in pounds is hers too.
  Type(plan, IDC_PLAN_WEIGHT, "150lb");
  plan.accept();
  EXPECT_NEAR(ReadPerson(Profile()).weightKg, 150 * kKilogramsPerPound, 1e-9);
  CCaloricNeedDlg again(Profile(), nullptr);
  EXPECT_EQ(again.ItemText(IDC_NEED_WEIGHT), "68");
}

// Under the classic values the caloric need's "ideal weight" is her goal, in U.S. units.
TEST_F(PersonDialogs, TheClassicIdealWeightIsTheGoal) {
  StoreWoman(EReferenceValues::kClassic, EUnitSystem::kUs);
  CCaloricNeedDlg need(Profile(), nullptr);
  EXPECT_EQ(need.ItemText(IDC_NEED_WEIGHT), "148");  // 67 kg
  EXPECT_EQ(need.ItemText(IDC_WEIGHT_LABEL), "Ideal weight (lbs.):");
  EXPECT_EQ(need.ItemText(IDC_NEED_AGE), "45");
  emit need.ControlAs<SpinControl>(IDC_SPINWEIGHT)->Event(kSpinDown);
  need.accept();
  const SPerson p = ReadPerson(Profile());
  EXPECT_EQ(WholePounds(p.goalKg), 147);
  EXPECT_EQ(p.weightKg, 72);
  EXPECT_EQ(p.age, 45);  // untouched fields keep what she said
  EXPECT_EQ(ReadProfileInt(kCaloricNeedIdealWeight, Profile()), 147);
}

// A value typed out of range is refused by its range, and nothing at all is written.
TEST_F(PersonDialogs, OutOfRangeStopsOkAndWritesNothing) {
  StoreWoman(EReferenceValues::kCurrent, EUnitSystem::kMetric);
  const std::string before = orvanel::test::ReadFile(Profile().Path());
  CCaloricNeedDlg need(Profile(), nullptr);
  need.show();
  Type(need, IDC_NEED_AGE, "50");
  Type(need, IDC_NEED_WEIGHT, "200kg");
  need.Button(IDOK)->click();
  EXPECT_EQ(need.result(), 0);
  EXPECT_TRUE(need.isVisible());
  EXPECT_EQ(m_messages, QStringList{"200 kg is out of range: 45.4 to 136 kg."});
  EXPECT_EQ(orvanel::test::ReadFile(Profile().Path()), before);
  Type(need, IDC_NEED_AGE, "101");
  Type(need, IDC_NEED_WEIGHT, "72");
  need.Button(IDOK)->click();
  EXPECT_EQ(m_messages.last(), "Please enter an integer between 19 and 100.");
  EXPECT_EQ(orvanel::test::ReadFile(Profile().Path()), before);
}

}  // namespace
