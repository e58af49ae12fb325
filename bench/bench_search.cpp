// Timing of the plan search: the largest machine the file format allows with a request
// that no plan meets (every pass runs and every gear of every pair is evaluated), and a
// typical request on the sample machine.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "calc/plan_search.h"
#include "calc/speed_table.h"
#include "formats/machine_file.h"

namespace {

// 8 primary pairs, 10 front x 20 rear sprockets, 10 rows per gear. Every gear finds a row
// for every pair, but the 3rd/4th table forbids every pair, so no plan is ever kept.
zv::Model WorstCaseMachine() {
  zv::Model m;
  zv::ApplyDefaultSettings(m);
  m.MachineName = "WORST";
  m.MachineKey = "worst";
  m.OptionCount = 10;
  m.PrimaryCount = 8;
  for (int p = 1; p <= 8; ++p) {
    m.PrimaryTable[p] = zv::MakeRatioEntry(static_cast<std::int16_t>(20 + p), 64);
  }
  m.FinalDriveCount = 10;
  m.FinalDrivenCount = 20;
  int k = 0;
  for (int d = 0; d < 10; ++d) {
    for (int n = 0; n < 20; ++n) {
      m.FinalTable[++k] =
          zv::MakeRatioEntry(static_cast<std::int16_t>(12 + d), static_cast<std::int16_t>(35 + n));
    }
  }
  for (int g = 1; g <= zv::kGearCount; ++g) {
    for (int r = 1; r <= 10; ++r) {
      m.GearCode[g][r] = "R" + std::to_string(r);
      m.GearDriveTeeth[g][r] = static_cast<std::int16_t>(10 + 2 * g + r);
      m.GearDrivenTeeth[g][r] = 30;
    }
  }
  for (auto& row : m.M34) row.fill(99);
  // Requests in the middle of what the rows reach, so every gear matches.
  m.PrimaryIdx = 4;
  m.FinalIdx = 100;
  for (int g = 1; g <= zv::kGearCount; ++g) m.GearSel[g] = 5;
  zv::RecalcSpeedTable(m);
  for (int g = 1; g <= zv::kGearCount; ++g) m.ReqSpeed[g] = std::round(m.Speed[g]);
  m.MinPlan = 1;
  return m;
}

void BM_FullAutoWorstCase(benchmark::State& state) {
  zv::Model m = WorstCaseMachine();
  for (auto _ : state) {
    const auto outcome = zv::SearchFullAuto(m);
    if (outcome.found || outcome.passes != 20) state.SkipWithError("a plan was found");
    benchmark::DoNotOptimize(m.Plans);
  }
}
BENCHMARK(BM_FullAutoWorstCase)->Unit(benchmark::kMillisecond);

void BM_MixedWorstCase(benchmark::State& state) {
  zv::Model m = WorstCaseMachine();
  m.GearKind[2] = zv::RequestKind::Manual;
  for (auto _ : state) {
    const auto outcome = zv::SearchMixed(m);
    if (outcome.found || outcome.passes != 21) state.SkipWithError("a plan was found");
    benchmark::DoNotOptimize(m.Plans);
  }
}
BENCHMARK(BM_MixedWorstCase)->Unit(benchmark::kMillisecond);

void BM_FullAutoSampleMachine(benchmark::State& state) {
  zv::Model m;
  zv::ApplyDefaultSettings(m);
  zv::LoadMachineFile(m, std::filesystem::path(ZV_SAMPLE_DIR) / "ZO4.RAT",
                      zv::LegacyEncoding::Windows1252);
  const float request[] = {0, 65, 85, 105, 122, 138, 150};
  for (int g = 1; g <= zv::kGearCount; ++g) m.ReqSpeed[g] = request[g];
  m.MinPlan = 3;
  for (auto _ : state) {
    const auto outcome = zv::SearchFullAuto(m);
    if (!outcome.found) state.SkipWithError("no plan on the sample machine");
    benchmark::DoNotOptimize(m.Plans);
  }
}
BENCHMARK(BM_FullAutoSampleMachine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
