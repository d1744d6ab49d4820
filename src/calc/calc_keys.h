/*
 * Names the profile sections and keys of the calculators. The spelling is part of the stored data:
 * under a changed name, values saved before are no longer found.
 */
#pragma once
// Profile sections and keys of the calculators.

inline constexpr char kSectionCaloricNeed[] = "Caloric Need";
inline constexpr char kKeyAge[] = "Age";
inline constexpr char kKeyWeight[] = "Weight";
inline constexpr char kKeyIdealWeight[] = "Ideal Weight";
inline constexpr char kKeyActivity[] = "Activity";

inline constexpr char kSectionNip[] = "NIP";
// The row number follows the prefix, so row 1 has its lower bound under "F1" and its upper bound
// under "T1".
inline constexpr char kNipFromPrefix[] = "F";
inline constexpr char kNipToPrefix[] = "T";

inline constexpr char kSectionCalExp[] = "CalExp";
inline constexpr char kKeyCurrentWeight[] = "Current Weight";
inline constexpr char kKeyDuration[] = "Duration";
inline constexpr char kKeyFavoriteActivity[] = "Favorite Activity";

inline constexpr char kSectionCholesterol[] = "Cholesterol Profile";
inline constexpr char kKeySex[] = "Sex";
inline constexpr char kKeyAgeGroup[] = "Age Group";
inline constexpr char kKeyTc[] = "TC";
inline constexpr char kKeyLdl[] = "LDL";
inline constexpr char kKeyHdl[] = "HDL";
inline constexpr char kKeyTri[] = "TRI";
