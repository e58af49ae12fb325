/*
 * Checks the compare entries. EntryOfPlan takes the plan on screen, and ReadCompareEntry reads a
 * plan file into an entry. ReadCompareEntry can instead refuse the file with a fault kind, the
 * line of the fault and a text the user reads.
 */
#include <gtest/gtest.h>

#include "calc/compare_entry.h"
#include "calc/plan_files.h"
#include "calc/speed_table.h"
#include "formats/number_text.h"
#include "plan_fixture.h"

namespace zv {
namespace {

using test::PlanFolder;

TEST_F(PlanFolder, PlanOnScreenIsTheFirstEntry) {
  m.GearSel[3] = 2;
  m.Remark = "wet\r\nsecond line";
  RecalcSpeedTable(m);
  const CompareEntry e = EntryOfPlan(m);
  EXPECT_EQ(e.name, "Process Data");
  EXPECT_EQ(e.title, "wet\r\nsecond line") << "the whole remark";
  EXPECT_EQ(e.code[3], m.GearCode[3][2]);
  EXPECT_EQ(e.primaryLabel, m.PrimaryTable[m.PrimaryIdx].Label);
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(e.speed[g], m.Speed[g]) << g;
    // After-shift engine speeds are rounded half to even into whole numbers.
    EXPECT_EQ(e.neAfter[g], static_cast<int>(RoundHalfEven(m.NeAfterShift[g]))) << g;
  }
  EXPECT_EQ(e.speed[0], e.speed[1]);
  m.Texts = Texts(Lang::Japanese);
  // The entry name follows the language of m.Texts.
  EXPECT_EQ(EntryOfPlan(m).name, "処理中のデータ");
}

struct FileCase {
  const char* name;
  std::string file;
  std::string text;
  Fault kind;             // Fault::None: the file is compared
  long line;              // of the fault
  std::string entryName;  // or a part of what the user reads of the fault
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class CompareFiles : public PlanFolder, public ::testing::WithParamInterface<FileCase> {};

TEST_P(CompareFiles, ReadWholeOrRefusedWithTheReason) {
  const auto& c = GetParam();
  const CompareRead read =
      ReadCompareEntry(m, WriteFile(c.file, c.text), LegacyEncoding::Windows1252);
  const std::string says = OutcomeText(Texts(), read.outcome);
  EXPECT_EQ(read.outcome.kind, c.kind) << says;
  EXPECT_EQ(read.outcome.line, c.line) << says;
  if (read.ok()) {
    EXPECT_EQ(read.entry.name, c.entryName);
  } else {
    EXPECT_NE(says.find(c.entryName), std::string::npos) << says;
  }
}

const std::string kPlan =
    "FROM:ZO4.RAT\r\n1.9\r\n13000\r\n63\r\n82.7\r\n101.6\r\n119.3\r\n136.4\r\n148.6\r\n22\r\n64\r\n"
    "14\r\n46\r\n13/32-16/30-19/29-20/26-22/25-23/24\r\nMugello\r\ndry\r\n";

INSTANTIATE_TEST_SUITE_P(
    Compare, CompareFiles,
    ::testing::Values(FileCase{"SameMachine", "mugello.zo4", kPlan, Fault::None, 0, "MUGELLO.ZO4"},
                      FileCase{"OtherMachineSaysWhich", "five.zr5",
                               "FROM:ZR5.RAT" + kPlan.substr(kPlan.find("\r\n")), Fault::None, 0,
                               "FIVE.ZR5 (ZR5)"},
                      FileCase{"EndsEarly", "short.zo4", kPlan.substr(0, 40), Fault::EndsBeforeLine,
                               6, "the file ends before line"},
                      FileCase{"NotANumber", "bad.zo4", "FROM:ZO4.RAT\r\nwide\r\n",
                               Fault::NotANumber, 2, "not a number"},
                      FileCase{"MachineFile", "ZO4.RAT", "LIST\r\nZO4\r\n", Fault::NotDataFile, 1,
                               "not a data file"},
                      FileCase{"Folder", "", "", Fault::IsFolder, 0, "folder"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(PlanFolder, FileEntryTakesTheFilesValues) {
  const CompareRead read = ReadCompareEntry(
      m,
      WriteFile("a.zo4",
                "FROM:ZO4.RAT\r\n1,85\r\n12000\r\n60\r\n80\r\n0\r\n110\r\n125\r\n135\r\n23\r\n"
                "64\r\n15\r\n44\r\nA-B-C-D-E-F\r\nfirst\r\nsecond\r\n"),
      LegacyEncoding::Windows1252);
  ASSERT_TRUE(read.ok()) << OutcomeText(Texts(), read.outcome);
  const CompareEntry& e = read.entry;
  // "1,85" reads as 1.85 although the machine separator is '.'.
  EXPECT_FLOAT_EQ(e.tyreL, 1.85f);
  EXPECT_EQ(e.shiftNe, 12000);
  EXPECT_EQ(e.primaryLabel, "23-64");
  EXPECT_EQ(e.finalLabel, "15-44");
  EXPECT_EQ(e.code[6], "F");
  EXPECT_EQ(e.title, "first") << "a file's title is its first remark line";
  EXPECT_EQ(e.neAfter[1], 12000);
  EXPECT_EQ(e.neAfter[2], 9000);  // 12000 x 60 / 80
  EXPECT_EQ(e.neAfter[3], 0) << "a speed of zero leaves it at 0";
  // 20 is 80 minus 60, the speeds of gears 2 and 1.
  EXPECT_EQ(EntrySteps(e)[1], 20.0f);
}

}  // namespace
}  // namespace zv
