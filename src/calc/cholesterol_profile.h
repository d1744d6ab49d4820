#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "base/profile_keys.h"

class CProfile;

enum ELipid : int { kTc = 0, kLdl, kHdl, kTri };
inline constexpr int kLipidCount = 4;
inline constexpr int kAgeGroupCount = 5;  // "20 - 29" ... "60+"
inline constexpr uint16_t kLipidMin = 1, kLipidMax = 500;

// Reference value in mg/dl: sex 0 male, 1 female; level 0 "Bot", 1 "Mid", 2 "Top".
int16_t CholesterolReference(ELipid lipid, int sex, int level, int ageGroup);

struct SCholesterolProfile {
  uint16_t ageGroup = kCholesterolAgeGroup.def;
  int16_t sex = 0;
  // Indexed by ELipid. LDL may hold an estimate below 1 (see LdlIsEstimateBelowOne).
  std::array<uint16_t, kLipidCount> value{};
};

// "Cholesterol Profile": age group up to 4 (2); sex (0), any value but 1 taken as male;
// each value 1 to 500, defaulting to the "Mid" reference of the sex and age group.
SCholesterolProfile ReadCholesterolProfile(const CProfile& profile);
// "Sex", "Age Group", "TC", "LDL", "HDL", "TRI", in that order.
void WriteCholesterolProfile(CProfile& profile, const SCholesterolProfile& p);

// String id of the classification of one value; 0 (none) for an LDL estimate below 1.
int CholesterolClassId(ELipid lipid, uint16_t value, uint16_t ageGroup);
// The same by the adult treatment guidelines (the current values), for any age: total < 200
// desirable, 200-239 borderline high, >= 240 high; LDL < 100 optimal, 100-129 near optimal,
// 130-159 borderline high, 160-189 high, >= 190 very high; HDL < 40 low, >= 60 high, between
// normal; triglycerides < 150 normal, 150-199 borderline high, 200-499 high, >= 500 very high.
int CholesterolClassIdCurrent(ELipid lipid, uint16_t value);
// TC x 10 / HDL, in tenths.
uint16_t CholesterolRatio(uint16_t tc, uint16_t hdl);
// String id of the heart disease risk of the ratio for the sex.
int HeartRiskId(uint16_t ratio, int16_t sex);

// TC - HDL - 2/11 TRI (the last term truncated), formed in 16 bits.
uint16_t EstimateLdl(uint16_t tc, uint16_t hdl, uint16_t tri);
// An estimate of 0 or less has no meaning as a value.
bool LdlIsEstimateBelowOne(uint16_t ldl);
// A value as the dialog shows it; an LDL estimate below 1 as every negative number, "NA".
std::string LipidValueText(ELipid lipid, uint16_t value);

// One spin step of a value; LDL and HDL are capped by TC. True when the value changed.
bool CholesterolSpin(SCholesterolProfile* p, ELipid lipid, bool up);
