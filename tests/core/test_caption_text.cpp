/*
 * Table tests for FixCaption, which pads a number caption to its separator position, and for
 * NormalizeDecimal, which turns a foreign decimal separator into the given one.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc/caption_text.h"
#include "formats/number_text.h"

namespace zv {
namespace {

struct FixCase {
  int n;
  std::string caption;
  std::string fixed;
};

// gtest prints the parameter with this, so a failing row names n and the caption.
void PrintTo(const FixCase& c, std::ostream* os) { *os << c.n << " '" << c.caption << "'"; }

class FixCaptionRows : public ::testing::TestWithParam<FixCase> {};

TEST_P(FixCaptionRows, PadsToTheSeparatorPosition) {
  EXPECT_EQ(FixCaption(GetParam().n, GetParam().caption), GetParam().fixed);
}

// With n 4 the separator lands at index 3: "12." becomes " 12.0" and "123." gains a 0, while a
// longer text such as "1234.6" stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Rows, FixCaptionRows,
    ::testing::Values(FixCase{4, "123.4", "123.4"}, FixCase{4, "123.", "123.0"},
                      FixCase{4, "123,", "123,0"}, FixCase{4, "12.", " 12.0"},
                      FixCase{4, "12.3", " 12.3"}, FixCase{4, "80.6", " 80.6"},
                      FixCase{4, "1.5", " 1.50"},  // length n - 1 wins over the decimal
                      FixCase{4, "1234.6", "1234.6"}, FixCase{3, "12.3", "12.3"},
                      FixCase{3, "12.", "12.0"}, FixCase{3, "5.", " 5.0"},
                      FixCase{3, "5.5", " 5.5"}, FixCase{3, "-4.5", "-4.5"},
                      FixCase{4, ".", " ."}));

struct NormalizeCase {
  std::string text;
  char sep;
  std::string normalized;
};

void PrintTo(const NormalizeCase& c, std::ostream* os) { *os << "'" << c.text << "' " << c.sep; }

class NormalizeDecimalRows : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeDecimalRows, ReplacesOnlyTheFirstForeignSeparator) {
  EXPECT_EQ(NormalizeDecimal(GetParam().text, GetParam().sep), GetParam().normalized);
}

// "1,234,5" with '.' becomes "1.234,5": the first comma changes and the second stays; text with no
// separator, or empty text, comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Rows, NormalizeDecimalRows,
    ::testing::Values(NormalizeCase{"1,9", '.', "1.9"}, NormalizeCase{"1.9", ',', "1,9"},
                      NormalizeCase{"1,234,5", '.', "1.234,5"}, NormalizeCase{"1.9", '.', "1.9"},
                      NormalizeCase{"13000", ',', "13000"}, NormalizeCase{"", '.', ""}));

}  // namespace
}  // namespace zv
