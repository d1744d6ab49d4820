/*
 * Checks the cholesterol calculator from its reference tables and classes to the heart risk, the
 * LDL estimate, the spin steps and the stored profile. The four values sit in one array indexed by
 * ELipid, in the order TC, LDL, HDL, triglycerides. They are unsigned 16-bit numbers, so an LDL
 * estimate below zero wraps to a large one, and the class lookup, the spin and the profile code
 * each have to recognise it. The profile test works on the running session's profile and builds on
 * its own earlier writes, so its steps must stay in order.
 */
#include "calc/cholesterol_profile.h"

#include <gtest/gtest.h>

#include "app/session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/string_table.h"
#include "res/string_ids.h"

namespace {

// Turns the class id into its text, so that the table below can state the words themselves.
std::string Class(ELipid l, uint16_t v, uint16_t ageGroup) {
  return StringOrEmpty(CholesterolClassId(l, v, ageGroup));
}

TEST(Cholesterol, ReferenceTablesByIndex) {
  // The arguments after the lipid are sex, level and age group. Level 1 supplies the defaults of a
  // fresh profile: 207 here is the TC that ReadCholesterolProfile gives for sex 0 and age group 2.
  EXPECT_EQ(CholesterolReference(kTc, 0, 1, 2), 207);
  EXPECT_EQ(CholesterolReference(kTc, 1, 2, 4), 252);
  EXPECT_EQ(CholesterolReference(kLdl, 1, 0, 0), 86);
  EXPECT_EQ(CholesterolReference(kHdl, 0, 2, 4), 62);
  EXPECT_EQ(CholesterolReference(kHdl, 1, 1, 3), 61);
  EXPECT_EQ(CholesterolReference(kTri, 0, 0, 0), 67);
  EXPECT_EQ(CholesterolReference(kTri, 1, 2, 4), 153);
}

TEST(Cholesterol, Classifications) {
  const struct {
    ELipid lipid;
    uint16_t value, ageGroup;
    const char* text;
  } cases[] = {
      {kTc, 199, 1, "DESIRABLE"},
      {kTc, 200, 1, "BORDERLINE HIGH"},
      {kTc, 235, 1, "BORDERLINE HIGH"},
      {kTc, 235, 0, "HIGH"},  // + 20 for "20 - 29"
      {kTc, 240, 4, "HIGH"},
      {kLdl, 129, 2, "DESIRABLE"},
      {kLdl, 130, 2, "BORDERLINE HIGH"},
      {kLdl, 159, 2, "BORDERLINE HIGH"},
      {kLdl, 160, 2, "HIGH"},
      {kLdl, 140, 0, "HIGH"},
      {kHdl, 34, 2, "LOW"},
      {kHdl, 35, 2, "BORDERLINE LOW"},
      {kHdl, 45, 0, "BORDERLINE LOW"},
      {kHdl, 46, 2, "DESIRABLE"},
      {kTri, 149, 2, "DESIRABLE"},
      {kTri, 150, 2, "BORDERLINE HIGH"},
      {kTri, 250, 2, "HIGH"},
      {kTri, 500, 2, "VERY HIGH"},
  };
  // Age group 0 adds 20 to TC and LDL before the bounds apply: LDL 140 counts as 160, which is
  // high. HDL gets no such addition, or 45 + 20 = 65 would be desirable instead of borderline low.
  for (const auto& c : cases) {
    EXPECT_EQ(Class(c.lipid, c.value, c.ageGroup), c.text) << c.lipid << " " << c.value;
  }
  // -12 is held as 65524, which must not pass for a very high LDL; id 0 means no class.
  EXPECT_EQ(CholesterolClassId(kLdl, static_cast<uint16_t>(-12), 2), 0);  // estimate below 1
  EXPECT_EQ(CholesterolClassId(kLdl, 0, 2), 0);
}

TEST(Cholesterol, HeartRisk) {
  const struct {
    uint16_t tc, hdl;
    int16_t sex;
    uint16_t ratio;
    const char* text;
  } cases[] = {
      {207, 44, 0, 47, "Average"},
      {170, 50, 0, 34, "Low"},
      {170, 50, 1, 34, "Low"},
      {165, 50, 0, 33, "Very Low (0.5 times average)"},
      {165, 50, 1, 33, "Low"},
      {200, 40, 1, 50, "Moderate (2 times average)"},
      {200, 40, 0, 50, "Moderate (2 times average)"},
      {500, 1, 0, 5000, "Very High (3 times average)"},
      {229, 10, 0, 229, "High (2+ times average)"},
      {110, 10, 1, 110, "Very High (3 times average)"},
  };
  for (const auto& c : cases) {
    // The ratio is kept in tenths with the rest dropped: 207 x 10 / 44 = 47.05, so 47. The bounds
    // depend on sex, where 1 is female: 33 is very low for a man but only low for a woman, and 110
    // is already very high for her.
    const uint16_t r = CholesterolRatio(c.tc, c.hdl);
    EXPECT_EQ(r, c.ratio) << c.tc << "/" << c.hdl;
    EXPECT_EQ(StringOrEmpty(HeartRiskId(r, c.sex)), c.text) << c.tc << "/" << c.hdl << " " << c.sex;
  }
}

TEST(Cholesterol, EstimateLdl) {
  // The estimate is TC - HDL - triglycerides x 2 / 11, the last term as a whole number: 200 - 50 -
  // 27 = 123.
  EXPECT_EQ(EstimateLdl(200, 50, 150), 123);      // 150 x 2 / 11 = 27.27 -> 27
  EXPECT_EQ(EstimateLdl(200, 50, 11), 148);       // exactly 2
  const uint16_t low = EstimateLdl(60, 50, 100);  // 60 - 50 - 18 = -8
  EXPECT_EQ(static_cast<int16_t>(low), -8);
  EXPECT_TRUE(LdlIsEstimateBelowOne(low));
  EXPECT_TRUE(LdlIsEstimateBelowOne(EstimateLdl(68, 50, 100)));  // exactly 0
  EXPECT_FALSE(LdlIsEstimateBelowOne(1));
}

TEST(Cholesterol, SpinsKeepBoundsAndTheTcCap) {
  SCholesterolProfile p;
  // HDL starts one below TC and triglycerides at their own bound, so one step reaches the cap and
  // the next reports no change.
  p.value = {180, 100, 179, 500};
  EXPECT_TRUE(CholesterolSpin(&p, kHdl, true));
  EXPECT_EQ(p.value[kHdl], 180);
  EXPECT_FALSE(CholesterolSpin(&p, kHdl, true));  // stops at TC
  EXPECT_FALSE(CholesterolSpin(&p, kTri, true));
  EXPECT_EQ(p.value[kTri], 500);
  p.value[kTc] = 90;  // TC lowered below LDL: the next step up sets the cap
  EXPECT_TRUE(CholesterolSpin(&p, kLdl, true));
  EXPECT_EQ(p.value[kLdl], 90);
  p.value[kTc] = 1;
  EXPECT_FALSE(CholesterolSpin(&p, kTc, false));
  EXPECT_EQ(p.value[kTc], 1);
  p.value[kLdl] = static_cast<uint16_t>(-8);  // an estimate below 1 steps to 1, not to 65527
  EXPECT_TRUE(CholesterolSpin(&p, kLdl, false));
  EXPECT_EQ(p.value[kLdl], 1);
}

TEST(Cholesterol, ProfileReadAndWrite) {
  CProfile& p = RunningSession().Profile();
  SCholesterolProfile c = ReadCholesterolProfile(p);
  EXPECT_EQ(c.ageGroup, 2);
  EXPECT_EQ(c.sex, 0);
  EXPECT_EQ(c.value, (std::array<uint16_t, 4>{207, 138, 44, 123}));

  // No lipid value is stored yet, so all four defaults follow the stored sex and the age group
  // after 9 is forced to 4.
  WriteProfileInt(kCholesterolSex, 1, p);
  WriteProfileInt(kCholesterolAgeGroup, 9, p);
  c = ReadCholesterolProfile(p);
  EXPECT_EQ(c.ageGroup, 4);
  EXPECT_EQ(c.value, (std::array<uint16_t, 4>{226, 150, 61, 110}));  // female "60+" defaults

  WriteProfileInt(kCholesterolSex, 7, p);  // not in the tables: taken as male
  WriteProfileInt(kCholesterolTc, 0, p);
  WriteProfileInt(kCholesterolLdl, 600, p);
  WriteProfileInt(kCholesterolHdl, -1, p);
  // Each value is forced into 1 to 500 by itself, with -1 ending at the top. The TC cap belongs to
  // the spin and is not applied here: HDL reads 500 beside a TC of 1. Triglycerides were never
  // written and keep the default for a man in age group 4.
  c = ReadCholesterolProfile(p);
  EXPECT_EQ(c.sex, 0);
  EXPECT_EQ(c.value, (std::array<uint16_t, 4>{1, 500, 500, 116}));

  c.value = {200, static_cast<uint16_t>(-8), 50, 150};
  c.sex = 1;
  c.ageGroup = 0;
  // The LDL key must be present but empty. A missing key would read back as the reference default,
  // and the estimate below 1 would turn into an ordinary value.
  WriteCholesterolProfile(p, c);
  EXPECT_EQ(ReadProfileInt(kCholesterolSex, -1, p), 1);
  EXPECT_EQ(ReadProfileInt(kCholesterolAgeGroup, -1, p), 0);
  // Not -8, which would read as 500, nor 1, which would read as "DESIRABLE": nothing.
  EXPECT_EQ(p.ReadText(kCholesterolLdl.section, kCholesterolLdl.key, "absent"), "");
  EXPECT_EQ(ReadProfileInt(kCholesterolTri, -1, p), 150);
  c = ReadCholesterolProfile(p);
  EXPECT_TRUE(LdlIsEstimateBelowOne(c.value[kLdl]));  // shown "NA" again
  EXPECT_EQ(CholesterolClassId(kLdl, c.value[kLdl], c.ageGroup), 0);
  EXPECT_EQ(c.value[kTc], 200);
}

}  // namespace

