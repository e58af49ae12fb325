#pragma once
// What zorvanta-cli writes to its error output, framed one way: "zorvanta-cli: " first, then a
// usage error followed by the usage, or a report of a file ("FILE:LINE: error: ...").

#include <optional>
#include <string>

#include "cli/cli_texts.h"
#include "model/outcome.h"

namespace zv::cli {

// A file and, from 1, a line in it: "FILE:LINE", or "FILE" where no line is known (0).
std::string Where(const std::string& path, long line = 0);

// "zorvanta-cli: WHY" and the usage; the usage alone without a why. Returns the exit code of
// a usage error.
int ReportUsageError(const Texts& texts, const std::optional<CliMessage>& why);

// "zorvanta-cli: WHERE: error: WHAT", "...: warning: ..." and a note without either word.
void ReportError(const Texts& texts, const std::string& where, const std::string& what);
void ReportWarning(const Texts& texts, const std::string& where, const std::string& what);
void ReportNote(const Texts& texts, const std::string& where, const std::string& what);

// An outcome of the core as an error of path at the outcome's line: "PATH:LINE: error: ...".
void ReportOutcome(const Texts& texts, const std::string& path, const Outcome& outcome);

}  // namespace zv::cli
