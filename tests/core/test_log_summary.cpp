// What a data log says per gear of the plan, and the request it makes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/log_summary.h"
#include "calc/speed_table.h"
#include "plan_fixture.h"

namespace zv {
namespace {

// A sample placed against the plan's gear lines: factor times the line of lineGear, or with
// between, factor times the middle (in proportion) of the lines of lineGear and lineGear + 1.
struct SampleCase {
  const char* name;
  const char* machine;
  int loggedGear;
  int lineGear;
  bool between;
  double factor;
  float rpm;
  int expected;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class GearOfSamples : public test::PlanFolder, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(GearOfSamples, LoggedGearOrNearestLine) {
  const auto& c = GetParam();
  LoadMachine(c.machine);
  const GearLines lines = PlanGearLines(m);
  double k = lines.kmhPerRpm[c.lineGear];
  if (c.between) k = std::sqrt(k * lines.kmhPerRpm[c.lineGear + 1]);
  LogSample s;
  s.rpm = c.rpm;
  s.speed = static_cast<float>(k * c.factor * static_cast<double>(c.rpm));
  if (c.rpm == 0.0f) s.speed = 50.0f;
  s.gear = static_cast<std::int16_t>(c.loggedGear);
  EXPECT_EQ(GearOfSample(lines, s), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Summary, GearOfSamples,
    ::testing::Values(
        SampleCase{"LoggedGearCountsWhereverTheSampleLies", "ZO4.RAT", 3, 1, false, 1.0, 9000, 3},
        SampleCase{"UnloggedOnTheLineOfFourth", "ZO4.RAT", 0, 4, false, 1.0, 11000, 4},
        SampleCase{"JustAboveTheMiddleOfSecondAndThird", "ZO4.RAT", 0, 2, true, 1.01, 10000, 3},
        SampleCase{"JustBelowTheMiddleOfSecondAndThird", "ZO4.RAT", 0, 2, true, 0.99, 10000, 2},
        SampleCase{"FarBelowFirst", "ZO4.RAT", 0, 1, false, 0.5, 4000, 1},
        SampleCase{"FarAboveSixth", "ZO4.RAT", 0, 6, false, 2.0, 6000, 6},
        SampleCase{"GearTheMachineDoesNotHave", "ZO4.RAT", 7, 5, false, 1.0, 12000, 5},
        SampleCase{"SixthOnAFiveSpeedBox", "ZR5.RAT", 6, 5, false, 1.3, 12000, 5},
        SampleCase{"ZeroEngineSpeed", "ZO4.RAT", 2, 2, false, 1.0, 0, 0},
        SampleCase{"ZeroRoadSpeed", "ZO4.RAT", 2, 2, false, 0.0, 9000, 0}),
    [](const auto& tc) { return std::string(tc.param.name); });

class LogSummaries : public test::PlanFolder {};

TEST_F(LogSummaries, GearLinesAreTheSpeedTablesSpeedsPerShiftEngineSpeed) {
  const GearLines lines = PlanGearLines(m);
  EXPECT_EQ(lines.gearCount, 6);
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_FLOAT_EQ(static_cast<float>(lines.kmhPerRpm[g] * m.ShiftNe), GearSpeed(m, g)) << g;
  }
  EXPECT_NEAR(lines.kmhPerRpm[1] * 13000, 62.987514, 1e-5);
  LoadMachine("ZR5.RAT");
  const GearLines five = PlanGearLines(m);
  EXPECT_EQ(five.gearCount, 5);
  EXPECT_EQ(five.kmhPerRpm[6], 0.0);
}

TEST_F(LogSummaries, HighestSpeedAndEngineSpeedPerGear) {
  const GearLines lines = PlanGearLines(m);
  const auto onLine = [&](int g, float rpm) {
    return static_cast<float>(lines.kmhPerRpm[g] * static_cast<double>(rpm));
  };
  std::vector<LogSample> samples;
  const auto add = [&](float rpm, float speed, int gear) {
    LogSample s;
    s.rpm = rpm;
    s.speed = speed;
    s.gear = static_cast<std::int16_t>(gear);
    samples.push_back(s);
  };
  add(11800, 58.1f, 1);
  add(12900, 61.2f, 1);
  add(13100, 60.9f, 1);  // the highest engine speed need not be at the highest speed
  add(0, 0, 1);          // standing: left out
  add(0, 30.0f, 0);      // engine speed lost: left out
  add(12000, onLine(2, 12000), 0);
  add(9000, onLine(2, 9000) * 1.02f, 0);
  const LogSummary summary = SummariseLog(m, samples);
  // The chart's dots take the gear each sample counts for.
  const std::vector<LogDot> dots = LogDotsOf(m, samples);
  ASSERT_EQ(dots.size(), samples.size());
  EXPECT_EQ(dots[2].gear, 1);
  EXPECT_EQ(dots[3].gear, 0);
  EXPECT_EQ(dots[6].gear, 2);
  EXPECT_EQ(dots[6].speed, samples[6].speed);
  EXPECT_EQ(summary.gearCount, 6);
  EXPECT_EQ(summary.samplesLeftOut, 2);
  EXPECT_FLOAT_EQ(summary.gears[1].maxSpeed, 61.2f);
  EXPECT_FLOAT_EQ(summary.gears[1].maxRpm, 13100);
  EXPECT_EQ(summary.gears[1].samples, 3);
  EXPECT_FLOAT_EQ(summary.gears[2].maxSpeed, onLine(2, 12000));
  EXPECT_EQ(summary.gears[2].samples, 2);
  for (int g = 3; g <= kGearCount; ++g) EXPECT_EQ(summary.gears[g].samples, 0) << g;
}

TEST_F(LogSummaries, RequestTakesTheHighestSpeedOfEveryGearSeen) {
  LogSummary summary;
  summary.gearCount = 6;
  const float highest[] = {0, 61.5f, 62.5f, 5.0f, 0, 1200.0f, 140.4f};
  for (int g = 1; g <= kGearCount; ++g) {
    summary.gears[g].maxSpeed = highest[g];
    summary.gears[g].samples = g == 4 ? 0 : 10;
  }
  const LogRequest request = RequestFromLog(summary);
  // Whole km/h with halves to even, at least 10, at most what a request box holds.
  EXPECT_EQ(request.speed[1], 62);
  EXPECT_EQ(request.speed[2], 62);
  EXPECT_EQ(request.speed[3], 10);
  EXPECT_EQ(request.speed[4], 0);
  EXPECT_EQ(request.speed[5], 999);
  EXPECT_EQ(request.speed[6], 140);
  EXPECT_TRUE(request.Any());
  EXPECT_FALSE(RequestFromLog(LogSummary{}).Any());

  m.ReqSpeed[4] = 123.0f;
  TakeLogAsRequest(m, request);
  EXPECT_EQ(m.ReqSpeed[1], 62.0f);
  EXPECT_EQ(m.ReqSpeed[4], 123.0f);
  EXPECT_EQ(m.ReqSpeed[6], 140.0f);

  // In mph the request is whole mph, kept in km/h: 140.4 km/h is 87.2 mph, asked as 87.
  const LogRequest miles = RequestFromLog(summary, SpeedUnit::Mph);
  EXPECT_EQ(miles.speed[6], 87);
  EXPECT_EQ(miles.speed[1], 38);  // 61.5 km/h is 38.2 mph
  EXPECT_EQ(miles.speed[3], 10);
  TakeLogAsRequest(m, miles);
  EXPECT_FLOAT_EQ(m.ReqSpeed[6], static_cast<float>(87 * kKmPerMile));
  EXPECT_EQ(m.ReqSpeed[4], 123.0f);
}

}  // namespace
}  // namespace zv
