#include "cli/cli_options.h"

#include <vector>

#include "model/model.h"

namespace zv::cli {
namespace {

// The text split at every sep: "a,,b" gives "a", "" and "b"; an empty text one empty part.
std::vector<std::string> SplitOption(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto at = text.find(sep, start);
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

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

SpeedsOption ParseSpeedsOption(const std::string& text) {
  const auto parts = SplitOption(text, ',');
  if (parts.size() != kGearCount)
    return {std::nullopt, "--speeds takes six speeds in km/h: S1,...,S6"};
  PerGear<int> speeds;
  for (int g = 1; g <= kGearCount; ++g) {
    const auto v = WholeInRange(parts[static_cast<std::size_t>(g - 1)], 0, 999);
    if (!v) return {std::nullopt, "--speeds takes six whole speeds from 0 to 999 km/h"};
    speeds[g] = *v;
  }
  return {speeds, {}};
}

std::optional<ManualWindow> ParseManualOption(const std::string& text) {
  const auto parts = SplitOption(text, ':');
  if (parts.size() != 3) return std::nullopt;
  const auto gear = WholeInRange(parts[0], 1, kGearCount);
  const auto minus = WholeInRange(parts[1], 1, 21);
  const auto plus = WholeInRange(parts[2], 1, 21);
  if (!gear || !minus || !plus) return std::nullopt;
  return ManualWindow{*gear, *minus, *plus};
}

}  // namespace zv::cli
