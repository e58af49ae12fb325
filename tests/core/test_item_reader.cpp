/*
 * Tests ItemReader, which splits text into items at commas and at line ends (CR LF, LF or a lone
 * CR), trims blanks and tabs around each item, and keeps quoted text whole. ReadItem and ReadLine
 * advance one shared position, so a caller can read a few items and then take the rest of a line,
 * or the following lines, whole. LastLine reports the line on which the last item began. Both
 * reads give an empty optional once the text is used up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/item_reader.h"

namespace zv {
namespace {

// Reads items until ReadItem returns an empty optional, which marks the end of the text.
std::vector<std::string> AllItems(const std::string& text) {
  ItemReader in(text);
  std::vector<std::string> items;
  while (auto item = in.ReadItem()) items.push_back(*item);
  return items;
}

// The input text and the items it must split into, in order.
struct ItemCase {
  const char* name;
  std::string text;
  std::vector<std::string> items;
};

void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }

class ItemSplitting : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemSplitting, SplitsAtCommasAndLineEnds) {
  EXPECT_EQ(AllItems(GetParam().text), GetParam().items);
}

// After a closing quote, the text up to the next comma is thrown away. A quote that is never
// closed takes the rest of the text, commas included. Two commas in a row, or a blank line, give
// an empty item rather than being skipped.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemSplitting,
    ::testing::Values(
        ItemCase{"CrLf", "LIST\r\nZO4\r\n14,15,99\r\n", {"LIST", "ZO4", "14", "15", "99"}},
        ItemCase{"Lf", "LIST\nZO4\n14,15\n", {"LIST", "ZO4", "14", "15"}},
        ItemCase{"LoneCr", "a\rb", {"a", "b"}},
        ItemCase{"BlanksAndTabsTrimmed", " \t14 ,\t15\t\r\n  LIST  ", {"14", "15", "LIST"}},
        ItemCase{"QuotedKeepsCommasAndBlanks", "\" a,b \",c", {" a,b ", "c"}},
        ItemCase{"TextAfterClosingQuoteDropped", "\"ab\"cd,e", {"ab", "e"}},
        ItemCase{"UnclosedQuoteRunsToEnd", "\"ab,c", {"ab,c"}},
        ItemCase{"EmptyItemsBetweenCommas", "1,,3", {"1", "", "3"}},
        ItemCase{"EmptyLineIsEmptyItem", "1\r\n\r\n3", {"1", "", "3"}},
        ItemCase{"NoFinalLineEnd", "1,2", {"1", "2"}},
        ItemCase{"InnerBlanksKept", "ZO4 MISSION,5", {"ZO4 MISSION", "5"}}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Reading "99" also consumes the CR LF after it. Without that, the first ReadLine would return the
// empty rest of the first line instead of "heading one".
TEST(ItemReader, ItemConsumesItsLineEndSoLineReadsTakeTheNextLines) {
  ItemReader in("8,99\r\nheading one\r\nheading two\r\nA1,13");
  EXPECT_EQ(in.ReadItem(), "8");
  EXPECT_EQ(in.ReadItem(), "99");
  EXPECT_EQ(in.ReadLine(), "heading one");
  EXPECT_EQ(in.ReadLine(), "heading two");
  EXPECT_EQ(in.ReadItem(), "A1");
}

// After three items the position sits just past "99,", so ReadLine returns the remainder of that
// line. After "next" nothing is left, so ReadLine returns nothing and AtEnd is true.
TEST(ItemReader, TerminatorInsideALineLeavesTheRestForTheLineRead) {
  ItemReader in("25,63,99,rest of line\r\nnext");
  for (int i = 0; i < 3; ++i) in.ReadItem();
  EXPECT_EQ(in.ReadLine(), "rest of line");
  EXPECT_EQ(in.ReadLine(), "next");
  EXPECT_FALSE(in.ReadLine().has_value());
  EXPECT_TRUE(in.AtEnd());
}

TEST(ItemReader, ReportsTheLineOfEachItem) {
  ItemReader in("a,b\r\n\"multi\nline\",c\nd");
  in.ReadItem();
  EXPECT_EQ(in.LastLine(), 1);
  in.ReadItem();
  EXPECT_EQ(in.LastLine(), 1);
  in.ReadItem();
  EXPECT_EQ(in.LastLine(), 2);
  in.ReadItem();
  EXPECT_EQ(in.LastLine(), 3);
  in.ReadItem();
  EXPECT_EQ(in.LastLine(), 4);
}

// A final CR LF does not produce a trailing empty item, unlike a blank line between two items.
TEST(ItemReader, EndOfTextGivesNothingForItemsAndLines) {
  ItemReader in("");
  EXPECT_FALSE(in.ReadItem().has_value());
  EXPECT_FALSE(in.ReadLine().has_value());
  ItemReader last("x\r\n");
  EXPECT_EQ(last.ReadItem(), "x");
  EXPECT_FALSE(last.ReadItem().has_value());
}

}  // namespace
}  // namespace zv
