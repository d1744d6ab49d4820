#include "calc/person.h"

#include <gtest/gtest.h>

#include "base/profile.h"
#include "support/temp_dir.h"

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

CDate Date(int y, unsigned m, unsigned d) { return CDate{year(y), month(m), day(d)}; }

// The woman of 45 who wants to lose 5 kg, as she answers "About you".
SPerson Woman() {
  SPerson p;
  p.sex = ESex::kFemale;
  p.age = 45;
  p.heightCm = 165;
  p.weightKg = 72;
  p.goalKg = 67;
  p.weeklyRateKg = 0.5;
  p.activity = 3;
  p.units = EUnitSystem::kMetric;
  p.energy = EEnergyUnit::kKj;
  p.reference = EReferenceValues::kCurrent;
  p.confirmed = true;
  return p;
}

class PersonTest : public ::testing::Test {
 protected:
  CProfile m_profile{orvanel::test::TestDir() / "orvanel.ini"};
};

TEST_F(PersonTest, FreshProfileHoldsTheCalculatorsDefaultsUnconfirmed) {
  EXPECT_FALSE(ProfileHasPerson(m_profile));
  const SPerson p = ReadPerson(m_profile);
  EXPECT_EQ(p, SPerson());
  EXPECT_FALSE(p.confirmed);
  EXPECT_EQ(WholePounds(p.weightKg), 180);
  EXPECT_EQ(WholeInches(p.heightCm), 68);
}

TEST_F(PersonTest, WrittenPersonReadsBackWhole) {
  SPerson p = Woman();
  p.birthDate = Date(1981, 6, 30);
  p.goalDate = Date(2027, 3, 14);
  WritePerson(m_profile, p);
  EXPECT_TRUE(ProfileHasPerson(m_profile));
  EXPECT_EQ(ReadPerson(m_profile), p);
  // A reader of the profile file by itself sees the same person.
  EXPECT_EQ(ReadPerson(CProfile(m_profile.Path())), p);

  // Pounds and inches survive the trip through kilograms and centimetres.
  SPerson us;
  us.weightKg = 181 * kKilogramsPerPound;
  us.goalKg = 163 * kKilogramsPerPound;
  us.heightCm = 71 * kCentimetresPerInch;
  WritePerson(m_profile, us);
  const SPerson back = ReadPerson(m_profile);
  EXPECT_EQ(WholePounds(back.weightKg), 181);
  EXPECT_EQ(WholePounds(back.goalKg), 163);
  EXPECT_EQ(WholeInches(back.heightCm), 71);
}

// An older profile's calculator keys give the person once; from the first write the
// person's own keys hold, whatever the old keys say later.
TEST_F(PersonTest, OldKeysMigrateOnce) {
  m_profile.WriteInt("Caloric Need", "Age", 45);
  m_profile.WriteInt("Caloric Need", "Weight", 148);
  m_profile.WriteInt("Caloric Need", "Ideal Weight", 148);
  m_profile.WriteInt("Caloric Need", "Activity", 3);
  m_profile.WriteInt("Recommended Weight", "Sex", 1);
  m_profile.WriteInt("Recommended Weight", "Height", 65);
  m_profile.WriteInt("Weight Control Plan", "Current Weight", 159);
  m_profile.WriteInt("CalExp", "Current Weight", 200);
  SPerson p = ReadPerson(m_profile);
  EXPECT_EQ(p.sex, ESex::kFemale);
  EXPECT_EQ(p.age, 45);
  EXPECT_EQ(WholeInches(p.heightCm), 65);
  EXPECT_EQ(WholePounds(p.weightKg), 159);  // the plan's weight before the expenditure's
  EXPECT_EQ(WholePounds(p.goalKg), 148);    // the classic caloric need's ideal weight
  EXPECT_EQ(p.activity, 3);
  EXPECT_EQ(p.units, EUnitSystem::kUs);
  EXPECT_TRUE(p.confirmed);
  EXPECT_FALSE(ProfileHasPerson(m_profile));

  WritePerson(m_profile, p);
  m_profile.WriteInt("Weight Control Plan", "Current Weight", 250);
  m_profile.WriteInt("Recommended Weight", "Sex", 0);
  EXPECT_EQ(ReadPerson(m_profile), p);
  // The old keys stay for older readers.
  EXPECT_EQ(m_profile.ReadInt("Caloric Need", "Ideal Weight", 0), 148);
}

