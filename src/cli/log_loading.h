#pragma once
// Reading a data-logger export for the commands that use one (log-summary, search
// --speeds-from-log), with the messages of the command-line tool.

#include <optional>
#include <string>

#include "calc/log_summary.h"
#include "cli/cli_texts.h"
#include "formats/logger_csv.h"

namespace zv::cli {

// The columns named with --rpm-column and --speed-column; the others are recognised by name.
struct LogColumnOptions {
  std::optional<LogColumnRef> rpm;
  std::optional<LogColumnRef> speed;
};

// Reads the log. Prints skipped rows as a warning, and why the log was refused as an error
// (with the file and line, and the columns when they were not recognised). Nothing when the
// log was refused.
std::optional<LoggerLog> LoadLogForCli(const std::string& path, const LogColumnOptions& columns,
                                       const CliLocale& locale);

}  // namespace zv::cli
