/*
 * Relates a data log to the plan. PlanGearLines gives each gear with an option its km/h per rpm,
 * and GearOfSample takes a sample's logged gear when the plan has a line for it and the
 * proportionally nearest line otherwise. SummariseLog gathers top speed, top rpm and sample count
 * per gear; RequestFromLog turns the top speeds into whole request speeds in the shown unit, which
 * TakeLogAsRequest writes into the plan.
 */
#include "calc/log_summary.h"

#include <algorithm>

#include "calc/request.h"
#include "calc/speed_table.h"
#include "formats/number_text.h"
#include "model/value_ranges.h"

namespace zv {
namespace {

// The highest whole speed a request box holds.
constexpr int kMaxRequestSpeed = static_cast<int>(kRoadSpeedRange.hi);

bool HasOption(const Model& m, int g) {
  // Only the first OptionCount rows are searched, and never more than kMaxOptionRows.
  for (int r = 1; r <= std::min<int>(m.OptionCount, kMaxOptionRows); ++r) {
    if (m.GearCode[g][r] != kNoOption) return true;
  }
  return false;
}

}  // namespace

GearLines PlanGearLines(const Model& m) {
  GearLines lines;
  for (int g = 1; g <= kGearCount; ++g) {
    if (!HasOption(m, g)) continue;
    // gearCount ends at the highest gear with an option; a gear below it without one keeps a zero
    // factor and is passed over.
    lines.gearCount = g;
    if (m.ShiftNe > 0) {
      // A gear doing 120 km/h at 8000 rpm gives 0.015 km/h per rpm; with ShiftNe 0 every factor
      // stays 0 and no sample finds a gear.
      lines.kmhPerRpm[g] = static_cast<double>(GearSpeed(m, g)) / static_cast<double>(m.ShiftNe);
    }
  }
  return lines;
}

int GearOfSample(const GearLines& lines, const LogSample& sample) {
  // Tests written as negations also drop NaN readings.
  if (!(sample.rpm > 0.0f) || !(sample.speed > 0.0f)) return 0;
  if (sample.gear >= 1 && sample.gear <= lines.gearCount && lines.kmhPerRpm[sample.gear] > 0.0) {
    return sample.gear;
  }
  // The line nearest in proportion: the smallest factor between the sample's speed per rpm
  // and the gear's.
  const double ratio = static_cast<double>(sample.speed) / static_cast<double>(sample.rpm);
  int nearest = 0;
  double nearestFactor = 0.0;
  for (int g = 1; g <= lines.gearCount; ++g) {
    const double k = lines.kmhPerRpm[g];
    if (!(k > 0.0)) continue;
    // A ratio of 0.02 against lines of 0.015 and 0.025 gives factors 1.333 and 1.25, so the second
    // line wins; on a tie the lower gear stays, since the test is strict.
    const double factor = std::max(ratio / k, k / ratio);
    if (nearest == 0 || factor < nearestFactor) {
      nearest = g;
      nearestFactor = factor;
    }
  }
  return nearest;
}

std::vector<LogDot> LogDotsOf(const Model& m, const std::vector<LogSample>& samples) {
  const GearLines lines = PlanGearLines(m);
  std::vector<LogDot> dots;
  dots.reserve(samples.size());
  for (const LogSample& s : samples) dots.push_back({s.rpm, s.speed, GearOfSample(lines, s)});
  return dots;
}

LogSummary SummariseLog(const Model& m, const std::vector<LogSample>& samples) {
  const GearLines lines = PlanGearLines(m);
  LogSummary summary;
  summary.gearCount = lines.gearCount;
  for (const LogSample& s : samples) {
    const int g = GearOfSample(lines, s);
    // Samples without a gear are only counted; a gear's maxima start at zero and take only samples
    // above zero.
    if (g == 0) {
      ++summary.samplesLeftOut;
      continue;
    }
    GearLogFigures& figures = summary.gears[g];
    figures.maxSpeed = std::max(figures.maxSpeed, s.speed);
    figures.maxRpm = std::max(figures.maxRpm, s.rpm);
    ++figures.samples;
  }
  return summary;
}

bool LogRequest::Any() const {
  return std::any_of(speed.begin(), speed.end(), [](int s) { return s > 0; });
}

LogRequest RequestFromLog(const LogSummary& summary, SpeedUnit unit) {
  LogRequest request;
  request.unit = unit;
  for (int g = 1; g <= kGearCount; ++g) {
    const GearLogFigures& figures = summary.gears[g];
    if (figures.samples == 0) continue;
    // The top speed in the shown unit is rounded half to even and clamped into the request box's
    // range, so every gear with samples requests at least kMinRequestSpeed.
    const double whole = RoundHalfEven(ShownSpeed(figures.maxSpeed, unit));
    request.speed[g] = static_cast<int>(
        std::clamp(whole, static_cast<double>(kMinRequestSpeed), double{kMaxRequestSpeed}));
  }
  return request;
}

void TakeLogAsRequest(Model& m, const LogRequest& request) {
  for (int g = 1; g <= kGearCount; ++g) {
    // A gear left at 0 in the request keeps the plan's requested speed.
    if (request.speed[g] > 0) m.ReqSpeed[g] = KmhOfShown(request.speed[g], request.unit);
  }
}

}  // namespace zv
