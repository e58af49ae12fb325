#pragma once
// The values a plan and the settings may hold: what the motorcycles this program is made for
// can have. The settings dialog offers these ranges, the plan's boxes and the command line take
// nothing outside them, and a file holding a value outside them is a damaged file.

namespace zv {

struct ValueRange {
  double lo;
  double hi;
  // False for a value outside, and for a value that is not a number at all.
  constexpr bool Holds(double v) const { return v >= lo && v <= hi; }
};

// Tyre circumference, m.
inline constexpr ValueRange kTyreLengthRange{1.0, 3.0};
// Check Ne, Shift Ne and the top of the chart's engine speed, rpm.
inline constexpr ValueRange kEngineSpeedRange{5000.0, 24000.0};
// The top of the chart's road speed, km/h.
inline constexpr ValueRange kMaxSpeedRange{100.0, 340.0};
// A road speed a plan keeps (0: none yet), km/h: what the speed columns can show.
inline constexpr ValueRange kRoadSpeedRange{0.0, 999.9};

}  // namespace zv
