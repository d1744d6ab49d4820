/*
 * Holds the reference table and rules behind the four lipid values: reading and storing them,
 * classing them, the ratio with its risk, the LDL estimate and the spin step. An LDL estimate may
 * fall below 1 and is then carried as a wrapped 16-bit number, so the code that handles LDL asks
 * LdlIsEstimateBelowOne before treating it as a quantity. Such an estimate is stored as an empty
 * text and comes back as -1.
 */
#include "calc/cholesterol_profile.h"

#include <algorithm>

#include "base/profile.h"
#include "base/profile_keys.h"
#include "calc/stored_range.h"
#include "food/number_text.h"
#include "res/string_ids.h"

namespace {

// Per value: index sex x 15 + level x 5 + age group.
using CTable = std::array<int16_t, 30>;
// Rows follow ELipid. A woman's middle total cholesterol in age group 2 is at 1 x 15 + 1 x 5 + 2 =
// 22, which is 197.
constexpr std::array<CTable, kLipidCount> kReference = {{
    {153, 172, 185, 188, 189, 172, 194, 207, 211, 210, 194, 218, 231, 235, 234,
     152, 161, 175, 196, 204, 172, 180, 197, 219, 226, 192, 201, 221, 244, 252},
    {91, 109, 118, 121, 123, 109, 128, 138, 144, 145, 128, 149, 160, 165, 168,
     86, 94,  105, 116, 126, 105, 113, 125, 140, 150, 122, 134, 148, 164, 176},
    {38, 37, 37, 37, 40, 45, 44, 44, 45, 49, 51, 51, 52, 53, 62,
     46, 45, 48, 50, 50, 53, 54, 57, 61, 61, 63, 64, 67, 72, 74},
    {67, 78, 88, 87, 85, 91, 109, 123, 122, 116, 128, 160, 174, 175, 159,
     59, 59, 67, 79, 82, 80, 79,  91,  105, 110, 108, 110, 127, 145, 153},
}};

// Indexed by ELipid like the table, so the order here must stay that of the enum.
constexpr std::array<SProfileInt, kLipidCount> kKeys = {kCholesterolTc, kCholesterolLdl,
                                                        kCholesterolHdl, kCholesterolTri};

}  // namespace

int16_t CholesterolReference(ELipid lipid, int sex, int level, int ageGroup) {
  return kReference[static_cast<size_t>(lipid)]
                   [static_cast<size_t>(sex * 15 + level * 5 + ageGroup)];
}

SCholesterolProfile ReadCholesterolProfile(const CProfile& profile) {
  SCholesterolProfile p;
  // Age group and sex come first: they index the reference table that supplies the defaults below,
  // and the clamp keeps that index inside it.
  p.ageGroup = ClampStored(ReadProfileInt(kCholesterolAgeGroup, profile), 0, kAgeGroupCount - 1);
  // The tables know two sexes only; anything but female reads as male.
  p.sex = ReadProfileInt(kCholesterolSex, profile) == 1 ? 1 : 0;
  for (ELipid l : {kTc, kHdl, kLdl, kTri}) {
    const int16_t mid = CholesterolReference(l, p.sex, 1, p.ageGroup);
    p.value[l] = ClampStored(ReadProfileInt(kKeys[l], mid, profile), kLipidMin, kLipidMax);
  }
  // A stored empty LDL is an estimate that came out below 1: it reads as -1, "NA".
  if (profile.ReadText(kCholesterolLdl.section, kCholesterolLdl.key, "-").empty())
    p.value[kLdl] = static_cast<uint16_t>(-1);
  return p;
}

void WriteCholesterolProfile(CProfile& profile, const SCholesterolProfile& p) {
  WriteProfileInt(kCholesterolSex, p.sex, profile);
  WriteProfileInt(kCholesterolAgeGroup, p.ageGroup, profile);
  for (ELipid l : {kTc, kLdl, kHdl, kTri}) {
    // An estimate below 1 is no value: the key is left empty and reads back as "NA".
    if (l == kLdl && LdlIsEstimateBelowOne(p.value[l])) {
      // The reader tells this empty text from a missing key, for which it gets "-" and keeps the
      // value read before.
      profile.WriteText(kKeys[l].section, kKeys[l].key, "");
      continue;
    }
    WriteProfileInt(kKeys[l], p.value[l], profile);
  }
}

