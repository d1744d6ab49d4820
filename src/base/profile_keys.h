#pragma once
#include <cstdint>
#include <string>

#include "base/profile.h"

// Every key of the profile with its section and default, in one place. Where a reader
// uses another default than the owning dialog (to find out that a value was never
// stored), that reader has its own constant for the same key.

struct SProfileInt {
  const char* section;
  const char* key;
  int16_t def;
};

struct SProfileText {
  const char* section;
  const char* key;
  const char* def;
};

// Section names.
inline constexpr const char kSectionOptions[] = "Options";
inline constexpr const char kSectionColor[] = "Color";
inline constexpr const char kSectionNip[] = "NIP";
inline constexpr const char kSectionCaloricNeed[] = "Caloric Need";
inline constexpr const char kSectionRecommendedWeight[] = "Recommended Weight";
inline constexpr const char kSectionWeightControlPlan[] = "Weight Control Plan";
inline constexpr const char kSectionCalExp[] = "CalExp";
inline constexpr const char kSectionBmi[] = "BMI";
inline constexpr const char kSectionCholesterolProfile[] = "Cholesterol Profile";
inline constexpr const char kSectionVelGraph[] = "VelGraph";
inline constexpr const char kSectionRecentFileList[] = "Recent File List";
inline constexpr const char kSectionSettings[] = "Settings";
inline constexpr const char kSectionMainWindow[] = "Main Window";
inline constexpr const char kSectionDiary[] = "Diary";

// The folder of dated day files; empty: Documents/Orvanel in the home folder.
inline constexpr SProfileText kDiaryFolder{kSectionDiary, "Folder", ""};

// Foods of type-to-find's lists, as food indexes "312,1,426": the last added (most recent
// first) and the favourites.
inline constexpr const char kSectionFoodLists[] = "Food Lists";
inline constexpr SProfileText kRecentFoods{kSectionFoodLists, "Recent", ""};
inline constexpr SProfileText kFavoriteFoods{kSectionFoodLists, "Favourites", ""};
// The grams last eaten of each recent food, "312:210,1:244" (a key of its own, so that the
// recent foods read as before).
inline constexpr SProfileText kRecentFoodGrams{kSectionFoodLists, "Recent Grams", ""};

// Options: fat warning level, quick input.
inline constexpr SProfileInt kFatWarningPercent{kSectionOptions, "Fat Warning Percent", 30};
inline constexpr SProfileInt kLeftButtonQInput{kSectionOptions, "Left Button QInput", 1};
inline constexpr SProfileInt kRightButton{kSectionOptions, "Right Button", 0};
// Reference values of the calculators and the day view: 0 classic, 1 current.
inline constexpr SProfileInt kReferenceValues{kSectionOptions, "Reference Values", 0};

// The day view's background colour in two 16-bit halves; both defaults give yellow.
inline constexpr SProfileInt kViewColorLow{kSectionColor, "View LW", -1};
inline constexpr SProfileInt kViewColorHigh{kSectionColor, "View HW", 0};

// Preferred intake of nutrients 1-9: "F<n>" lower and "T<n>" upper limit, as decimal
// texts. The dialog shows "" for a missing key, the day view assumes "1" and "9999".
inline constexpr const char* kNipLowKeys[10] = {"",   "F1", "F2", "F3", "F4",
                                                "F5", "F6", "F7", "F8", "F9"};
inline constexpr const char* kNipHighKeys[10] = {"",   "T1", "T2", "T3", "T4",
                                                 "T5", "T6", "T7", "T8", "T9"};
inline constexpr const char kNipDialogDefault[] = "";
inline constexpr const char kNipViewLowDefault[] = "1";
inline constexpr const char kNipViewHighDefault[] = "9999";
// Keys of nutrient n (1-9) with the dialog's default.
inline constexpr SProfileText NipLowKey(int n) {
  return {kSectionNip, kNipLowKeys[n], kNipDialogDefault};
}
inline constexpr SProfileText NipHighKey(int n) {
  return {kSectionNip, kNipHighKeys[n], kNipDialogDefault};
}
// The suggestions the stored ranges were set against, "low-high" of rows 1-9 separated by
// commas, so that ranges that came from the recommended intake follow it.
inline constexpr SProfileText kNipBasis{kSectionNip, "Basis", ""};

