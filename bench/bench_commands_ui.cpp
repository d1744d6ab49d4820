// Command states as the event loop refreshes them whenever it goes idle: every action's
// state asked along the chain (day view, document, child frame, main frame, application).
#include <benchmark/benchmark.h>

#include <QStringList>

#include "app/session.h"
#include "app/ui/app.h"
#include "app/ui/command_manager.h"
#include "app/ui/main_frame.h"
#include "base/profile.h"
#include "bench/bench_ui_environment.h"
#include "res/command_ids.h"
#include "tests/support/first_run_profile.h"

namespace {

// The application with one day window open.
std::unique_ptr<CApp> AppWithADay() {
  auto app = std::make_unique<CApp>();
  app->SetSplashFactory([](QWidget*) { return nullptr; });
  if (!app->InitInstance({QStringLiteral("-e")})) return nullptr;
  app->MainFrame()->NewDay();
  return app;
}

void BM_IdleCommandStates(benchmark::State& state) {
  const std::unique_ptr<CApp> app = AppWithADay();
  if (app == nullptr || app->MainFrame()->ActiveView() == nullptr) {
    state.SkipWithError("no day window");
    return;
  }
  for (auto _ : state) app->MainFrame()->Commands().UpdateAll();
}
BENCHMARK(BM_IdleCommandStates)->Unit(benchmark::kMicrosecond);

// One state that only the last target of the chain gives.
void BM_StateFromTheApplication(benchmark::State& state) {
  const std::unique_ptr<CApp> app = AppWithADay();
  if (app == nullptr) {
    state.SkipWithError("no application");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(app->MainFrame()->Commands().Query(ID_HELP_USING).enabled);
  }
}
BENCHMARK(BM_StateFromTheApplication)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::CUiBenchEnvironment env(argc, argv);
  orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
  return bench::RunBenchmarks(argc, argv);
}