int CholesterolClassId(ELipid lipid, uint16_t value, uint16_t ageGroup) {
  // The youngest group is judged 20 mg/dl more strictly: a total of 185 counts as 205 and is
  // borderline high.
  const uint32_t young = ageGroup == 0 ? 20 : 0;
  switch (lipid) {
    case kTc: {
      const uint32_t v = value + young;
      return v >= 240 ? IDS_CLASS_HIGH : v >= 200 ? IDS_CLASS_BORDERLINE_HIGH : IDS_CLASS_DESIRABLE;
    }
    case kLdl: {
      // Must precede the comparison: an estimate of -5 is held as 65531 and would class as high.
      if (LdlIsEstimateBelowOne(value)) return 0;
      const uint32_t v = value + young;
      return v >= 160 ? IDS_CLASS_HIGH : v < 130 ? IDS_CLASS_DESIRABLE : IDS_CLASS_BORDERLINE_HIGH;
    }
    case kHdl:
      // HDL runs the other way, with the low values being the poor ones; 35 and 45 both belong to
      // the borderline class.
      return value < 35    ? IDS_CLASS_LOW
             : value <= 45 ? IDS_CLASS_BORDERLINE_LOW
                           : IDS_CLASS_DESIRABLE;
    case kTri:
    default:
      return value >= 500   ? IDS_CLASS_VERY_HIGH
             : value >= 250 ? IDS_CLASS_HIGH
             : value < 150  ? IDS_CLASS_DESIRABLE
                            : IDS_CLASS_BORDERLINE_HIGH;
  }
}

int CholesterolClassIdCurrent(ELipid lipid, uint16_t value) {
  switch (lipid) {
    case kTc:
      return value >= 240   ? IDS_CLASS_HIGH
             : value >= 200 ? IDS_CLASS_BORDERLINE_HIGH
                            : IDS_CLASS_DESIRABLE;
    case kLdl:
      if (LdlIsEstimateBelowOne(value)) return 0;
      return value >= 190   ? IDS_CLASS_VERY_HIGH
             : value >= 160 ? IDS_CLASS_HIGH
             : value >= 130 ? IDS_CLASS_BORDERLINE_HIGH
             : value >= 100 ? IDS_CLASS_NEAR_OPTIMAL
                            : IDS_CLASS_OPTIMAL;
    case kHdl:
      return value < 40 ? IDS_CLASS_LOW : value >= 60 ? IDS_CLASS_HIGH : IDS_CLASS_NORMAL;
    case kTri:
    default:
      return value >= 500   ? IDS_CLASS_VERY_HIGH
             : value >= 200 ? IDS_CLASS_HIGH
             : value >= 150 ? IDS_CLASS_BORDERLINE_HIGH
                            : IDS_CLASS_NORMAL;
  }
}

// 200 over 50 gives 2000 / 50 = 40, read as 4.0. An HDL of 0 divides as 1. Up to kLipidMax the
// product is at most 5000 and fits 16 bits.
uint16_t CholesterolRatio(uint16_t tc, uint16_t hdl) {
  return static_cast<uint16_t>(static_cast<uint16_t>(tc * 10) / std::max<uint16_t>(hdl, 1));
}

int HeartRiskId(uint16_t ratio, int16_t sex) {
  // Upper bounds of the risk steps, men first, then women. A ratio of 45 passes two bounds for a
  // man but three for a woman, whose third bound is 45 itself.
  static constexpr std::array<std::array<int16_t, 5>, 2> kBelow = {
      {{34, 40, 50, 95, 230}, {33, 38, 45, 70, 110}}};
  const auto& below = kBelow[sex == 1 ? 1 : 0];
  const auto r = static_cast<int16_t>(ratio);
  int i = 0;
  while (i < 5 && r >= below[static_cast<size_t>(i)]) ++i;
  // Relies on the six risk strings having consecutive ids, from the lowest risk up.
  return IDS_RISK_VERY_LOW + i;
}

uint16_t EstimateLdl(uint16_t tc, uint16_t hdl, uint16_t tri) {
  // The cast drops the fraction towards zero: 150 gives -27.27, hence -27, and with TC 200 and HDL
  // 50 the estimate is 123.
  const auto t = static_cast<int32_t>(tri * -0.18181818181818182);
  // A negative result wraps: 100 - 80 - 27 = -7 is returned as 65529.
  return static_cast<uint16_t>(tc - hdl + t);
}

// The signed view undoes the wrap of EstimateLdl, so 65529 is seen as -7; 0 counts as below 1 too.
bool LdlIsEstimateBelowOne(uint16_t ldl) { return static_cast<int16_t>(ldl) < 1; }

std::string LipidValueText(ELipid lipid, uint16_t value) {
  return WholeToText(lipid == kLdl ? static_cast<int16_t>(value) : value);
}

bool CholesterolSpin(SCholesterolProfile* p, ELipid lipid, bool up) {
  uint16_t& v = p->value[lipid];
  if (lipid == kLdl && LdlIsEstimateBelowOne(v)) {
    // Leaving an estimate below 1 starts from the lowest value.
    v = kLipidMin;
    return true;
  }
  const bool capped = lipid == kLdl || lipid == kHdl;
  // LDL and HDL are parts of the total, so neither may be spun above it. Only the value being
  // stepped changes; lowering TC leaves the other two as they are.
  const uint16_t hi = capped ? std::min(p->value[kTc], kLipidMax) : kLipidMax;
  return SpinStep(&v, up, kLipidMin, hi);
}