// Caloric need dialog; the recommended intake reads Age and Activity with default 0
// and Ideal Weight (0 until confirmed).
inline constexpr SProfileInt kCaloricNeedAge{kSectionCaloricNeed, "Age", 40};
inline constexpr SProfileInt kCaloricNeedWeight{kSectionCaloricNeed, "Weight", 180};
inline constexpr SProfileInt kCaloricNeedIdealWeight{kSectionCaloricNeed, "Ideal Weight", 0};
inline constexpr SProfileInt kCaloricNeedActivity{kSectionCaloricNeed, "Activity", 5};
inline constexpr SProfileInt kIntakeAge{kSectionCaloricNeed, "Age", 0};
inline constexpr SProfileInt kIntakeActivity{kSectionCaloricNeed, "Activity", 0};
// Asked for by the current reference values only: sex (1 female, else male) and height
// in inches.
inline constexpr SProfileInt kCaloricNeedSex{kSectionCaloricNeed, "Sex", 0};
inline constexpr SProfileInt kCaloricNeedHeight{kSectionCaloricNeed, "Height", 68};

// The person every calculator is for (calc/person.h): lengths and weights as decimal
// texts in centimetres and kilograms, dates as YYYY-MM-DD ("" for none), the units as
// "metric" or "us" and "kcal" or "kJ"; Confirmed 1 once the person has answered. The
// weight is written last, so a profile holds a person of its own once it has one.
inline constexpr const char kSectionPerson[] = "Person";
inline constexpr SProfileInt kPersonSex{kSectionPerson, "Sex", 0};
inline constexpr SProfileInt kPersonAge{kSectionPerson, "Age", 40};
inline constexpr SProfileText kPersonBirthDate{kSectionPerson, "Birth Date", ""};
inline constexpr SProfileText kPersonHeight{kSectionPerson, "Height", ""};
inline constexpr SProfileText kPersonWeight{kSectionPerson, "Weight", ""};
inline constexpr SProfileText kPersonGoalWeight{kSectionPerson, "Goal Weight", ""};
inline constexpr SProfileText kPersonWeeklyRate{kSectionPerson, "Weekly Rate", ""};
inline constexpr SProfileText kPersonGoalDate{kSectionPerson, "Goal Date", ""};
inline constexpr SProfileInt kPersonActivity{kSectionPerson, "Activity", 5};
inline constexpr SProfileText kPersonUnits{kSectionPerson, "Units", "us"};
inline constexpr SProfileText kPersonEnergyUnit{kSectionPerson, "Energy Unit", "kcal"};
inline constexpr SProfileInt kPersonConfirmed{kSectionPerson, "Confirmed", 0};

// Desirable weight dialog; Sex is also read by the recommended intake.
inline constexpr SProfileInt kRecommendedWeightHeight{kSectionRecommendedWeight, "Height", 68};
inline constexpr SProfileInt kRecommendedWeightAge{kSectionRecommendedWeight, "Age", 0};
inline constexpr SProfileInt kRecommendedWeightSex{kSectionRecommendedWeight, "Sex", 0};

// Weight control plan.
inline constexpr SProfileInt kPlanCurrentWeight{kSectionWeightControlPlan, "Current Weight", 180};
inline constexpr SProfileInt kPlanActivityLevel{kSectionWeightControlPlan, "Activity Level", 5};
inline constexpr SProfileInt kPlanDays{kSectionWeightControlPlan, "Days", 60};

// Caloric expenditure dialog; the caloric equivalence and the day view read the weight
// with default -1 (never confirmed).
inline constexpr SProfileInt kCalExpCurrentWeight{kSectionCalExp, "Current Weight", 200};
inline constexpr SProfileInt kEquivalenceWeight{kSectionCalExp, "Current Weight", -1};
inline constexpr SProfileInt kCalExpDuration{kSectionCalExp, "Duration", 45};
inline constexpr SProfileInt kCalExpActivity{kSectionCalExp, "Activity", 0};
inline constexpr SProfileInt kCalExpFavoriteActivity{kSectionCalExp, "Favorite Activity", -1};

