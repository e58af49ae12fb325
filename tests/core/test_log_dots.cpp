#include <gtest/gtest.h>

#include <vector>

#include "calc/log_dots.h"

namespace zv {
namespace {

// A chart of 10 x 10 pixels over 0..10000 rpm and 0..100 km/h: a pixel is 1000 rpm x 10 km/h.
std::vector<LogDot> Thin(const std::vector<LogDot>& dots) {
  return ThinnedDots(dots, 10000.0, 100.0, 10, 10);
}

TEST(LogDots, OneDotOfEachGearPerPixel) {
  const auto kept = Thin({{1100, 11, 1},
                          {1900, 19, 1},  // same pixel, same gear: left out
                          {1500, 15, 2},  // same pixel, another gear: kept
                          {2100, 11, 1},  // next pixel
                          {1200, 12, 2}});
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].rpm, 1100.0f);
  EXPECT_EQ(kept[1].gear, 2);
  EXPECT_EQ(kept[2].rpm, 2100.0f);
}

TEST(LogDots, DotsOutsideTheChartOrOfNoGearAreLeftOut) {
  const auto kept = Thin({{-1, 10, 1},
                          {10000, 10, 1},  // the right edge is outside
                          {5000, 100, 1},
                          {5000, -0.5f, 1},
                          {5000, 50, 0},
                          {5000, 50, 7},
                          {9999, 99.9f, 6},
                          {0, 0, 3}});
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].gear, 6);
  EXPECT_EQ(kept[1].gear, 3);
  EXPECT_TRUE(ThinnedDots({{5000, 50, 1}}, 0.0, 100.0, 10, 10).empty());
  EXPECT_TRUE(ThinnedDots({{5000, 50, 1}}, 10000.0, 100.0, 0, 10).empty());
}

// A million samples along six lines come down to what the pixels can hold.
TEST(LogDots, AMillionSamplesThinToThePixels) {
  std::vector<LogDot> dots;
  for (int i = 0; i < 1'000'000; ++i) {
    const int g = 1 + i % 6;
    const float rpm = static_cast<float>(i % 10000);
    dots.push_back({rpm, rpm * 0.0015f * static_cast<float>(g), g});
  }
  const auto kept = ThinnedDots(dots, 10000.0, 100.0, 640, 480);
  EXPECT_GT(kept.size(), 1000u);
  EXPECT_LE(kept.size(), 6u * 640u * 2u);  // a line crosses at most about two pixels a column
}

}  // namespace
}  // namespace zv
