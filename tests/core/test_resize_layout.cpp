/*
 * Checks ComputeResizeLayout on five window sizes at and just below 9675 wide and 7390 tall, where
 * each direction is judged on its own. Below its threshold a size falls back to a fixed value. The
 * picture9 coordinate of a short direction keeps the previous layout's value only when the other
 * direction is past its threshold.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc/resize_layout.h"

namespace zv {
namespace {

struct ResizeCase {
  const char* name;
  int W;
  int H;
  bool wideValues;
  bool tallValues;
};

void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class ResizeRules : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeRules, ThresholdsDecideEachDirection) {
  const auto& c = GetParam();
  ResizeLayout previous;
  previous.picture9Left = 7000;
  previous.picture9Top = 2000;
  // The inner area is taken as 165 narrower and 740 shorter than the window, and the scroll sizes
  // are checked against it.
  const int SW = c.W - 165;
  const int SH = c.H - 740;
  const ResizeLayout l = ComputeResizeLayout(c.W, c.H, SW, SH, previous);
  EXPECT_EQ(l.picture19Width, c.wideValues ? c.W - 5115 : 4605);
  EXPECT_EQ(l.hscrollWidth, c.wideValues ? SW - 6465 : 3135);
  EXPECT_EQ(l.picture19Height, c.tallValues ? c.H - 540 : 6855);
  EXPECT_EQ(l.text6Height, c.tallValues ? c.H - 5725 : 1665);
  EXPECT_EQ(l.hscroll1Top, c.tallValues ? SH - 585 : 6120);
  // For Exact, left is (9675-5025)/8+5025 = 581+5025 = 5606 by integer division, and top is 7390/6
  // = 1231.
  const int left = c.wideValues ? (c.W - 5025) / 8 + 5025 : (c.tallValues ? 7000 : 5625);
  const int top = c.tallValues ? c.H / 6 : (c.wideValues ? 2000 : 1125);
  EXPECT_EQ(l.picture9Left, left);
  EXPECT_EQ(l.picture9Top, top);
}

INSTANTIATE_TEST_SUITE_P(Window, ResizeRules,
                         ::testing::Values(ResizeCase{"Exact", 9675, 7390, true, true},
                                           ResizeCase{"Large", 12000, 9000, true, true},
                                           ResizeCase{"BothOneTwipLess", 9674, 7389, false, false},
                                           ResizeCase{"HeightOneTwipLess", 9675, 7389, true, false},
                                           ResizeCase{"WidthOneTwipLess", 9674, 7390, false, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace zv
