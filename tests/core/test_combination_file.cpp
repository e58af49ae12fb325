/*
 * Reads combination files written into the fixture folder as ZO4.CMB. It checks which records fill
 * the main and count texts of each gear for the plan loaded from the ZO4.RAT sample. In these
 * tests a Separate34 list that names ZO4 gives separate 3rd and 4th wheels, and a list without it
 * gives a shared wheel.
 */
#include <gtest/gtest.h>

#include "formats/combination_file.h"
#include "plan_fixture.h"

namespace zv {
namespace {

using test::PlanFolder;

class CombinationFile : public PlanFolder {
protected:
  CombinationValues Read(const std::string& text) {
    return ReadCombinationFile(m, WriteFile("ZO4.CMB", text), LegacyEncoding::Windows1252);
  }
};

TEST_F(CombinationFile, SharedWheelTakesThePairRecordOfBothOptions) {
  m.Separate34 = "nv0";
  // Plan: 3rd 19/29, 4th 20/26.
  const auto v = Read(
      "1,13/32,13,32\r\n"
      "3,19/29,4,21/27,wrong,0,0\r\n"
      "3,18/27,4,20/26,wrong,0,0\r\n"
      "3,19/29,4,20/26,2926/2726AB,19,20\r\n"
      "6,23/24,23,24\r\n6,23/24,23,\"24/25\"\r\n");
  ASSERT_TRUE(v.complete);
  EXPECT_TRUE(v.sharedThirdFourth);
  EXPECT_EQ(v.main[1], "13");
  EXPECT_EQ(v.count[1], "32");
  EXPECT_EQ(v.main[3], "2926/2726AB");
  EXPECT_EQ(v.count[3], "19");
  EXPECT_EQ(v.count[4], "20");
  EXPECT_EQ(v.main[4], std::nullopt);
  EXPECT_EQ(v.sharedMainFontSize, 9);  // 11 characters: 90 div 11 + 1
  EXPECT_EQ(v.count[6], "24/25");      // the later matching record wins
  EXPECT_EQ(v.main[2], std::nullopt);  // no record for the 2nd gear's option
}

TEST_F(CombinationFile, SeparateWheelsReadFourFieldRecordsOnly) {
  m.Separate34 = "nv0,ZO4";
  // Records here have four fields: gear, option, main and count.
  const auto v = Read("3,19/29,19,29\r\n4,20/26,20,26\r\n4,21/27,21,27\r\n");
  ASSERT_TRUE(v.complete);
  EXPECT_FALSE(v.sharedThirdFourth);
  EXPECT_EQ(v.main[3], "19");
  EXPECT_EQ(v.main[4], "20");
  EXPECT_EQ(v.sharedMainFontSize, std::nullopt);
}

TEST_F(CombinationFile, MissingFileOrShortRecordLeavesTheTableHidden) {
  EXPECT_FALSE(ReadCombinationFile(m, dir_ / "none.CMB", LegacyEncoding::Windows1252).complete);
  const auto cut = Read("1,13/32,13,32\r\n2,16/30\r\n");
  EXPECT_FALSE(cut.complete);
  EXPECT_EQ(cut.main[1], "13");  // what came before the short record was read
  // A record for gear 9 also leaves the table incomplete.
  EXPECT_FALSE(Read("9,13/32,13,32\r\n").complete);
}

}  // namespace
}  // namespace zv
