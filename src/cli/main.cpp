// zorvanta-cli: the gearing calculator's results on the command line. Only the core is linked:
// table, search, check and log-summary start without the toolkit; render runs the drawing part,
// zorvanta-cli-render, which does load it.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/error_output.h"
#include "cli/exit_codes.h"
#include "model/version.h"

#if !defined(_WIN32)
#include <csignal>
#endif

int main(int argc, char* argv[]) {
  using namespace zv::cli;
#if !defined(_WIN32)
  // A write beyond the file-size limit fails with an error we report, not a kill.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  const CliLocale locale = ReadCliLocale();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return ReportUsageError(locale.texts, std::nullopt);
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "table") return RunTable(args, locale);
  if (command == "check") return RunCheck(args, locale);
  if (command == "search") return RunSearch(args, locale);
  if (command == "render") return RunRender(args, locale);
  if (command == "log-summary") return RunLogSummary(args, locale);
  if (command == "--version") {
    std::cout << "zorvanta-cli " << zv::kVersionText << "\n";
    return kExitOk;
  }
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << UsageText(locale.texts);
    return kExitOk;
  }
  return ReportUsageError(locale.texts, CliMessage{zv::TextKey::CliUnknownCommand, command});
}
