#pragma once
// The text of a PDF as pdftotext reads it, and the printed analysis' headings and
// totals that a reader must find in it, in order.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/session.h"
#include "day/day.h"
#include "food/number_text.h"
#include "support/food_indexes.h"

namespace orvanel::test {

inline bool HasPdfToText() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

// Whitespace runs as single spaces, so columns and double spaces compare as words.
inline std::string Squeezed(const std::string& s) {
  std::string out;
  for (char c : s) {
    const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
    if (space) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

inline std::string CommandOutput(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// pdftotext -layout of pages first..last (0: all), squeezed.
inline std::string PdfText(const std::filesystem::path& pdf, int first = 0, int last = 0) {
  std::string cmd = "pdftotext -layout";
  if (first > 0) cmd += " -f " + std::to_string(first) + " -l " + std::to_string(last);
  return Squeezed(CommandOutput(cmd + " '" + pdf.string() + "' - 2>/dev/null"));
}

inline int PdfPages(const std::filesystem::path& pdf) {
  const std::string out = CommandOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null");
  const size_t at = out.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(out.substr(at + 6));
}

inline std::string Row(const std::string& label, const CNutrients& v) {
  std::string s = label;
  for (int i = 0; i < kNutrientCount; ++i) s += " " + WholeToText(v[i]);
  return s;
}

// Every heading and total of the printed analysis of a day, in print order.
inline std::vector<std::string> AnalysisHeadingsAndTotals(const CDay& day,
                                                          const std::string& title) {
  std::vector<std::string> v = {"NUTRITIONAL ANALYSIS", "File name: " + title, "Food Name"};
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.Meal(m);
    if (meal.Empty()) continue;
    v.push_back(MealTitle(m));
    v.push_back(Row("Total", meal.Totals(RunningSession().PersonalFoods())));
    v.push_back("Calories from fat: " +
                std::to_string(meal.Totals(RunningSession().PersonalFoods()).PercentFromFat()) +
                "%");
  }
  v.push_back(Row("TOTAL FOR DAY", day.Totals(RunningSession().PersonalFoods())));
  v.push_back("Percentage of calories from fat: " +
              std::to_string(day.Totals(RunningSession().PersonalFoods()).PercentFromFat()) + "%");
  v.push_back("IMPORTANT: Before adopting any diet, please obtain your doctor's approval.");
  return v;
}

// The first expected text that is missing from text after the ones before it, or "".
inline std::string FirstMissingInOrder(const std::string& text,
                                       const std::vector<std::string>& expected) {
  size_t at = 0;
  for (const std::string& e : expected) {
    const size_t found = text.find(e, at);
    if (found == std::string::npos) return e;
    at = found + e.size();
  }
  return "";
}

// A day of three meals: breakfast, lunch and dinner, one entry of them over 30 % fat.
inline CDay ThreeMealDay() {
  CDay day;
  day.Meal(0).Append(CFood(kHumanMilk, 246));
  day.Meal(0).Append(CFood(kBeefStroganoff, 150));
  day.Meal(0).Append(CFood(kSoyYogurt, 80));
  day.Meal(2).Append(CFood(kPopcorn, 50));
  day.Meal(2).Append(CFood(kChickenNoodleSoup, 120));
  day.Meal(4).Append(CFood(kCannedTomatoes, 200));
  day.Meal(4).Append(CFood(kBaconGrease, 14));
  day.Meal(4).Append(CFood(kVodka, 42));
  return day;
}

}  // namespace orvanel::test
