/*
 * Checks the request step of a plan: typed box text turned into whole-number requests, tolerance
 * and engine speed steps, requests filled from the reference with halves rounded to even, and the
 * saw-tooth of the requested speeds. Modes move between Change, Speed and Rpm through
 * EnterSpeedRequest, ToggleEngineSpeedRequest, LeaveRequest and BackToRequest, and the tests check
 * that requests and engine speeds survive these moves. Result is expected to hold FullAuto only
 * while every gear's kind is Auto, with SetGearKind and PrepareSearch setting or clearing it.
 * Table-driven cases use TestWithParam, each case named for its test label.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calc/request.h"

namespace zv {
namespace {

// clear is expected only for text with a character the box refuses; text of accepted characters
// that is no whole number, such as -, 1-2 or 12.5, gives no value and no clear.
TEST(RequestBox, CharacterCheckAndWholeNumbers) {
  struct Case {
    const char* text;
    bool clear;
    std::optional<int> value;
  };
  for (const Case c : {Case{"142", false, 142}, Case{"1a", true, std::nullopt},
                       Case{"12:", true, std::nullopt}, Case{"\xEF\xBC\x91", true, std::nullopt},
                       Case{"-", false, std::nullopt}, Case{".", false, std::nullopt},
                       Case{"1-2", false, std::nullopt}, Case{"12.5", false, std::nullopt},
                       Case{"", false, std::nullopt}, Case{" 95 ", false, 95}}) {
    const auto edit = EditRequestBox(c.text);
    EXPECT_EQ(edit.clear, c.clear) << c.text;
    EXPECT_EQ(edit.value, c.value) << c.text;
  }
}

// Text that is empty, a sign alone or below 10 becomes 10, while 10 and above stays as typed.
TEST(RequestBox, EnterOrLeavingTurnsSmallOrEmptyIntoTen) {
  EXPECT_EQ(ClampedRequestText(""), "10");
  EXPECT_EQ(ClampedRequestText("5"), "10");
  EXPECT_EQ(ClampedRequestText("-"), "10");
  EXPECT_EQ(ClampedRequestText("10"), "10");
  EXPECT_EQ(ClampedRequestText("120"), "120");
  // The step is the difference of the two texts, 142 - 120 = 22; with an empty second text there
  // is none.
  EXPECT_EQ(RequestStep("120", "142"), 22);
  EXPECT_EQ(RequestStep("120", ""), std::nullopt);
}

// 25 steps overrun the range, so the value must stop at a limit instead of going on.
TEST(Tolerance, StaysWithinOneAndTwentyOne) {
  Model m;
  for (int i = 0; i < 25; ++i) StepTolerance(m, 2, 0, true);
  EXPECT_EQ(m.Tolerance[2][0], 21);
  StepTolerance(m, 2, 0, false);
  EXPECT_EQ(m.Tolerance[2][0], 20);
  // The second column is expected to reach 1 on a step up and 21 after steps down.
  StepTolerance(m, 2, 1, true);
  EXPECT_EQ(m.Tolerance[2][1], 1);
  for (int i = 0; i < 25; ++i) StepTolerance(m, 2, 1, false);
  EXPECT_EQ(m.Tolerance[2][1], 21);
}

TEST(EngineSpeedRequest, TurnsIntoASpeedRequestWithHalvesToEven) {
  Model m;
  m.CheckNe = 10000.0f;
  m.RefSpeed[1] = 101.0f;
  m.RefSpeed[2] = 205.0f;
  // Sets both base and wanted engine speed of each gear to CheckNe, here 10000.
  FillEngineSpeedRequests(m);
  EXPECT_EQ(m.BaseNe[1], 10000);
  EXPECT_EQ(m.ReqNe[1], 10000);
  StepReqNe(m, 1, false);  // 10000 x 101 / 9950 = 101.51
  EXPECT_EQ(m.ReqNe[1], 9950);
  EXPECT_EQ(m.ReqSpeed[1], 102.0f);
  m.BaseNe[2] = 5000;
  m.ReqNe[2] = 10050;
  StepReqNe(m, 2, true);  // 5000 x 205 / 10100 = 101.49
  EXPECT_EQ(m.ReqSpeed[2], 101.0f);
  m.BaseNe[3] = 1000;
  m.ReqNe[3] = 100;
  m.RefSpeed[3] = 100.0f;
  // Each step down is 50, as 10000 to 9950 shows, so from 100 only one step fits before the floor.
  for (int i = 0; i < 5; ++i) StepReqNe(m, 3, false);
  EXPECT_EQ(m.ReqNe[3], 50);  // stops at 50: the speed stays finite
  // 1000 x 100 / 50 = 2000.
  EXPECT_EQ(m.ReqSpeed[3], 2000.0f);
  // The base moves by one step to 1050, and the wanted engine speed is set equal to it.
  StepBaseNe(m, 3, true);
  EXPECT_EQ(m.BaseNe[3], 1050);
  EXPECT_EQ(m.ReqNe[3], 1050);
}

// 101.5 and 102.5 both become 102 by halves to even, 99.4 becomes 99; gear 5, with no reference,
// is not checked.
TEST(Requests, StartFromTheRoundedReference) {
  Model m;
  const float refs[] = {0, 101.5f, 102.5f, 99.4f, 150.0f, 0.0f, 180.7f};
  for (int g = 1; g <= kGearCount; ++g) m.RefSpeed[g] = refs[g];
  m.ReqSpeed[4] = 155.0f;
  FillRequestsFromReference(m);
  EXPECT_EQ(m.ReqSpeed[1], 102.0f);
  EXPECT_EQ(m.ReqSpeed[2], 102.0f);
  EXPECT_EQ(m.ReqSpeed[3], 99.0f);
  EXPECT_EQ(m.ReqSpeed[4], 155.0f);  // a request already set stays
  EXPECT_EQ(m.ReqSpeed[6], 181.0f);
}

TEST(Requests, SawToothRunsThroughEveryUpshift) {
  Model m;
  m.ShiftNe = 12000;
  m.MaxNe = 15000;
  const float req[] = {0, 100, 120, 150, 160, 180, 200};
  for (int g = 1; g <= kGearCount; ++g) m.ReqSpeed[g] = req[g];
  // The origin, then per gear the point at ShiftNe and the point where the next gear takes over,
  // the last gear ending at MaxNe: 1 + 2 x 6 = 13 points.
  const auto pts = RequestSawTooth(m);
  ASSERT_EQ(pts.size(), 13u);
  EXPECT_EQ(pts[0], std::make_pair(0.0, 0.0));
  EXPECT_EQ(pts[1], std::make_pair(12000.0, 100.0));
  EXPECT_EQ(pts[2], std::make_pair(10000.0, 100.0));  // 12000 x 100 / 120
  EXPECT_EQ(pts[3], std::make_pair(12000.0, 120.0));
  // The last gear runs on to MaxNe: 200 x 15000 / 12000 = 250.
  EXPECT_EQ(pts[12], std::make_pair(15000.0, 250.0));
}

// ---------------------------------------------------------------------------------------
// Entering and leaving the request

using GearFloats = std::array<float, kGearCount + 1>;  // [0] unused
using GearInts = std::array<int, kGearCount + 1>;

// Copies gears 1 to kGearCount; element 0 is ignored, so callers write 0 there.
void SetGears(PerGear<float>& to, const GearFloats& from) {
  for (int g = 1; g <= kGearCount; ++g) to[g] = from[static_cast<std::size_t>(g)];
}
void SetGears(PerGear<int>& to, const GearInts& from) {
  for (int g = 1; g <= kGearCount; ++g) to[g] = from[static_cast<std::size_t>(g)];
}
// Compares gear by gear so that a failure names the field and the gear.
template <typename T, typename A>
void ExpectGears(const PerGear<T>& actual, const A& expected, const char* what) {
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(actual[g], expected[static_cast<std::size_t>(g)]) << what << " of gear " << g;
  }
}

// One way into the speed request: starting mode, reference, typed requests and reference engine
// speed, and what the requests and reference engine speed must be afterwards.
struct EnterCase {
  const char* name;
  Mode from;
  GearFloats ref;
  GearFloats req;
  int refShiftNe;
  GearFloats expectedReq;
  int expectedRefShiftNe;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

class EnterSpeed : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterSpeed, FillsEmptyRequestsFromTheRoundedReference) {
  const auto& c = GetParam();
  Model m;
  m.Mode = c.from;
  // ShiftNe is fixed so that a case with RefShiftNe 0 can show it copied and ShiftNe itself
  // unchanged.
  m.ShiftNe = 13000;
  m.RefShiftNe = c.refShiftNe;
  SetGears(m.RefSpeed, c.ref);
  SetGears(m.ReqSpeed, c.req);
  EnterSpeedRequest(m);
  EXPECT_EQ(ToText(m.Mode), "SPEED");
  ExpectGears(m.ReqSpeed, c.expectedReq, "request");
  EXPECT_EQ(m.RefShiftNe, c.expectedRefShiftNe);
  EXPECT_EQ(m.ShiftNe, 13000);
}

// Halves go to even: 82.5 becomes 82, 83.5 becomes 84, 150.49 becomes 150, 170.51 becomes 171. A
// nonzero typed request is kept, a gear with reference 0 stays 0, and RefShiftNe 0 takes ShiftNe
// while 12500 is kept.
INSTANTIATE_TEST_SUITE_P(
    Request, EnterSpeed,
    ::testing::Values(EnterCase{"HalvesGoToEven",
                                Mode::Change,
                                {0, 82.5f, 83.5f, 120.5f, 121.5f, 150.49f, 170.51f},
                                {},
                                13000,
                                {0, 82, 84, 120, 122, 150, 171},
                                13000},
                      EnterCase{"TypedRequestsAreKept",
                                Mode::Change,
                                {0, 82.5f, 83.5f, 120.5f, 121.5f, 150.0f, 170.0f},
                                {0, 90, 0, 125, 0, 0, 175},
                                13000,
                                {0, 90, 84, 125, 122, 150, 175},
                                13000},
                      EnterCase{"GearWithoutReferenceStaysEmpty",
                                Mode::Change,
                                {0, 100.0f, 0.0f, 140.0f, 0.0f, 0.0f, 0.0f},
                                {},
                                13000,
                                {0, 100, 0, 140, 0, 0, 0},
                                13000},
                      EnterCase{"ReferenceShiftNeTakesShiftNe",
                                Mode::Basing,
                                {0, 100.0f, 120.0f, 140.0f, 160.0f, 180.0f, 200.0f},
                                {},
                                0,
                                {0, 100, 120, 140, 160, 180, 200},
                                13000},
                      EnterCase{"ReferenceShiftNeIsKept",
                                Mode::RefQr,
                                {0, 100.0f, 120.0f, 140.0f, 160.0f, 180.0f, 200.0f},
                                {},
                                12500,
                                {0, 100, 120, 140, 160, 180, 200},
                                12500}),
    [](const auto& tc) { return std::string(tc.param.name); });

// One toggle: the start mode and CheckNe, the mode expected back, and base and wanted engine
// speeds afterwards.
struct ToggleCase {
  const char* name;
  Mode from;
  float checkNe;
  Mode expected;
  GearInts expectedBase;  // gear 2 starts with 9000 / 9500, the others with 0
  GearInts expectedReq;
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class ToggleEngineSpeed : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleEngineSpeed, SwitchesOnlyBetweenSpeedAndRpm) {
  const auto& c = GetParam();
  Model m;
  m.Mode = c.from;
  m.CheckNe = c.checkNe;
  // Gear 2 already has engine speeds, so the cases show that filling from CheckNe leaves a set
  // gear alone.
  m.BaseNe[2] = 9000;
  m.ReqNe[2] = 9500;
  // A speed request that no toggle may touch.
  m.ReqSpeed[1] = 101.0f;
  EXPECT_EQ(ToggleEngineSpeedRequest(m), c.expected);
  EXPECT_EQ(m.Mode, c.expected);
  ExpectGears(m.BaseNe, c.expectedBase, "base engine speed");
  ExpectGears(m.ReqNe, c.expectedReq, "wanted engine speed");
  EXPECT_EQ(m.ReqSpeed[1], 101.0f);
}

// Gear 2's own values, expected unchanged whenever the toggle fills nothing.
constexpr GearInts kOnlyGear2Base = {0, 0, 9000, 0, 0, 0, 0};
constexpr GearInts kOnlyGear2Req = {0, 0, 9500, 0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(Request, ToggleEngineSpeed,
                         ::testing::Values(ToggleCase{"SpeedToRpmHalfDown",
                                                      Mode::Speed,
                                                      10000.5f,
                                                      Mode::Rpm,
                                                      {0, 10000, 9000, 10000, 10000, 10000, 10000},
                                                      {0, 10000, 9500, 10000, 10000, 10000, 10000}},
                                           ToggleCase{"SpeedToRpmHalfUp",
                                                      Mode::Speed,
                                                      10001.5f,
                                                      Mode::Rpm,
                                                      {0, 10002, 9000, 10002, 10002, 10002, 10002},
                                                      {0, 10002, 9500, 10002, 10002, 10002, 10002}},
                                           ToggleCase{"RpmToSpeed", Mode::Rpm, 10000.0f,
                                                      Mode::Speed, kOnlyGear2Base, kOnlyGear2Req},
                                           ToggleCase{"ChangeStays", Mode::Change, 10000.0f,
                                                      Mode::Change, kOnlyGear2Base, kOnlyGear2Req},
                                           ToggleCase{"BasingStays", Mode::Basing, 10000.0f,
                                                      Mode::Basing, kOnlyGear2Base, kOnlyGear2Req},
                                           ToggleCase{"DataStays", Mode::Data, 10000.0f, Mode::Data,
                                                      kOnlyGear2Base, kOnlyGear2Req},
                                           ToggleCase{"NoneStays", Mode::None, 10000.0f, Mode::None,
                                                      kOnlyGear2Base, kOnlyGear2Req}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// A mode move under test given as a callable, with mode and Result before and the values expected
// after.
struct ModeStepCase {
  const char* name;
  std::function<void(Model&)> action;
  Mode from;
  Result result;
  Mode expectedMode;
  Result expectedResult;
};

void PrintTo(const ModeStepCase& c, std::ostream* os) { *os << c.name; }

class LeaveAndReturn : public ::testing::TestWithParam<ModeStepCase> {};

TEST_P(LeaveAndReturn, KeepsTheRequest) {
  const auto& c = GetParam();
  Model m;
  m.Mode = c.from;
  m.Result = c.result;
  // Requests, engine speeds and one Manual gear are set so that any clearing by the move would
  // show.
  m.ReqSpeed[3] = 140.0f;
  m.BaseNe[3] = 10000;
  m.ReqNe[3] = 10250;
  m.GearKind[4] = RequestKind::Manual;
  const Model before = m;
  c.action(m);
  EXPECT_EQ(m.Mode, c.expectedMode) << ToText(m.Mode);
  EXPECT_EQ(m.Result, c.expectedResult) << ToText(m.Result);
  EXPECT_EQ(m.ReqSpeed, before.ReqSpeed);
  EXPECT_EQ(m.BaseNe, before.BaseNe);
  EXPECT_EQ(m.ReqNe, before.ReqNe);
  EXPECT_EQ(m.GearKind, before.GearKind);
}

// LeaveRequest goes to Change and keeps Result; BackToRequest goes to Speed from Speed or Rpm and
// resets Result to None.
INSTANTIATE_TEST_SUITE_P(
    Request, LeaveAndReturn,
    ::testing::Values(ModeStepCase{"LeaveSpeed", LeaveRequest, Mode::Speed, Result::FullAuto,
                                   Mode::Change, Result::FullAuto},
                      ModeStepCase{"LeaveRpm", LeaveRequest, Mode::Rpm, Result::None, Mode::Change,
                                   Result::None},
                      ModeStepCase{"BackAfterFullAuto", BackToRequest, Mode::Speed,
                                   Result::FullAuto, Mode::Speed, Result::None},
                      ModeStepCase{"BackAfterNoPlan", BackToRequest, Mode::Speed, Result::NoPlan,
                                   Mode::Speed, Result::None},
                      ModeStepCase{"BackFromRpm", BackToRequest, Mode::Rpm, Result::Over,
                                   Mode::Speed, Result::None}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Unlike entering the speed request, typed requests are replaced: gear 4's 150 becomes 0 from its
// zero reference, 180.5 becomes 180 and 181.5 becomes 182. Wanted engine speeds are set back to
// each gear's base, so gear 3's 9000 becomes 0.
TEST(Requests, ReferenceTakenAsRequestOverwritesEveryGear) {
  Model m;
  SetGears(m.RefSpeed, {0, 82.5f, 83.5f, 99.49f, 0.0f, 180.5f, 181.5f});
  SetGears(m.ReqSpeed, {0, 90, 0, 110, 150, 0, 200});
  SetGears(m.BaseNe, {0, 10000, 9000, 0, 11000, 10000, 10000});
  SetGears(m.ReqNe, {0, 10500, 0, 9000, 11000, 9950, 0});
  TakeReferenceAsRequest(m);
  ExpectGears(m.ReqSpeed, GearFloats{0, 82, 84, 99, 0, 180, 182}, "request");
  ExpectGears(m.ReqNe, GearInts{0, 10000, 9000, 0, 11000, 10000, 10000}, "wanted engine speed");
  ExpectGears(m.BaseNe, GearInts{0, 10000, 9000, 0, 11000, 10000, 10000}, "base engine speed");
}

// CheckNe, the gear to reset and the whole value both its engine speeds must get.
struct ResetCase {
  const char* name;
  float checkNe;
  int gear;
  int expected;
};

void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

class ResetEngineSpeed : public ::testing::TestWithParam<ResetCase> {};

TEST_P(ResetEngineSpeed, OnlyThatGearGoesBackToCheckNe) {
  const auto& c = GetParam();
  Model m;
  m.CheckNe = c.checkNe;
  // The other gears must keep 8900 + 100 g and 8950 + 100 g, the values set here.
  SetGears(m.BaseNe, {0, 9000, 9100, 9200, 9300, 9400, 9500});
  SetGears(m.ReqNe, {0, 9050, 9150, 9250, 9350, 9450, 9550});
  ResetEngineSpeedRequest(m, c.gear);
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(m.BaseNe[g], g == c.gear ? c.expected : 8900 + 100 * g) << "gear " << g;
    EXPECT_EQ(m.ReqNe[g], g == c.gear ? c.expected : 8950 + 100 * g) << "gear " << g;
  }
}

// CheckNe rounds halves to even: 9876.5 becomes 9876, 9875.5 becomes 9876, while 10250.75 becomes
// 10251.
INSTANTIATE_TEST_SUITE_P(Request, ResetEngineSpeed,
                         ::testing::Values(ResetCase{"Whole", 10000.0f, 1, 10000},
                                           ResetCase{"HalfDownToEven", 9876.5f, 6, 9876},
                                           ResetCase{"HalfUpToEven", 9875.5f, 3, 9876},
                                           ResetCase{"AboveHalf", 10250.75f, 4, 10251}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// ---------------------------------------------------------------------------------------
// AUTO / MANUAL and the search that Calcurate prepares

struct KindCase {
  const char* name;
  std::vector<int> manual;  // gears "MANUAL" before
  Result result;            // Result before
  int gear;
  RequestKind kind;
  // The value SetGearKind must return: true only when the change leaves every gear Auto.
  bool allAuto;
  Result expectedResult;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class GearKindChoice : public ::testing::TestWithParam<KindCase> {};

TEST_P(GearKindChoice, FullAutoOnlyWhenTheLastManualGearGoesBack) {
  const auto& c = GetParam();
  Model m;
  for (int g : c.manual) m.GearKind[g] = RequestKind::Manual;
  m.Result = c.result;
  EXPECT_EQ(SetGearKind(m, c.gear, c.kind), c.allAuto);
  EXPECT_EQ(m.GearKind[c.gear], c.kind);
  EXPECT_EQ(m.Result, c.expectedResult) << ToText(m.Result);
}

// Setting a gear Auto gives FullAuto if no Manual gear remains and None otherwise, even from
// FullAuto; setting a gear Manual keeps whatever Result was there.
INSTANTIATE_TEST_SUITE_P(
    Request, GearKindChoice,
    ::testing::Values(
        KindCase{"LastManualBackToAuto",
                 {4},
                 Result::None,
                 4,
                 RequestKind::Auto,
                 true,
                 Result::FullAuto},
        KindCase{"LastManualBackAfterNoPlan",
                 {6},
                 Result::NoPlan,
                 6,
                 RequestKind::Auto,
                 true,
                 Result::FullAuto},
        KindCase{"OneOfTwoManualBackToAuto",
                 {2, 4},
                 Result::None,
                 4,
                 RequestKind::Auto,
                 false,
                 Result::None},
        KindCase{"OneOfTwoManualBackAfterFullAuto",
                 {2, 4},
                 Result::FullAuto,
                 2,
                 RequestKind::Auto,
                 false,
                 Result::None},
        KindCase{"FirstManualKeepsFullAuto",
                 {},
                 Result::FullAuto,
                 1,
                 RequestKind::Manual,
                 false,
                 Result::FullAuto},
        KindCase{"ManualKeepsNoPlan",
                 {3},
                 Result::NoPlan,
                 5,
                 RequestKind::Manual,
                 false,
                 Result::NoPlan},
        KindCase{
            "ManualAgainKeepsNone", {3}, Result::None, 3, RequestKind::Manual, false, Result::None},
        KindCase{"EveryGearManual",
                 {1, 2, 3, 4, 5},
                 Result::None,
                 6,
                 RequestKind::Manual,
                 false,
                 Result::None}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Manual gears and Result before PrepareSearch, and the Result expected after.
struct PrepareCase {
  const char* name;
  std::vector<int> manual;
  Result result;
  Result expected;
};

void PrintTo(const PrepareCase& c, std::ostream* os) { *os << c.name; }

class PrepareTheSearch : public ::testing::TestWithParam<PrepareCase> {};

TEST_P(PrepareTheSearch, RemembersTheFullAutomaticSearch) {
  const auto& c = GetParam();
  Model m;
  for (int g : c.manual) m.GearKind[g] = RequestKind::Manual;
  m.Result = c.result;
  PrepareSearch(m);
  EXPECT_EQ(m.Result, c.expected) << ToText(m.Result);
}

// With no Manual gear any Result becomes FullAuto; with one or more it becomes None, clearing
// FullAuto, NoPlan and Over alike.
INSTANTIATE_TEST_SUITE_P(
    Request, PrepareTheSearch,
    ::testing::Values(PrepareCase{"AllAuto", {}, Result::None, Result::FullAuto},
                      PrepareCase{"AllAutoAfterNoPlan", {}, Result::NoPlan, Result::FullAuto},
                      PrepareCase{"OneManual", {6}, Result::None, Result::None},
                      PrepareCase{"OneManualAfterFullAuto", {1}, Result::FullAuto, Result::None},
                      PrepareCase{"OneManualAfterNoPlan", {3}, Result::NoPlan, Result::None},
                      PrepareCase{"AllManual", {1, 2, 3, 4, 5, 6}, Result::Over, Result::None}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(Requests, FullAutoButtonMakesEveryGearAutoAndKeepsThePriorityGear) {
  Model m;
  for (int g : {1, 3, 6}) m.GearKind[g] = RequestKind::Manual;
  // A priority gear chosen while gears 1, 3 and 6 are Manual must survive SetAllGearsAuto.
  SetPriorityGear(m, 3);
  SetAllGearsAuto(m);
  for (int g = 1; g <= kGearCount; ++g) EXPECT_EQ(m.GearKind[g], RequestKind::Auto) << g;
  EXPECT_EQ(m.PriorityGear, 3);
  PrepareSearch(m);
  EXPECT_EQ(ToText(m.Result), "FULLAUTO");
  // A gear made "MANUAL" afterwards and "AUTO" again is the last one back.
  EXPECT_FALSE(SetGearKind(m, 5, RequestKind::Manual));
  EXPECT_TRUE(SetGearKind(m, 5, RequestKind::Auto));
  EXPECT_EQ(ToText(m.Result), "FULLAUTO");
  // 0 is accepted as the priority gear, and the search that follows is still full automatic.
  SetPriorityGear(m, 0);
  EXPECT_EQ(m.PriorityGear, 0);
  PrepareSearch(m);
  EXPECT_EQ(ToText(m.Result), "FULLAUTO");
}

// ---------------------------------------------------------------------------------------
// Typing into a request box

struct TypedCase {
  const char* name;
  const char* text;
  bool clear;
  float expected;  // gear 3's request afterwards; it was 150
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedRequest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedRequest, WholeNumberBecomesTheRequestOfThatGearOnly) {
  const auto& c = GetParam();
  Model m;
  // Only gear 3 is edited; the other gears show that no other request moves.
  SetGears(m.ReqSpeed, {0, 100, 125, 150, 165, 180, 195});
  const RequestBoxEdit edit = ApplyRequestBox(m, 3, c.text);
  EXPECT_EQ(edit.clear, c.clear);
  ExpectGears(m.ReqSpeed, GearFloats{0, 100, 125, c.expected, 165, 180, 195}, "request");
}

// A whole number, with blanks or a plus sign, becomes the request; text of accepted characters
// that is no whole number leaves 150 without clearing; a refused character clears the box and also
// leaves 150.
INSTANTIATE_TEST_SUITE_P(Request, TypedRequest,
                         ::testing::Values(TypedCase{"Number", "142", false, 142.0f},
                                           TypedCase{"NumberInBlanks", " 95 ", false, 95.0f},
                                           TypedCase{"PlusSign", "+160", false, 160.0f},
                                           TypedCase{"Empty", "", false, 150.0f},
                                           TypedCase{"Blank", " ", false, 150.0f},
                                           TypedCase{"SignOnly", "-", false, 150.0f},
                                           TypedCase{"Decimal", "142.5", false, 150.0f},
                                           TypedCase{"Slash", "14/2", false, 150.0f},
                                           TypedCase{"LowerLetter", "14a", true, 150.0f},
                                           TypedCase{"UpperLetterFirst", "A14", true, 150.0f},
                                           TypedCase{"QuestionMark", "?", true, 150.0f},
                                           TypedCase{"AtSign", "1@", true, 150.0f},
                                           TypedCase{"Tilde", "~", true, 150.0f},
                                           TypedCase{"LetterAfterSign", "-e", true, 150.0f},
                                           TypedCase{"AccentedLetter", "14\xC3\xA9", true, 150.0f}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace zv