namespace {

// The adult treatment guidelines' classes at each bound, the same at every age.
TEST(Cholesterol, CurrentClassesAtTheirBounds) {
  struct {
    ELipid lipid;
    uint16_t value;
    int id;
  } cases[] = {
      {kTc, 199, IDS_CLASS_DESIRABLE},
      {kTc, 200, IDS_CLASS_BORDERLINE_HIGH},
      {kTc, 239, IDS_CLASS_BORDERLINE_HIGH},
      {kTc, 240, IDS_CLASS_HIGH},
      {kLdl, 99, IDS_CLASS_OPTIMAL},
      {kLdl, 100, IDS_CLASS_NEAR_OPTIMAL},
      {kLdl, 129, IDS_CLASS_NEAR_OPTIMAL},
      {kLdl, 130, IDS_CLASS_BORDERLINE_HIGH},
      {kLdl, 159, IDS_CLASS_BORDERLINE_HIGH},
      {kLdl, 160, IDS_CLASS_HIGH},
      {kLdl, 189, IDS_CLASS_HIGH},
      {kLdl, 190, IDS_CLASS_VERY_HIGH},
      {kHdl, 36, IDS_CLASS_LOW},
      {kHdl, 39, IDS_CLASS_LOW},
      {kHdl, 40, IDS_CLASS_NORMAL},
      {kHdl, 59, IDS_CLASS_NORMAL},
      {kHdl, 60, IDS_CLASS_HIGH},
      {kTri, 149, IDS_CLASS_NORMAL},
      {kTri, 150, IDS_CLASS_BORDERLINE_HIGH},
      {kTri, 199, IDS_CLASS_BORDERLINE_HIGH},
      {kTri, 200, IDS_CLASS_HIGH},
      {kTri, 499, IDS_CLASS_HIGH},
      {kTri, 500, IDS_CLASS_VERY_HIGH},
  };
  // Apart from HDL 36, the rows come in pairs on either side of a bound, such as LDL 189 and 190,
  // so a bound off by one fails.
  for (const auto& c : cases)
    EXPECT_EQ(CholesterolClassIdCurrent(c.lipid, c.value), c.id) << c.lipid << " " << c.value;
  // Classic keeps its own: HDL 36 is only borderline low there.
  EXPECT_EQ(CholesterolClassId(kHdl, 36, 2), IDS_CLASS_BORDERLINE_LOW);
}

}  // namespace
