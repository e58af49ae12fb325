#include "cli/error_output.h"

#include <iostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"

namespace zv::cli {
namespace {

void Report(CliText frame, const std::string& where, const std::string& what) {
  std::cerr << "zorvanta-cli: " << FillText(frame, {where, what}) << "\n";
}

}  // namespace

std::string Where(const std::string& path, long line) {
  return line > 0 ? path + ":" + std::to_string(line) : path;
}

int ReportUsageError(const std::optional<CliMessage>& why) {
  if (why) std::cerr << "zorvanta-cli: " << why->Text() << "\n";
  std::cerr << UsageText();
  return kExitUsage;
}

void ReportError(const std::string& where, const std::string& what) {
  Report(CliText::ErrorLine, where, what);
}

void ReportWarning(const std::string& where, const std::string& what) {
  Report(CliText::WarningLine, where, what);
}

void ReportNote(const std::string& where, const std::string& what) {
  Report(CliText::NoteLine, where, what);
}

}  // namespace zv::cli