TEST_F(PersonTest, OldKeysByTheirReferenceValues) {
  // Under the current values the caloric need dialog asked the weight itself, with sex
  // and height of its own; the ideal weight then is no goal.
  m_profile.WriteInt("Options", "Reference Values", 1);
  m_profile.WriteInt("Caloric Need", "Weight", 170);
  m_profile.WriteInt("Caloric Need", "Ideal Weight", 170);
  m_profile.WriteInt("Caloric Need", "Sex", 1);
  m_profile.WriteInt("Caloric Need", "Height", 62);
  m_profile.WriteInt("Recommended Weight", "Sex", 0);
  m_profile.WriteInt("BMI", "Height", 70);
  m_profile.WriteInt("Weight Control Plan", "Current Weight", 200);
  const SPerson p = ReadPerson(m_profile);
  EXPECT_EQ(p.reference, EReferenceValues::kCurrent);
  EXPECT_EQ(p.sex, ESex::kFemale);
  EXPECT_EQ(WholeInches(p.heightCm), 62);
  EXPECT_EQ(WholePounds(p.weightKg), 170);
  EXPECT_EQ(p.goalKg, p.weightKg);
  // No age was ever confirmed: the first start still asks.
  EXPECT_FALSE(p.confirmed);
}

TEST_F(PersonTest, DamagedOrOutOfRangeValuesAreForcedIntoRange) {
  WritePerson(m_profile, Woman());
  m_profile.WriteInt("Person", "Age", 130);
  m_profile.WriteText("Person", "Height", "12");
  m_profile.WriteText("Person", "Goal Weight", "72kg");
  m_profile.WriteText("Person", "Weekly Rate", "5");
  m_profile.WriteInt("Person", "Activity", -4);
  m_profile.WriteText("Person", "Birth Date", "1981-02-30");
  m_profile.WriteText("Person", "Units", "imperial");
  const SPerson p = ReadPerson(m_profile);
  EXPECT_EQ(p.age, kPersonAgeMax);
  EXPECT_EQ(p.heightCm, kPersonHeightMinCm);
  EXPECT_EQ(p.goalKg, 72);  // not a number: the weight itself
  EXPECT_EQ(p.weeklyRateKg, kPersonRateMaxKg);
  EXPECT_EQ(p.activity, kPersonActivityMin);
  EXPECT_FALSE(p.birthDate);
  EXPECT_EQ(p.units, EUnitSystem::kUs);
}

TEST(Person, AgeFromTheBirthDate) {
  SPerson p;
  p.age = 30;
  EXPECT_EQ(AgeOn(p, Date(2027, 1, 3)), 30);
  p.birthDate = Date(1981, 6, 30);
  EXPECT_EQ(AgeOn(p, Date(2027, 1, 3)), 45);
  EXPECT_EQ(AgeOn(p, Date(2027, 6, 29)), 45);
  EXPECT_EQ(AgeOn(p, Date(2027, 6, 30)), 46);
  p.birthDate = Date(2000, 2, 29);
  EXPECT_EQ(AgeOn(p, Date(2027, 2, 28)), 26);
  EXPECT_EQ(AgeOn(p, Date(2027, 3, 1)), 27);
}

TEST(Person, RateFromTheGoalDate) {
  SPerson p = Woman();
  EXPECT_EQ(WeeklyRateKg(p, Date(2027, 1, 3)), 0.5);
  p.goalDate = Date(2027, 3, 14);  // 70 days, 10 weeks for 5 kg
  EXPECT_DOUBLE_EQ(WeeklyRateKg(p, Date(2027, 1, 3)), 0.5);
  p.goalDate = Date(2027, 1, 10);  // 5 kg in a week: held to the largest rate
  EXPECT_EQ(WeeklyRateKg(p, Date(2027, 1, 3)), kPersonRateMaxKg);
  p.goalDate = Date(2026, 12, 1);  // past
  EXPECT_EQ(WeeklyRateKg(p, Date(2027, 1, 3)), kPersonRateMaxKg);
  p.goalDate = Date(2030, 1, 1);
  EXPECT_EQ(WeeklyRateKg(p, Date(2027, 1, 3)), kPersonRateMinKg);
}

TEST(Person, Dates) {
  EXPECT_EQ(ParseDate("2027-01-03"), Date(2027, 1, 3));
  EXPECT_EQ(DateText(Date(2027, 1, 3)), "2027-01-03");
  for (const char* bad :
       {"", "2027-1-3", "2027-02-29", "2027-13-01", "27-01-03x", "2027/01/03", "2027-01-3 "})
    EXPECT_FALSE(ParseDate(bad)) << bad;
}

}  // namespace
