#pragma once
// The subcommands of zorvanta-cli. Each takes the arguments after its name and returns
// the process exit code.

#include <string>
#include <vector>

namespace zv::cli {

int RunTable(const std::vector<std::string>& args);
int RunCheck(const std::vector<std::string>& args);
int RunSearch(const std::vector<std::string>& args);
int RunRender(const std::vector<std::string>& args);
int RunLogSummary(const std::vector<std::string>& args);

// The usage text of the whole tool.
std::string UsageText();

}  // namespace zv::cli
