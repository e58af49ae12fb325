/*
 * Checks the two number readers of the formats layer. ParseInt16 reads a 16-bit integer item and
 * rounds a decimal to the nearest whole number. ParseDecimal reads a number with exactly one given
 * decimal separator.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "formats/number_text.h"

namespace zv {
namespace {

// A text and what ParseInt16 should give for it; std::nullopt means the text is refused.
struct IntCase {
  std::string text;
  std::optional<std::int16_t> value;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Int16Items : public ::testing::TestWithParam<IntCase> {};

TEST_P(Int16Items, ConvertLikeIntegerItems) {
  EXPECT_EQ(ParseInt16(GetParam().text), GetParam().value);
}

// Blanks around the number are allowed but not inside it ("1 2" is refused), and values past the
// 16-bit range are refused. Halves go to the even neighbour: "12.5" gives 12 and "13.5" gives 14.
// Anything above a half, such as "12.51", rounds up to 13.
INSTANTIATE_TEST_SUITE_P(
    Conversion, Int16Items,
    ::testing::Values(IntCase{"14", 14}, IntCase{" 99 ", 99}, IntCase{"-7", -7}, IntCase{"+5", 5},
                      IntCase{"32767", 32767}, IntCase{"-32768", -32768},
                      IntCase{"32768", std::nullopt}, IntCase{"99999", std::nullopt},
                      IntCase{"12.5", 12}, IntCase{"13.5", 14}, IntCase{"12.51", 13},
                      IntCase{"", std::nullopt}, IntCase{"A1", std::nullopt},
                      IntCase{"1e3", std::nullopt}, IntCase{"1 2", std::nullopt},
                      IntCase{"-", std::nullopt}, IntCase{".", std::nullopt}));

// No grouping is accepted: "1,234.5" fails because the comma is not the separator.
TEST(ParseDecimal, UsesOnlyTheGivenSeparator) {
  EXPECT_EQ(ParseDecimal("1.9", '.'), 1.9);
  EXPECT_EQ(ParseDecimal("1,9", ','), 1.9);
  EXPECT_EQ(ParseDecimal("1,9", '.'), std::nullopt);
  EXPECT_EQ(ParseDecimal("1.9", ','), std::nullopt);
  EXPECT_EQ(ParseDecimal("1,234.5", '.'), std::nullopt);
  EXPECT_EQ(ParseDecimal(".5", '.'), 0.5);
  EXPECT_EQ(ParseDecimal("3.", '.'), 3.0);
}

TEST(ParseDecimal, RefusesNumbersBeyondDoubleRange) {
  // Four hundred nines is far beyond the largest double. The reader refuses it rather than
  // returning infinity.
  EXPECT_EQ(ParseDecimal(std::string(400, '9'), '.'), std::nullopt);
}

}  // namespace
}  // namespace zv
