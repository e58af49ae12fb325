#pragma once
// Option values shared by the subcommands of zorvanta-cli.

#include <optional>
#include <string>

#include "model/indexed_array.h"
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

// --speeds S1,...,S6: the requested speed of each gear, whole km/h from 0 to 999.
struct SpeedsOption {
  std::optional<PerGear<int>> speeds;
  std::string error;  // why the text is refused, when it is
};
SpeedsOption ParseSpeedsOption(const std::string& text);

// --manual GEAR:MINUS:PLUS: gear 1..6 held inside its own window of MINUS below and PLUS above
// the request, each 1..21 km/h.
struct ManualWindow {
  int gear = 0;
  int minus = 0;
  int plus = 0;
};
std::optional<ManualWindow> ParseManualOption(const std::string& text);

}  // namespace zv::cli
