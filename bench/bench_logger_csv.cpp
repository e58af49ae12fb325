// Timing of reading a data logger's export: a million rows of an AiM-like layout (preamble,
// quoted fields, units row, CR LF) read from a file, and the summary per gear of the samples
// against the sample machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "calc/log_dots.h"
#include "calc/log_summary.h"
#include "formats/logger_csv.h"
#include "formats/machine_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 1'000'000;

// The log file, written once per run into a folder of its own and removed at the end.
class GeneratedLog {
public:
  GeneratedLog() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() /
           ("zv-bench-log-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    fs::create_directories(dir_);
    std::ofstream out(Path(), std::ios::binary);
    out << "\"Format\",\"AiM CSV File\"\r\n\"Session\",\"Bench\"\r\n\"Sample Rate\",\"100\"\r\n"
           "\r\n\"Time\",\"GPS Speed\",\"RPM\",\"Gear\",\"Water Temp\",\"Throttle\"\r\n"
           "\"s\",\"km/h\",\"rpm\",\"#\",\"C\",\"%\"\r\n\r\n";
    std::string row;
    for (int i = 0; i < kRows; ++i) {
      const int gear = 1 + (i / 500) % 6;
      const int rpm = 8000 + (i * 7) % 5000;
      const double speed = rpm * (0.0048 + 0.0009 * (gear - 1));
      row = "\"" + std::to_string(i / 100) + "." + std::to_string(i % 100) + "\",\"" +
            std::to_string(static_cast<int>(speed)) + "." + std::to_string(i % 10) + "\",\"" +
            std::to_string(rpm) + "\",\"" + std::to_string(gear) + "\",\"71.5\",\"" +
            std::to_string(i % 101) + "\"\r\n";
      out << row;
    }
  }
  ~GeneratedLog() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  fs::path Path() const { return dir_ / "session.csv"; }

private:
  fs::path dir_;
};

const GeneratedLog& Log() {
  static const GeneratedLog log;
  return log;
}

void BM_ReadMillionRowLog(benchmark::State& state) {
  const fs::path path = Log().Path();
  for (auto _ : state) {
    const zv::LoggerLog log = zv::ReadLoggerCsv(path);
    if (!log.ok() || log.rowsRead != kRows) {
      state.SkipWithError(zv::OutcomeText(zv::Texts(), log.outcome).c_str());
    }
    benchmark::DoNotOptimize(log.samples.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(path)));
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_ReadMillionRowLog)->Unit(benchmark::kMillisecond);

void BM_SummariseMillionSamples(benchmark::State& state) {
  zv::Model m;
  zv::ApplyDefaultSettings(m);
  zv::LoadMachineFile(m, fs::path(ZV_SAMPLE_DIR) / "ZO4.RAT", zv::LegacyEncoding::Windows1252);
  const zv::LoggerLog log = zv::ReadLoggerCsv(Log().Path());
  for (auto _ : state) {
    const zv::LogSummary summary = zv::SummariseLog(m, log.samples);
    benchmark::DoNotOptimize(summary);
  }
}
BENCHMARK(BM_SummariseMillionSamples)->Unit(benchmark::kMillisecond);

// What the window does with the log after every edit of the plan: each sample's gear, and
// the dots a chart of 1000 x 700 pixels can show.
void BM_ChartDotsOfMillionSamples(benchmark::State& state) {
  zv::Model m;
  zv::ApplyDefaultSettings(m);
  zv::LoadMachineFile(m, fs::path(ZV_SAMPLE_DIR) / "ZO4.RAT", zv::LegacyEncoding::Windows1252);
  const zv::LoggerLog log = zv::ReadLoggerCsv(Log().Path());
  std::size_t drawn = 0;
  for (auto _ : state) {
    const std::vector<zv::LogDot> dots = zv::LogDotsOf(m, log.samples);
    const std::vector<zv::LogDot> kept = zv::ThinnedDots(dots, m.MaxNe, m.MaxSpeed, 1000, 700);
    drawn = kept.size();
    benchmark::DoNotOptimize(kept.data());
  }
  state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_ChartDotsOfMillionSamples)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
