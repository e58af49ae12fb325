#include <gtest/gtest.h>

#include "calc/request.h"

namespace zv {
namespace {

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

TEST(RequestBox, EnterOrLeavingTurnsSmallOrEmptyIntoTen) {
  EXPECT_EQ(ClampedRequestText(""), "10");
  EXPECT_EQ(ClampedRequestText("5"), "10");
  EXPECT_EQ(ClampedRequestText("-"), "10");
  EXPECT_EQ(ClampedRequestText("10"), "10");
  EXPECT_EQ(ClampedRequestText("120"), "120");
  EXPECT_EQ(RequestStep("120", "142"), 22);
  EXPECT_EQ(RequestStep("120", ""), std::nullopt);
}

TEST(Tolerance, StaysWithinOneAndTwentyOne) {
  Model m;
  for (int i = 0; i < 25; ++i) StepTolerance(m, 2, 0, true);
  EXPECT_EQ(m.Tolerance[2][0], 21);
  StepTolerance(m, 2, 0, false);
  EXPECT_EQ(m.Tolerance[2][0], 20);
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
  for (int i = 0; i < 5; ++i) StepReqNe(m, 3, false);
  EXPECT_EQ(m.ReqNe[3], 50);  // stops at 50: the speed stays finite
  EXPECT_EQ(m.ReqSpeed[3], 2000.0f);
  StepBaseNe(m, 3, true);
  EXPECT_EQ(m.BaseNe[3], 1050);
  EXPECT_EQ(m.ReqNe[3], 1050);
}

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
  const auto pts = RequestSawTooth(m);
  ASSERT_EQ(pts.size(), 13u);
  EXPECT_EQ(pts[0], std::make_pair(0.0, 0.0));
  EXPECT_EQ(pts[1], std::make_pair(12000.0, 100.0));
  EXPECT_EQ(pts[2], std::make_pair(10000.0, 100.0));  // 12000 x 100 / 120
  EXPECT_EQ(pts[3], std::make_pair(12000.0, 120.0));
  EXPECT_EQ(pts[12], std::make_pair(15000.0, 250.0));
}

}  // namespace
}  // namespace zv
