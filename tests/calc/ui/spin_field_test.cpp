#include "calc/ui/spin_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <cmath>

#include "base/ui/message_box.h"
#include "graph/ui/spin_control.h"

namespace {

struct SFieldFixture : ::testing::Test {
  SFieldFixture() {
    edit = new QLineEdit(&window);
    spin = new SpinControl(&window);
    window.show();
    QApplication::setActiveWindow(&window);
  }
  void Type(const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // OK as a dialog presses it; the messages it gives.
  bool Commit(CSpinField* f) {
    const CScopedMessageAnswers answers([this](const QString& text, EMessageButtons, EMessageIcon) {
      messages << text;
      return EMessageAnswer::kOk;
    });
    return f->Commit(&window);
  }

  QWidget window;
  QLineEdit* edit;
  SpinControl* spin;
  QStringList messages;
};

using SpinField = SFieldFixture;

TEST_F(SpinField, ArrowsStepWithinTheRangeAndTypingIsReadAtOnce) {
  CSpinField* f = CSpinField::Count(edit, spin, 20, 65, 64, &window);
  QSignalSpy changed(f, &CSpinField::ValueChanged);
  emit spin->Event(kSpinUp);
  emit spin->Event(kSpinUp);
  EXPECT_EQ(edit->text(), "65");
  EXPECT_EQ(changed.count(), 1);  // at the bound nothing changes

  Type("45");
  EXPECT_EQ(f->Value(), 45);
  EXPECT_EQ(changed.count(), 2);
  emit spin->Event(kSpinDown);
  EXPECT_EQ(edit->text(), "44");
  EXPECT_TRUE(Commit(f));
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(f->Changed());
}

// A typed value out of range, or not a number, is refused by name of the range; the value
// stays what it was and the field keeps the focus.
TEST_F(SpinField, OkRefusesWhatIsOutOfRangeOrUnreadable) {
  CSpinField* f = CSpinField::Count(edit, spin, 20, 65, 40, &window);
  for (const char* text : {"70", "4x", ""}) {
    Type(QString::fromLatin1(text));
    messages.clear();
    EXPECT_FALSE(Commit(f)) << text;
    EXPECT_EQ(f->Value(), 40);
    EXPECT_TRUE(edit->hasFocus());
  }
  messages.clear();
  Type("70");
  Commit(f);
  EXPECT_EQ(messages, QStringList{"Please enter an integer between 20 and 65."});
  Type("x");
  Commit(f);
  EXPECT_EQ(messages.last(), "Please enter an integer.");
}

// A weight in kilograms takes any unit; what it shows is kilograms, and a range is named in
// the unit the value was typed in.
TEST_F(SpinField, QuantitiesInTheirUnits) {
  const double lbKg = kKilogramsPerPound;
  CSpinField* f =
      CSpinField::Quantity(edit, spin, EUnit::kKilogram, 100 * lbKg, 300 * lbKg, 1, 1, 72, &window);
  EXPECT_EQ(edit->text(), "72");
  Type("159lb");
  ASSERT_TRUE(Commit(f));
  EXPECT_EQ(edit->text(), "72.1");
  EXPECT_NEAR(f->SiValue(), 159 * lbKg, 1e-9);
  emit spin->Event(kSpinUp);
  EXPECT_EQ(edit->text(), "73.1");

  Type("400lb");
  EXPECT_FALSE(Commit(f));
  EXPECT_EQ(messages.last(), "400 lb is out of range: 100 to 300 lb.");
  Type("20");
  EXPECT_FALSE(Commit(f));
  EXPECT_EQ(messages.last(),
            "20 kg is out of range: 45.4 to 136 kg. 20 without a unit is in kilograms.");
  Type("-3kg");
  EXPECT_FALSE(Commit(f));
  EXPECT_TRUE(messages.last().startsWith("\"-3kg\" is below zero."));
  EXPECT_NEAR(f->SiValue(), 159 * lbKg + 1, 1e-9);  // what the refused texts left
}

TEST_F(SpinField, HeightInFeetAndInches) {
  CSpinField* f = CSpinField::Quantity(edit, spin, EUnit::kInch, 48, 85, 1, 0, 68, &window);
  f->SetFormatter([](double inches) {
    const long i = std::lround(inches);
    return QStringLiteral("%1'%2\"").arg(i / 12).arg(i % 12);
  });
  EXPECT_EQ(edit->text(), "5'8\"");
  for (const char* text : {"5ft5in", "165cm", "65", "5' 5\""}) {
    Type(QString::fromLatin1(text));
    ASSERT_TRUE(Commit(f)) << text;
    EXPECT_EQ(f->WholeValue(), 65) << text;
    EXPECT_EQ(edit->text(), "5'5\"");
  }
  Type("5ft13in");
  EXPECT_FALSE(Commit(f));
  EXPECT_TRUE(messages.last().contains("inches after the feet run to 11"));
}

}  // namespace
