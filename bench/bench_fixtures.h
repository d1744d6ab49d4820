#pragma once
// Fixtures the benchmarks share: files at the limits the program must meet, made once in a
// fresh temporary folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "day/day_file.h"
#include "diary/day_date.h"
#include "food/personal_foods.h"

namespace bench {

// Runs the benchmarks the command line names, with the flags it gives.
inline int RunBenchmarks(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

inline std::filesystem::path FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvanel-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

// A personal food file of the largest line count.
inline void WritePersonalLimitFile(const std::filesystem::path& p) {
  std::string text;
  for (int k = 0; k < CPersonalFoods::kMaxLines; ++k) {
    text += "\"Home-made granola bar no. " + std::to_string(k) +
            ", with oats and honey\",28,120,2,18,5,0,75,1,90,15\r\n";
  }
  std::FILE* f = std::fopen(p.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

// A diary folder of the 365 days of 2026, each of 30 entries.
inline const std::filesystem::path& YearOfDays() {
  static const std::filesystem::path dir = [] {
    const std::filesystem::path d = FreshFolder();
    SDayDate date = *ParseIsoDate("2026-01-01");
    for (int i = 0; i < 365; ++i, date += std::chrono::days(1)) {
      CDay day;
      for (int e = 0; e < 30; ++e)
        day.Meal(e % kMealCount).Append(CFood(static_cast<uint16_t>((i * 31 + e * 7) % 691), 0));
      if (SaveDayFile(d / DiaryFileName(date), day) != EDayFileError::kNone) std::abort();
    }
    return d;
  }();
  return dir;
}

}  // namespace bench
