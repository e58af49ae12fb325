#include "cli/log_loading.h"

#include "cli/error_output.h"
#include "formats/file_bytes.h"

namespace zv::cli {

std::optional<LoggerLog> LoadLogForCli(const std::string& path, const LogColumnOptions& columns,
                                       const RegionalSettings& regional) {
  LogReadOptions options;
  options.rpmColumn = columns.rpm;
  options.speedColumn = columns.speed;
  options.legacy = regional.legacyEncoding;
  LoggerLog log = ReadLoggerCsv(PathFromUtf8(path), options);
  if (!log.ok()) {
    ReportError(Where(path, log.faultLine), log.message);
    if (log.fault == LogFault::ColumnsUnknown || log.fault == LogFault::ColumnMissing) {
      std::string names;
      for (const auto& column : log.columns) {
        names += (names.empty() ? "\"" : ", \"") + column.name + "\"";
      }
      ReportNote(Where(path, log.headerLine), FillText(CliText::LogColumnsAre, {names}));
    }
    return std::nullopt;
  }
  if (log.rowsSkipped == 1) {
    ReportWarning(Where(path, log.firstSkippedLine), FillText(CliText::LogRowSkipped));
  } else if (log.rowsSkipped > 1) {
    ReportWarning(Where(path, log.firstSkippedLine),
                  FillText(CliText::LogRowsSkipped, {std::to_string(log.rowsSkipped)}));
  }
  return log;
}

}  // namespace zv::cli
