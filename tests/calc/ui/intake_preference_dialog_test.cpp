/*
 * Tests the dialog that holds a low and a high intake limit for nine nutrients. Limits come from
 * the profile or, where nothing is stored, from suggestions that need a caloric need; without one
 * the constructor first runs another dialog, so a test either answers it or stores the need
 * beforehand. OK checks the fields, then writes ordered ranges to the profile and to the session's
 * intake targets. A bad field produces a message and leaves both the dialog open and the profile
 * unchanged.
 */
#include "calc/ui/intake_preference_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/message_box.h"
#include "calc/ui/dialog_driver.h"
#include "graph/ui/button_3d.h"
#include "planner/analysis_values.h"
#include "support/first_run_profile.h"

namespace {

// Rows count from 1 to 9, so the low fields are 1221 to 1229 and the high ones 1231 to 1239.
QString From(const CIntakePreferenceDlg& d, int row) { return d.ItemText(1220 + row); }
QString To(const CIntakePreferenceDlg& d, int row) { return d.ItemText(1230 + row); }

// Records message texts and answers OK.
struct SMessages {
  // The handler below captures this, so an object must stay where it was made. The list is
  // declared first and therefore outlives the handler that appends to it.
  QStringList texts;
  CScopedMessageAnswers answers{[this](const QString& t, EMessageButtons, EMessageIcon) {
    texts << t;
    return EMessageAnswer::kOk;
  }};
};

TEST(IntakePreferenceDialog, OpensWithSuggestionsAfterAskingForTheCaloricNeed) {
  // No caloric need stored yet: its dialog comes first.
  orvanel::test::CModalDriver driver([](QDialog* d, int) { d->accept(); });
  // The caloric need dialog runs inside this constructor, so the driver must already be polling to
  // accept it.
  CIntakePreferenceDlg d(RunningSession().Profile(), RunningSession().IntakeTargets(), nullptr);
  EXPECT_EQ(driver.Seen(), 1);
  EXPECT_EQ(d.windowTitle(), "NUTRIENT INTAKE PREFERENCE");
  // Rows 1, 7, 8 and 9 span 10 percent to either side of a value: 2385 and 2915 lie around 2650.
  const char* from[] = {"2385", "58", "331", "44", "0", "500", "27", "2250", "720"};
  const char* to[] = {"2915", "71", "496", "88", "300", "2400", "33", "2750", "880"};
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(From(d, k), from[k - 1]) << k;
    EXPECT_EQ(To(d, k), to[k - 1]) << k;
    EXPECT_EQ(d.ItemText(1240 + k), "Use RDA");
  }
}

TEST(IntakePreferenceDialog, UseRdaRefillsOnlyItsRowAndOkStoresOrderedRanges) {
  orvanel::test::StoreCaloricNeedAnswer(RunningSession().Profile());
  CProfile& p = RunningSession().Profile();
  // Stored text is read up to the first character that is no digit, which gives 12.
  WriteProfileText(NipLowKey(3), "12abc", p);
  WriteProfileText(NipLowKey(4), "1", p);
  WriteProfileText(NipHighKey(4), "2", p);
  CIntakePreferenceDlg d(RunningSession().Profile(), RunningSession().IntakeTargets(), nullptr);
  d.show();
  EXPECT_EQ(From(d, 3), "12");
  EXPECT_EQ(To(d, 3), "496");  // T3 empty: the suggestion
  EXPECT_EQ(From(d, 4), "1");

  // The limits of row 1 are entered the wrong way round, to be put in order by OK.
  d.SetItemText(1221, "300");
  d.SetItemText(1231, "100");
  QTest::mouseClick(d.ControlAs<Button3D>(1244), Qt::LeftButton);
  EXPECT_EQ(From(d, 4), "44");
  EXPECT_EQ(To(d, 4), "88");
  EXPECT_EQ(From(d, 1), "300");  // typed values of other rows stay
  EXPECT_EQ(To(d, 1), "100");

  QTest::mouseClick(d.Button(1), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The smaller number becomes the low limit, whichever field it was typed in.
  EXPECT_EQ(ReadProfileText(NipLowKey(1), p), "100");
  EXPECT_EQ(ReadProfileText(NipHighKey(1), p), "300");
  EXPECT_EQ(ReadProfileText(NipLowKey(3), p), "12");
  EXPECT_EQ(ReadProfileText(NipHighKey(4), p), "88");
  // OK also updates the session's targets, whose arrays are indexed by the row number.
  EXPECT_EQ(RunningSession().IntakeTargets().PreferredLow()[1], 100);
  EXPECT_EQ(RunningSession().IntakeTargets().PreferredHigh()[1], 300);
  // Row 9 was not edited, so its suggestion is taken over as a preference.
  EXPECT_EQ(RunningSession().IntakeTargets().PreferredLow()[9], 720);
}

TEST(IntakePreferenceDialog, InvalidFieldsKeepTheDialogOpenAndStoreNothing) {
  orvanel::test::StoreCaloricNeedAnswer(RunningSession().Profile());
  CProfile& p = RunningSession().Profile();
  const struct {
    int field;
    const char* text;
    const char* message;
  } cases[] = {
      {1225, "10000", "Please enter an integer between 0 and 9999."},
      {1239, "-1", "Please enter an integer between 0 and 9999."},
      {1232, "abc", "Please enter an integer."},
  };
  for (const auto& c : cases) {
    // Made anew for each case, so the list starts empty, and before the click, so that the message
    // is answered at once.
    SMessages messages;
    CIntakePreferenceDlg d(RunningSession().Profile(), RunningSession().IntakeTargets(), nullptr);
    d.show();
    QApplication::setActiveWindow(&d);
    d.SetItemText(c.field, QString::fromLatin1(c.text));
    QTest::mouseClick(d.Button(1), Qt::LeftButton);
    EXPECT_EQ(messages.texts, QStringList{QString::fromLatin1(c.message)}) << c.text;
    EXPECT_TRUE(d.isVisible()) << c.text;
    // The focus goes to the offending field, ready for correction.
    EXPECT_EQ(d.focusWidget(), d.Edit(c.field)) << c.text;
    // Row 1 is valid in these cases, so an empty entry shows that no row is stored while another
    // one fails.
    EXPECT_EQ(ReadProfileText(NipLowKey(1), "none", p), "none") << c.text;
    d.reject();
  }
  EXPECT_EQ(ReadProfileText(NipHighKey(9), "none", p), "none");
}

}  // namespace
