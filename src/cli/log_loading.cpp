#include "cli/log_loading.h"

#include <iostream>

#include "formats/file_bytes.h"

namespace zv::cli {
namespace {

std::string Where(const std::string& path, long line) {
  return line > 0 ? path + ":" + std::to_string(line) : path;
}

}  // namespace

bool TakeLogColumnOption(const std::string& option, const std::string& value,
                         LogColumnOptions& columns) {
  const auto ref = ParseLogColumnRef(value);
  if (!ref) return false;
  (option == "--rpm-column" ? columns.rpm : columns.speed) = *ref;
  return true;
}

std::optional<LoggerLog> LoadLogForCli(const std::string& path, const LogColumnOptions& columns,
                                       const RegionalSettings& regional) {
  LogReadOptions options;
  options.rpmColumn = columns.rpm;
  options.speedColumn = columns.speed;
  options.legacy = regional.legacyEncoding;
  LoggerLog log = ReadLoggerCsv(PathFromUtf8(path), options);
  const std::string where = "zorvanta-cli: " + Where(path, log.faultLine);
  if (!log.ok()) {
    std::cerr << where << ": error: " << log.message << "\n";
    if (log.fault == LogFault::ColumnsUnknown || log.fault == LogFault::ColumnMissing) {
      std::cerr << "zorvanta-cli: " << Where(path, log.headerLine) << ": the columns are";
      const char* sep = " ";
      for (const auto& column : log.columns) {
        std::cerr << sep << '"' << column.name << '"';
        sep = ", ";
      }
      std::cerr << "; name them with --rpm-column and --speed-column\n";
    }
    return std::nullopt;
  }
  if (log.rowsSkipped == 1) {
    std::cerr << "zorvanta-cli: " << Where(path, log.firstSkippedLine)
              << ": warning: row skipped: its engine speed or road speed does not read\n";
  } else if (log.rowsSkipped > 1) {
    std::cerr << "zorvanta-cli: " << Where(path, log.firstSkippedLine)
              << ": warning: " << log.rowsSkipped
              << " rows skipped, this one first: their engine speed or road speed does not "
                 "read\n";
  }
  return log;
}

}  // namespace zv::cli
