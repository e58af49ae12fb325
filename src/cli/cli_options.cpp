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

std::optional<SpeedUnit> UnitOption(const std::string& text) {
  if (text == "km/h" || text == "kmh") return SpeedUnit::Kmh;
  if (text == "mph") return SpeedUnit::Mph;
  return std::nullopt;
}

}  // namespace zv::cli
