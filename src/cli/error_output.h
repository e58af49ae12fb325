#pragma once
// What zorvanta-cli writes to its error output, framed one way: "zorvanta-cli: " first, then a
// usage error followed by the usage, or a report of a file ("FILE:LINE: error: ...").

#include <optional>
#include <string>

#include "cli/cli_texts.h"

namespace zv::cli {

// A file and, from 1, a line in it: "FILE:LINE", or "FILE" where no line is known (0).
std::string Where(const std::string& path, long line = 0);

// "zorvanta-cli: WHY" and the usage; the usage alone without a why. Returns the exit code of
// a usage error.
int ReportUsageError(const std::optional<CliMessage>& why);

// "zorvanta-cli: WHERE: error: WHAT", "...: warning: ..." and a note without either word.
void ReportError(const std::string& where, const std::string& what);
void ReportWarning(const std::string& where, const std::string& what);
void ReportNote(const std::string& where, const std::string& what);

}  // namespace zv::cli
