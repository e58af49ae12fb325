#include "cli/cli_options.h"

namespace zv::cli {

std::optional<int> WholeInRange(const std::string& text, int lo, int hi) {
  if (text.empty() || text.size() > 6 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int v = std::stoi(text);
  if (v < lo || v > hi) return std::nullopt;
  return v;
}

}  // namespace zv::cli
