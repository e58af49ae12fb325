// Feeds arbitrary bytes to the data-logger reader, with the columns found by name and, when
// they are not recognised, chosen from the header it reports, and sums the samples up per gear
// of the sample machine: nothing may crash, hang or trip a sanitizer. The lines of the text
// must not depend on the pieces it arrives in; a refusal says what and where.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "calc/log_summary.h"
#include "formats/csv_lines.h"
#include "formats/logger_csv.h"
#include "formats/machine_file.h"
#include "fuzz_support.h"

namespace {

std::vector<std::string> Lines(std::string_view bytes, std::size_t pieceSize) {
  std::vector<std::string> lines;
  zv::CsvLineSplitter splitter(64, [&](std::string_view line, long, bool tooLong) {
    lines.push_back(std::string(line) + (tooLong ? "+" : ""));
  });
  for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
    splitter.Add(bytes.substr(at, pieceSize));
  }
  splitter.Finish();
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (size > 0 && Lines(bytes, bytes.size()) != Lines(bytes, 1 + data[0] % 7)) std::abort();

  zv::LogReadOptions options;
  options.legacy = size % 2 == 0 ? zv::LegacyEncoding::Windows1252 : zv::LegacyEncoding::ShiftJis;
  zv::LoggerLog log = zv::ParseLoggerCsv(bytes, options);
  if (!log.ok()) zv::fuzz::CheckRefusal(log.outcome, bytes);
  if (!log.ok() && log.columns.size() >= 2) {
    options.rpmColumn = zv::LogColumnRef{log.columns.front().name, 1};
    options.speedColumn = zv::LogColumnRef{log.columns.back().name, 2};
    log = zv::ParseLoggerCsv(bytes, options);
    if (!log.ok()) zv::fuzz::CheckRefusal(log.outcome, bytes);
    options.speedColumn->occurrence = 1;
    log = zv::ParseLoggerCsv(bytes, options);
    if (!log.ok()) zv::fuzz::CheckRefusal(log.outcome, bytes);
  }
  if (log.ok()) {
    const zv::LogSummary summary = zv::SummariseLog(zv::fuzz::SampleMachine(), log.samples);
    zv::Model m = zv::fuzz::SampleMachine();
    zv::TakeLogAsRequest(m, zv::RequestFromLog(summary));
  }
  return 0;
}
