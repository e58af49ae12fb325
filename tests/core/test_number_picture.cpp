/*
 * Checks FormatPicture, which turns a value into text under a named picture, writing the given
 * separator in place of the decimal point. Each instantiation covers one picture and pins down its
 * rounding, its sign and what it shows for zero. Every case goes through the one parameterised
 * test, so a new case needs only a row here. One plain test covers a value that is not finite.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc/number_picture.h"
#include "calc/speed_table.h"

namespace zv {
namespace {

// One row of a picture check: the value, the picture, the decimal separator written in place of
// the point (80.63333 with ',' gives "80,6"), and the exact text expected.
struct PictureCase {
  double value;
  const char* picture;
  char sep;
  std::string text;
};

// gtest prints this for a failing row instead of the raw bytes of the struct, so the report names
// the value and the picture.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.value << " under " << c.picture; }

class NumericPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(NumericPictures, FormatLikeTheWindowShowsThem) {
  const auto& c = GetParam();
  // The comparison is exact, so blanks and signs that the picture adds count too.
  EXPECT_EQ(FormatPicture(c.value, c.picture, c.sep), c.text) << c.value << " under " << c.picture;
}

// The speed picture keeps one decimal, drops a leading zero (0.5 gives ".5", 0.0 gives ".") and
// always writes the point (12.0 gives "12."). Rounding can carry into a new digit: 99.96 rounds to
// 100.0 and is shown as "100.". A negative tie such as -3.25 rounds away from zero as well, to
// "-3.3".
INSTANTIATE_TEST_SUITE_P(Speed, NumericPictures,
                         ::testing::Values(PictureCase{123.44, kSpeedPicture, '.', "123.4"},
                                           PictureCase{80.63333, kSpeedPicture, '.', "80.6"},
                                           PictureCase{80.63333, kSpeedPicture, ',', "80,6"},
                                           PictureCase{12.0, kSpeedPicture, '.', "12."},
                                           PictureCase{0.5, kSpeedPicture, '.', ".5"},
                                           PictureCase{0.0, kSpeedPicture, '.', "."},
                                           PictureCase{1234.56, kSpeedPicture, '.', "1234.6"},
                                           PictureCase{99.96, kSpeedPicture, '.', "100."},
                                           PictureCase{80.25, kSpeedPicture, '.',
                                                       "80.3"},  // exact tie: away from zero
                                           PictureCase{-3.25, kSpeedPicture, '.', "-3.3"}));

// The step picture has the same layout as the speed picture. Its last row shows that rounding
// works on the stored double, not on the decimal text that was written.
INSTANTIATE_TEST_SUITE_P(Step, NumericPictures,
                         ::testing::Values(PictureCase{12.3, kStepPicture, '.', "12.3"},
                                           PictureCase{12.0, kStepPicture, '.', "12."},
                                           PictureCase{5.0, kStepPicture, '.', "5."},
                                           PictureCase{-4.55, kStepPicture, '.',
                                                       "-4.5"}));  // -4.549999...

// The engine speed picture has no decimals and rounds halves up (10512.5 gives "10513"). Zero
// gives an empty text rather than "0".
INSTANTIATE_TEST_SUITE_P(EngineSpeed, NumericPictures,
                         ::testing::Values(PictureCase{13000.0, kNePicture, '.', "13000"},
                                           PictureCase{10512.5, kNePicture, '.', "10513"},
                                           PictureCase{9876.49, kNePicture, '.', "9876"},
                                           PictureCase{0.0, kNePicture, '.', ""}));

INSTANTIATE_TEST_SUITE_P(EngineSpeedDifference, NumericPictures,
                         ::testing::Values(PictureCase{12.0, kNeDiffPicture, '.', "+12"},
                                           PictureCase{-7.0, kNeDiffPicture, '.', "-7"},
                                           PictureCase{0.0, kNeDiffPicture, '.', "+-0"},
                                           PictureCase{1.5, kNeDiffPicture, '.', "+2"},
                                           PictureCase{0.4, kNeDiffPicture, '.', "+-0"},
                                           PictureCase{-1.5, kNeDiffPicture, '.', "-2"},
                                           PictureCase{1234.0, kNeDiffPicture, '.', "+1234"}));

// With one decimal, values that round to zero (0.04 or -0.04) give "  +-0", with two leading
// blanks. 0.05 already rounds up to "+0.1". The comma case checks that the separator is used here
// too.
INSTANTIATE_TEST_SUITE_P(SpeedDifference, NumericPictures,
                         ::testing::Values(PictureCase{3.5, kDifPicture, '.', "+3.5"},
                                           PictureCase{-0.8, kDifPicture, '.', "-0.8"},
                                           PictureCase{0.0, kDifPicture, '.', "  +-0"},
                                           PictureCase{0.04, kDifPicture, '.', "  +-0"},
                                           PictureCase{-0.04, kDifPicture, '.', "  +-0"},
                                           PictureCase{0.05, kDifPicture, '.', "+0.1"},
                                           PictureCase{-12.36, kDifPicture, ',', "-12,4"},
                                           PictureCase{123.45, kDifPicture, '.', "+123.5"}));

TEST(NumericPictures, NonFiniteValuesShowNothing) {
  // 1.0 / 0.0 is positive infinity. The picture gives an empty text for it instead of digits.
  EXPECT_EQ(FormatPicture(1.0 / 0.0 * 1.0, kSpeedPicture, '.'), "");
}

}  // namespace
}  // namespace zv
