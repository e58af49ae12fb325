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
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return ReportUsageError(std::nullopt);
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "table") return RunTable(args);
  if (command == "check") return RunCheck(args);
  if (command == "search") return RunSearch(args);
  if (command == "render") return RunRender(args);
  if (command == "log-summary") return RunLogSummary(args);
  if (command == "--version") {
    std::cout << "zorvanta-cli " << zv::kVersionText << "\n";
    return kExitOk;
  }
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << UsageText();
    return kExitOk;
  }
  return ReportUsageError(CliMessage{CliText::UnknownCommand, {command}});
}
