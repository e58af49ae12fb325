/*
 * Writes the tool's messages to standard error, each after "zorvanta-cli: "; errors, warnings and
 * notes share one Report that fills a frame text with the place and the message.
 */
#include "cli/error_output.h"

#include <iostream>

#include "cli/exit_codes.h"

namespace zv::cli {
namespace {

void Report(const Texts& texts, TextKey frame, const std::string& where, const std::string& what) {
  // The place is escaped with ShownDetail; the message is written as given.
  std::cerr << "zorvanta-cli: " << texts(frame, {ShownDetail(where), what}) << "\n";
}

}  // namespace

std::string Where(const std::string& path, long line) {
  // Lines count from 1, so 0 or below gives the bare path: Where("a.rat", 12) is "a.rat:12",
  // Where("a.rat") is "a.rat".
  return line > 0 ? path + ":" + std::to_string(line) : path;
}

int ReportUsageError(const Texts& texts, const std::optional<CliMessage>& why) {
  if (why) std::cerr << "zorvanta-cli: " << why->Text(texts) << "\n";
  std::cerr << UsageText(texts);
  return kExitUsage;
}

void ReportError(const Texts& texts, const std::string& where, const std::string& what) {
  Report(texts, TextKey::CliErrorLine, where, what);
}

void ReportWarning(const Texts& texts, const std::string& where, const std::string& what) {
  Report(texts, TextKey::CliWarningLine, where, what);
}

void ReportNote(const Texts& texts, const std::string& where, const std::string& what) {
  Report(texts, TextKey::CliNoteLine, where, what);
}

void ReportOutcome(const Texts& texts, const std::string& path, const Outcome& outcome) {
  ReportError(texts, Where(path, outcome.line), OutcomeText(texts, outcome));
}

}  // namespace zv::cli
