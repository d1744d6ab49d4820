#include "calc/ui/about_you_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <optional>

#include "app/session.h"
#include "base/profile.h"
#include "base/ui/message_box.h"
#include "graph/ui/spin_control.h"
#include "res/control_ids.h"
#include "support/temp_dir.h"

namespace {

class AboutYou : public ::testing::Test {
 protected:
  void SetUp() override {
    m_answers.emplace([this](const QString& text, EMessageButtons, EMessageIcon) {
      m_messages << text;
      return EMessageAnswer::kOk;
    });
  }
  static CProfile& Profile() { return RunningSession().Profile(); }
  static void Type(CAboutYouDlg& d, int id, const QString& text) {
    d.Edit(id)->selectAll();
    QTest::keyClicks(d.Edit(id), text);
  }
  static void Show(CAboutYouDlg& d) {
    d.show();
    QApplication::setActiveWindow(&d);
  }

  QStringList m_messages;
  std::optional<CScopedMessageAnswers> m_answers;
};

// The woman of 45 answers with the keyboard alone: Alt+F, Alt+A and her age, Tab and her
// height, Tab and her weight, Tab and her goal, Alt+Y and her activity, Alt+N for the current
// values, Return. Metric from the locale; the energy follows as she types.
TEST_F(AboutYou, AnsweredByKeysInMetricUnits) {
  CAboutYouDlg d(Profile(), EUnitSystem::kMetric, nullptr);
  Show(d);
  EXPECT_EQ(d.windowTitle(), "About you");
  EXPECT_TRUE(d.IsChecked(IDC_PERSON_METRIC));
  EXPECT_EQ(d.ItemText(IDC_PERSON_HEIGHT), "172.7 cm");  // the calculators' 5'8"
  EXPECT_EQ(d.ItemText(IDC_PERSON_WEIGHT), "81.6 kg");
  QTest::keyClick(&d, Qt::Key_F, Qt::AltModifier);
  QTest::qWait(200);  // a mnemonic clicks its button as a short press does
  QTest::keyClick(&d, Qt::Key_A, Qt::AltModifier);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("45"));
  for (const char* value : {"165", "72", "67"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(value));
  }
  QTest::keyClick(&d, Qt::Key_Y, Qt::AltModifier);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
  QTest::keyClick(&d, Qt::Key_N, Qt::AltModifier);
  QTest::qWait(200);
  EXPECT_EQ(d.ItemText(IDC_PERSON_TARGET),
            "To keep your weight: 1850 kcal a day. For your goal: 1200 kcal a day, the least a "
            "day should bring; at that the goal takes about 98 days.");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(m_messages.isEmpty());
  const SPerson p = ReadPerson(Profile());
  EXPECT_TRUE(p.confirmed);
  EXPECT_EQ(p.sex, ESex::kFemale);
  EXPECT_EQ(p.age, 45);
  EXPECT_EQ(p.heightCm, 165);
  EXPECT_EQ(p.weightKg, 72);
  EXPECT_EQ(p.goalKg, 67);
  EXPECT_EQ(p.activity, 3);
  EXPECT_EQ(p.reference, EReferenceValues::kCurrent);
  EXPECT_EQ(p.units, EUnitSystem::kMetric);
}

