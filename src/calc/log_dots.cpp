/*
 * Thins log dots to at most one dot per gear per chart pixel, keeping the first of each in input
 * order.
 */
#include "calc/log_dots.h"

#include <cmath>
#include <cstdint>

#include "model/model.h"

namespace zv {

std::vector<LogDot> ThinnedDots(const std::vector<LogDot>& dots, double maxNe, double maxSpeed,
                                int columns, int rows) {
  std::vector<LogDot> kept;
  // A non-positive or NaN scale gives no dots rather than dividing by zero.
  if (columns <= 0 || rows <= 0 || !(maxNe > 0.0) || !(maxSpeed > 0.0)) return kept;
  // One bit per gear for every pixel: whether a dot of that gear is there already.
  std::vector<std::uint8_t> taken(static_cast<std::size_t>(columns) *
                                  static_cast<std::size_t>(rows));
  for (const LogDot& dot : dots) {
    if (dot.gear < 1 || dot.gear > kGearCount) continue;
    // 3000 rpm on a 6000 rpm chart of 400 columns gives x 200; NaN fails the range test below and
    // the dot is dropped.
    const double x = dot.rpm / maxNe * columns;
    const double y = dot.speed / maxSpeed * rows;
    if (!(x >= 0.0 && x < columns && y >= 0.0 && y < rows)) continue;
    const std::size_t cell =
        static_cast<std::size_t>(std::floor(y)) * static_cast<std::size_t>(columns) +
        static_cast<std::size_t>(std::floor(x));
    // The gear's bit in the pixel's byte marks it, which fits a byte only while kGearCount is at
    // most 7.
    const auto bit = static_cast<std::uint8_t>(1u << dot.gear);
    if ((taken[cell] & bit) != 0) continue;
    taken[cell] |= bit;
    kept.push_back(dot);
  }
  return kept;
}

}  // namespace zv