// Body mass index dialog.
inline constexpr SProfileInt kBmiHeight{kSectionBmi, "Height", 66};
inline constexpr SProfileInt kBmiSex{kSectionBmi, "Sex", 1};
inline constexpr SProfileInt kBmiWeight{kSectionBmi, "Weight", 225};

// Cholesterol profile dialog; the four blood values default to the dialog's table of
// typical values, so their readers pass that default.
inline constexpr SProfileInt kCholesterolSex{kSectionCholesterolProfile, "Sex", 0};
inline constexpr SProfileInt kCholesterolAgeGroup{kSectionCholesterolProfile, "Age Group", 2};
inline constexpr SProfileInt kCholesterolTc{kSectionCholesterolProfile, "TC", 0};
inline constexpr SProfileInt kCholesterolLdl{kSectionCholesterolProfile, "LDL", 0};
inline constexpr SProfileInt kCholesterolHdl{kSectionCholesterolProfile, "HDL", 0};
inline constexpr SProfileInt kCholesterolTri{kSectionCholesterolProfile, "TRI", 0};

// Nutrient graph dialog.
inline constexpr SProfileInt kVelGraphNutrient{kSectionVelGraph, "Nutrient", 1};

// Standard file management: the four most recent files, most recent first.
inline constexpr int kRecentFileCount = 4;
inline constexpr const char* kRecentFileKeys[kRecentFileCount] = {"File1", "File2", "File3",
                                                                  "File4"};
// Entry i (0-3) of the recent file list.
inline constexpr SProfileText RecentFileKey(int i) {
  return {kSectionRecentFileList, kRecentFileKeys[i], ""};
}
inline constexpr SProfileInt kPreviewPages{kSectionSettings, "PreviewPages", 0};
// Printing: the paper (its page size key, "A4", "Letter", "Legal", ...; "" for the
// printer's own), 1 for landscape, and the printer font as Qt writes a font description
// ("" while none was chosen).
inline constexpr SProfileText kPrintPaper{kSectionSettings, "Print Paper", ""};
inline constexpr SProfileInt kPrintLandscape{kSectionSettings, "Print Landscape", 0};
inline constexpr SProfileText kPrinterFont{kSectionSettings, "Printer Font", ""};
// The personal food file, for one kept beside the day files in a synced folder; empty is
// userfood.txt in the current folder.
inline constexpr SProfileText kPersonalFoodFile{kSectionSettings, "Personal Food File", ""};

// The main window's place when it was last closed, not maximised (a width of 0: never
// stored), and whether it was maximised (the first start is).
inline constexpr SProfileInt kMainWindowLeft{kSectionMainWindow, "Left", 0};
inline constexpr SProfileInt kMainWindowTop{kSectionMainWindow, "Top", 0};
inline constexpr SProfileInt kMainWindowWidth{kSectionMainWindow, "Width", 0};
inline constexpr SProfileInt kMainWindowHeight{kSectionMainWindow, "Height", 0};
inline constexpr SProfileInt kMainWindowMaximized{kSectionMainWindow, "Maximized", 1};

// Reading and writing a key of profile p.
inline int16_t ReadProfileInt(const SProfileInt& k, const CProfile& p) {
  return p.ReadInt(k.section, k.key, k.def);
}
// The same key with the default of a reader that is not its owner.
inline int16_t ReadProfileInt(const SProfileInt& k, int16_t def, const CProfile& p) {
  return p.ReadInt(k.section, k.key, def);
}
inline bool WriteProfileInt(const SProfileInt& k, int value, CProfile& p) {
  return p.WriteInt(k.section, k.key, value);
}
inline std::string ReadProfileText(const SProfileText& k, const CProfile& p) {
  return p.ReadText(k.section, k.key, k.def);
}
inline std::string ReadProfileText(const SProfileText& k, const std::string& def,
                                   const CProfile& p) {
  return p.ReadText(k.section, k.key, def);
}
inline bool WriteProfileText(const SProfileText& k, const std::string& value, CProfile& p) {
  return p.WriteText(k.section, k.key, value);
}
