#pragma once
// Option values shared by the subcommands of zorvanta-cli.

#include <optional>
#include <string>

namespace zv::cli {

// A whole number of plain digits from lo to hi.
std::optional<int> WholeInRange(const std::string& text, int lo, int hi);
// A whole engine speed from 5000 to 24000 rpm.
inline std::optional<int> EngineSpeedOption(const std::string& text) {
  return WholeInRange(text, 5000, 24000);
}

}  // namespace zv::cli
