#pragma once
// The unit road speeds are shown and typed in: km/h or mph. The program keeps every speed in
// km/h (plans, reference and quick-ratio files are read by other installations); only what
// is shown and what is typed is converted.

#include <cmath>
#include <optional>
#include <string_view>

namespace zv {

enum class SpeedUnit { Kmh, Mph };

inline constexpr double kKmPerMile = 1.609344;

// How many km/h one unit is.
inline double KmhPerUnit(SpeedUnit unit) { return unit == SpeedUnit::Mph ? kKmPerMile : 1.0; }

// A speed kept in km/h as the unit shows it.
inline double ShownSpeed(double kmh, SpeedUnit unit) {
  return unit == SpeedUnit::Mph ? kmh / kKmPerMile : kmh;
}

// A speed typed in the unit, kept in km/h.
inline float KmhOfShown(double shown, SpeedUnit unit) {
  return static_cast<float>(unit == SpeedUnit::Mph ? shown * kKmPerMile : shown);
}

// A speed rounded to a whole number of the unit (halves to even), kept in km/h: in km/h the
// whole km/h, in mph the km/h of the whole mph.
inline float WholeInUnit(float kmh, SpeedUnit unit) {
  return KmhOfShown(std::nearbyint(ShownSpeed(static_cast<double>(kmh), unit)), unit);
}

// A tolerance typed in whole units as whole km/h, rounded outward: a window of 3 mph becomes
// 5 km/h, so that no speed inside the typed window is left out.
inline int ToleranceKmh(int shown, SpeedUnit unit) {
  if (unit == SpeedUnit::Kmh) return shown;
  return static_cast<int>(std::ceil(shown * kKmPerMile));
}

// How headings name the unit: "km/h" or "mph".
inline const char* SpeedUnitText(SpeedUnit unit) { return unit == SpeedUnit::Mph ? "mph" : "km/h"; }

// The unit as the settings store keeps it: "KMH" or "MPH".
inline const char* SpeedUnitKey(SpeedUnit unit) { return unit == SpeedUnit::Mph ? "MPH" : "KMH"; }

// The unit a stored or typed name stands for: "KMH"/"MPH" as stored, "km/h"/"kmh"/"mph" as
// typed on the command line; nothing for anything else.
inline std::optional<SpeedUnit> SpeedUnitOfName(std::string_view name) {
  if (name == "KMH" || name == "km/h" || name == "kmh") return SpeedUnit::Kmh;
  if (name == "MPH" || name == "mph") return SpeedUnit::Mph;
  return std::nullopt;
}

}  // namespace zv
