#pragma once
// The samples of a data log as dots over the speed chart: each in the colour of its gear, and
// only as many as the chart can show, so that a log of a million rows draws at once.

#include <vector>

namespace zv {

struct LogDot {
  float rpm = 0.0f;
  float speed = 0.0f;  // km/h
  int gear = 0;        // 1..6, the gear whose colour it takes
};

// The dots a chart of columns x rows pixels, spanning 0..maxNe rpm and 0..maxSpeed km/h, can
// tell apart: the first dot of each gear in each pixel, in the order given. Dots outside the
// chart or of no gear are left out.
std::vector<LogDot> ThinnedDots(const std::vector<LogDot>& dots, double maxNe, double maxSpeed,
                                int columns, int rows);

}  // namespace zv
