/*
 * Reads a logger CSV with the chosen columns and the locale's legacy encoding, then turns the
 * result into messages: a refusal as an error, followed by a note listing the header's columns
 * when columns were not recognised or not found, and skipped rows as one warning at the first
 * skipped line.
 */
#include "cli/log_loading.h"

#include "cli/error_output.h"
#include "formats/file_bytes.h"

namespace zv::cli {

std::optional<LoggerLog> LoadLogForCli(const std::string& path, const LogColumnOptions& columns,
                                       const CliLocale& locale) {
  const Texts& texts = locale.texts;
  LogReadOptions options;
  options.rpmColumn = columns.rpm;
  options.speedColumn = columns.speed;
  options.legacy = locale.regional.legacyEncoding;
  LoggerLog log = ReadLoggerCsv(PathFromUtf8(path), options);
  if (!log.ok()) {
    ReportOutcome(texts, path, log.outcome);
    if (LogColumnsUnrecognised(log.outcome) || LogColumnNotFound(log.outcome)) {
      std::string names;
      for (const auto& column : log.columns) {
        // Each name is quoted and joined with a comma, as in "A", "B".
        names += (names.empty() ? "\"" : ", \"") + ShownDetail(column.name) + "\"";
      }
      ReportNote(texts, Where(path, log.headerLine), texts(TextKey::CliLogColumnsAre, {names}));
    }
    return std::nullopt;
  }
  if (log.rowsSkipped == 1) {
    ReportWarning(texts, Where(path, log.firstSkippedLine), texts(TextKey::CliLogRowSkipped));
  } else if (log.rowsSkipped > 1) {
    ReportWarning(texts, Where(path, log.firstSkippedLine),
                  texts(TextKey::CliLogRowsSkipped, {std::to_string(log.rowsSkipped)}));
  }
  return log;
}

}  // namespace zv::cli
