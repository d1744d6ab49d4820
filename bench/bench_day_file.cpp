// Day files at the format's limit (32,764 entries) and a year's worth of days to total.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "day/day_file.h"
#include "food/personal_foods.h"

namespace fs = std::filesystem;

namespace {

// Entry i goes to meal i % kMealCount, so the meals fill evenly and differ by one entry at most.
// Foods run through 0 to 690 and grams through 50 to 449, both wrapping: entry 700 is food 9 at
// 350 grams.
CDay FullDay(size_t entries = kMaxDayEntries) {
  CDay day;
  for (size_t i = 0; i < entries; ++i)
    day.Meal(static_cast<int>(i % kMealCount))
        .Append(CFood(static_cast<uint16_t>(i % 691), static_cast<uint16_t>(50 + i % 400)));
  return day;
}

// mkdtemp writes the real name over the X's, so it needs the string's own buffer. The static makes
// one folder per process, on the first call, and every file benchmark shares it under its own file
// name.
const fs::path& BenchDir() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "orvanel-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return dir;
}

void BM_WriteDayBytes(benchmark::State& state) {
  const CDay day = FullDay();
  std::vector<uint8_t> out;
  for (auto _ : state) {
    WriteDayBytes(day, &out);
    benchmark::DoNotOptimize(out.data());
  }
  // The same day is encoded on each pass, so the size left in out after the loop is the size of
  // one encoding, and times the passes it gives the throughput.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_WriteDayBytes)->Unit(benchmark::kMillisecond);

void BM_ReadDayBytes(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  WriteDayBytes(FullDay(), &bytes);
  for (auto _ : state) {
    // A new day for each pass, so its construction and destruction are timed along with the
    // decoding.
    CDay day;
    if (ReadDayBytes(bytes.data(), bytes.size(), &day) != EDayFileError::kNone)
      state.SkipWithError("read");
    benchmark::DoNotOptimize(day.EntryCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadDayBytes)->Unit(benchmark::kMillisecond);

void BM_DayTotals(benchmark::State& state) {
  const CDay day = FullDay();
  CPersonalFoods none;  // the day holds built-in foods only
  for (auto _ : state) benchmark::DoNotOptimize(day.Totals(none));
}
BENCHMARK(BM_DayTotals)->Unit(benchmark::kMillisecond);

// Saving includes the flush to the disk, so it measures the disk as much as the code.
void BM_SaveDayFile(benchmark::State& state) {
  const CDay day = FullDay();
  const fs::path p = BenchDir() / "full.ov3";
  // Each pass saves to the same path, so from the second pass on the target already exists.
  for (auto _ : state) {
    if (SaveDayFile(p, day) != EDayFileError::kNone) state.SkipWithError("save");
  }
}
BENCHMARK(BM_SaveDayFile)->Unit(benchmark::kMillisecond);

void BM_LoadDayFile(benchmark::State& state) {
  const fs::path p = BenchDir() / "load.ov3";
  SaveDayFile(p, FullDay());
  for (auto _ : state) {
    CDay day;
    if (LoadDayFile(p, &day) != EDayFileError::kNone) state.SkipWithError("load");
    benchmark::DoNotOptimize(day.EntryCount());
  }
}
BENCHMARK(BM_LoadDayFile)->Unit(benchmark::kMillisecond);

void BM_DayTotalsOfFullFile(benchmark::State& state) {
  const fs::path p = BenchDir() / "totals.ov3";
  SaveDayFile(p, FullDay());
  CPersonalFoods none;
  // Starts from the path, so a pass covers the way from file to totals, while BM_DayTotals sums a
  // day already in memory.
  for (auto _ : state) benchmark::DoNotOptimize(DayTotalsOfFile(none, p));
}
BENCHMARK(BM_DayTotalsOfFullFile)->Unit(benchmark::kMillisecond);

// 1,000 days of 40 entries each, as the weight control plan or the caloric graphs total
// them.
void BM_TotalsOf1000Files(benchmark::State& state) {
  const fs::path dir = BenchDir() / "year";
  fs::create_directories(dir);
  std::vector<fs::path> files;
  // Every file holds the same day: foods 0 to 39 at 50 to 89 grams.
  const CDay day = FullDay(40);
  for (int i = 0; i < 1000; ++i) {
    files.push_back(dir / ("day" + std::to_string(i) + ".ov3"));
    SaveDayFile(files.back(), day);
  }
  CPersonalFoods none;
  // One pass totals all 1,000 files, so the milliseconds reported can be read as microseconds per
  // file.
  for (auto _ : state) {
    CNutrients sum;
    for (const fs::path& f : files) sum.Add(DayTotalsOfFile(none, f));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TotalsOf1000Files)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
