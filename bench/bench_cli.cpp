// orvanel-cli as a script runs it, one process per command: the start of a small command, and
// `print` of a full day of built-in foods (arg 0) and of personal foods (arg 1) with the
// personal food file at its limit. Counters: the process's peak RSS, and for print the bytes
// it wrote against the PDF's size. The program is the one built beside this benchmark, or
// the one ORVANEL_CLI names (to set two builds side by side).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_fixtures.h"
#include "day/day.h"
#include "day/day_file.h"
#include "food/food_compute.h"
#include "food/food_table.h"
#include "food/personal_foods.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path CliPath() {
  if (const char* named = std::getenv("ORVANEL_CLI")) return named;
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "orvanel-cli";
}

struct SRun {
  int status = -1;
  double peakMiB = 0;
  double writtenBytes = 0;
};

// What the process handed to write() and its kin, to any file (wchar, not the disk's count).
double WrittenChars(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string key;
  double value = 0;
  while (io >> key >> value)
    if (key == "wchar:") return value;
  return 0;
}

// Runs the program in dir with its output thrown away; the figures are read before the
// process is reaped.
SRun Run(const fs::path& dir, const std::vector<std::string>& args) {
  std::vector<std::string> all{CliPath().string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = 0;
  SRun r;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
    r.writtenBytes = WrittenChars(pid);
    rusage usage{};
    wait4(pid, &r.status, 0, &usage);
    r.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
  posix_spawn_file_actions_destroy(&actions);
  return r;
}

// A folder with the personal food file at its limit, a small day and the two full days.
const fs::path& Folder() {
  static const fs::path dir = [] {
    const fs::path d = bench::FreshFolder();
    bench::WritePersonalLimitFile(d / CPersonalFoods::kFileName);
    for (const bool personal : {false, true}) {
      CDay day;
      for (size_t i = 0; i < kMaxDayEntries; ++i) {
        const auto food = static_cast<uint16_t>(personal ? kFirstPersonalFood + i * 7919 % 64844
                                                         : i * 7919 % kBuiltInFoodCount);
        day.Meal(static_cast<int>(i % kMealCount))
            .Append(CFood(food, static_cast<uint16_t>(28 + i % 50)));
      }
      if (SaveDayFile(d / (personal ? "personal.ov3" : "builtin.ov3"), day) != EDayFileError::kNone)
        std::abort();
    }
    CDay small;
    for (int e = 0; e < 30; ++e) small.Meal(e % kMealCount).Append(CFood(e * 7, 100));
    if (SaveDayFile(d / "small.ov3", small) != EDayFileError::kNone) std::abort();
    return d;
  }();
  return dir;
}

void CheckExit(benchmark::State& state, const SRun& r) {
  if (!WIFEXITED(r.status) || WEXITSTATUS(r.status) != 0) state.SkipWithError("command failed");
}

// The start of a command that needs no pages: --version, and `totals` of a 30-entry day.
void BM_CliStart(benchmark::State& state) {
  const std::vector<std::string> args = state.range(0) == 0
                                            ? std::vector<std::string>{"--version"}
                                            : std::vector<std::string>{"totals", "small.ov3"};
  SRun r;
  for (auto _ : state) {
    r = Run(Folder(), args);
    CheckExit(state, r);
  }
  state.counters["peak_rss_MiB"] = r.peakMiB;
}
BENCHMARK(BM_CliStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliPrintFullDay(benchmark::State& state) {
  const std::string day = state.range(0) == 0 ? "builtin.ov3" : "personal.ov3";
  const fs::path pdf = Folder() / "out.pdf";
  SRun r;
  for (auto _ : state) {
    r = Run(Folder(), {"print", day, "-o", pdf.string()});
    CheckExit(state, r);
  }
  std::error_code ec;
  const double size = static_cast<double>(fs::file_size(pdf, ec));
  state.counters["peak_rss_MiB"] = r.peakMiB;
  state.counters["pdf_bytes"] = size;
  state.counters["written_per_pdf"] = size > 0 ? r.writtenBytes / size : 0;
}
BENCHMARK(BM_CliPrintFullDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The commands read a profile of their own, never the user's.
  const std::string home = Folder().string();
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  return bench::RunBenchmarks(argc, argv);
}
