#pragma once
// The subcommands of zorvanta-cli. Each takes the arguments after its name and the locale the
// tool read when it started, and returns the process exit code.

#include <string>
#include <vector>

#include "cli/cli_texts.h"

namespace zv::cli {

int RunTable(const std::vector<std::string>& args, const CliLocale& locale);
int RunCheck(const std::vector<std::string>& args, const CliLocale& locale);
int RunSearch(const std::vector<std::string>& args, const CliLocale& locale);
int RunRender(const std::vector<std::string>& args, const CliLocale& locale);
int RunLogSummary(const std::vector<std::string>& args, const CliLocale& locale);

}  // namespace zv::cli
