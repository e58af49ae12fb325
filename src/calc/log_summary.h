#pragma once
// What a data log says about each gear of the plan: the highest road speed and engine speed
// reached in it and how many samples it holds, and the request those speeds make.
//
// A sample counts for its logged gear when the machine has that gear; otherwise (no gear
// logged, neutral, a gear the machine does not have) for the gear whose line of the plan
// (road speed per engine speed, as the speed table computes it) is nearest to it in
// proportion. Samples at 0 rpm or 0 km/h count for no gear.

#include <vector>

#include "calc/log_dots.h"
#include "formats/logger_csv.h"
#include "model/model.h"

namespace zv {

// The lines of the plan's gears: road speed per engine speed, km/h per rpm; 0 for a gear
// the machine does not have (no option in any row) or whose speed is 0.
struct GearLines {
  PerGear<double> kmhPerRpm;
  int gearCount = 0;  // gears the machine has: 1..gearCount
};
GearLines PlanGearLines(const Model& m);

// The gear a sample counts for; 0 when it counts for none.
int GearOfSample(const GearLines& lines, const LogSample& sample);

// The samples as dots for the speed chart, each with the gear it counts for (0: none, which
// the chart leaves out).
std::vector<LogDot> LogDotsOf(const Model& m, const std::vector<LogSample>& samples);

struct GearLogFigures {
  float maxSpeed = 0.0f;  // km/h
  float maxRpm = 0.0f;
  long samples = 0;  // 0: the gear was not seen in the log
};

struct LogSummary {
  int gearCount = 0;  // gears the machine has
  PerGear<GearLogFigures> gears;
  long samplesLeftOut = 0;  // samples at 0 rpm or 0 km/h, or with no gear line to go to
};

LogSummary SummariseLog(const Model& m, const std::vector<LogSample>& samples);

// The request a log makes: each gear seen in it is asked for its highest logged speed, a whole
// number of the unit requests are typed in (halves to even) of at least 10; a gear not seen
// is not asked for.
struct LogRequest {
  PerGear<int> speed;  // in `unit`; 0 for a gear not seen
  SpeedUnit unit = SpeedUnit::Kmh;
  bool Any() const;
};
LogRequest RequestFromLog(const LogSummary& summary, SpeedUnit unit = SpeedUnit::Kmh);

// "Request from log": the requested speed of every gear the log saw becomes its highest
// logged speed; the other gears keep theirs.
void TakeLogAsRequest(Model& m, const LogRequest& request);

}  // namespace zv
