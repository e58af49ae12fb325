#pragma once
// Option values shared by the subcommands of zorvanta-cli.

#include <optional>
#include <string>

#include "model/speed_unit.h"

namespace zv::cli {

// A whole number of plain digits from lo to hi.
std::optional<int> WholeInRange(const std::string& text, int lo, int hi);
// --unit km/h or mph: the unit road speeds are shown and typed in (kmh for km/h too).
std::optional<SpeedUnit> UnitOption(const std::string& text);
inline constexpr const char* kUnitOptionError = "--unit takes km/h or mph";

// A whole engine speed from 5000 to 24000 rpm.
inline std::optional<int> EngineSpeedOption(const std::string& text) {
  return WholeInRange(text, 5000, 24000);
}

}  // namespace zv::cli