// The units change what the fields show, never what they hold; what is typed may be in
// any unit.
TEST_F(AboutYou, UnitsAreHowTheFieldsShow) {
  CAboutYouDlg d(Profile(), EUnitSystem::kMetric, nullptr);
  Show(d);
  Type(d, IDC_PERSON_HEIGHT, "165");
  Type(d, IDC_PERSON_WEIGHT, "159lb");
  d.Button(IDC_PERSON_US)->click();
  EXPECT_EQ(d.ItemText(IDC_PERSON_HEIGHT), "5 ft 5 in");
  EXPECT_EQ(d.ItemText(IDC_PERSON_WEIGHT), "159 lb");
  // An arrow adds an inch to the height as it is, 165 cm.
  emit d.ControlAs<SpinControl>(IDC_PERSON_SPIN_HEIGHT)->Event(kSpinUp);
  EXPECT_EQ(d.ItemText(IDC_PERSON_HEIGHT), "5 ft 6 in");
  d.Button(IDC_PERSON_METRIC)->click();
  EXPECT_EQ(d.ItemText(IDC_PERSON_HEIGHT), "167.5 cm");
  EXPECT_EQ(d.ItemText(IDC_PERSON_WEIGHT), "72.1 kg");
  d.Button(IDC_PERSON_KJ)->click();
  EXPECT_TRUE(d.ItemText(IDC_PERSON_TARGET).contains(" kJ a day"))
      << d.ItemText(IDC_PERSON_TARGET).toStdString();
  d.accept();
  const SPerson p = ReadPerson(Profile());
  EXPECT_NEAR(p.heightCm, 165 + kCentimetresPerInch, 1e-9);
  EXPECT_NEAR(p.weightKg, 159 * kKilogramsPerPound, 1e-9);
  EXPECT_EQ(p.energy, EEnergyUnit::kKj);
}

// A birth date in place of the age, a goal date in place of the rate; a date that does not
// exist stops OK with its message and writes nothing.
TEST_F(AboutYou, DatesAndTheirRefusal) {
  CAboutYouDlg d(Profile(), EUnitSystem::kUs, nullptr);
  Show(d);
  Type(d, IDC_PERSON_AGE, "1981-02-30");
  d.Button(IDOK)->click();
  EXPECT_EQ(m_messages, QStringList{"Please enter a date as YYYY-MM-DD."});
  EXPECT_FALSE(ProfileHasPerson(Profile()));
  Type(d, IDC_PERSON_AGE, "1981-06-30");
  Type(d, IDC_PERSON_GOAL, "170");
  d.Button(IDC_PERSON_BY_DATE)->click();
  EXPECT_FALSE(d.Edit(IDC_PERSON_RATE)->isEnabled());
  Type(d, IDC_PERSON_GOAL_DATE, "2027-06-01");
  Type(d, IDC_PERSON_ACTIVITY, "11");
  d.Button(IDOK)->click();
  EXPECT_EQ(m_messages.last(), "Please enter an integer between 1 and 10.");
  EXPECT_FALSE(ProfileHasPerson(Profile()));
  Type(d, IDC_PERSON_ACTIVITY, "4");
  d.Button(IDOK)->click();
  const SPerson p = ReadPerson(Profile());
  ASSERT_TRUE(p.birthDate);
  EXPECT_EQ(DateText(*p.birthDate), "1981-06-30");
  ASSERT_TRUE(p.goalDate);
  EXPECT_EQ(DateText(*p.goalDate), "2027-06-01");
  EXPECT_EQ(WholePounds(p.goalKg), 170);
  EXPECT_EQ(p.activity, 4);
  EXPECT_EQ(p.units, EUnitSystem::kUs);
}

// A person answered before opens as answered, in its own units whatever the locale.
TEST_F(AboutYou, ReopensAsAnswered) {
  SPerson p;
  p.sex = ESex::kFemale;
  p.weightKg = 72;
  p.units = EUnitSystem::kUs;
  p.reference = EReferenceValues::kCurrent;
  p.confirmed = true;
  WritePerson(Profile(), p);
  CAboutYouDlg d(Profile(), EUnitSystem::kMetric, nullptr);
  EXPECT_TRUE(d.IsChecked(IDC_PERSON_US));
  EXPECT_TRUE(d.IsChecked(IDC_PERSON_FEMALE));
  EXPECT_TRUE(d.IsChecked(IDC_PERSON_CURRENT));
  EXPECT_EQ(d.ItemText(IDC_PERSON_WEIGHT), "159 lb");
  EXPECT_EQ(d.Person(), p);
  d.reject();
  EXPECT_EQ(ReadPerson(Profile()), p);
}

}  // namespace
